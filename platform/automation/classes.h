#pragma once

#include "platform/automation/object.h"

// The classes that this process can create by name. ProgIDs ignore letter case.

namespace qpx::inline automation {

using Factory = std::function<ObjectPtr()>;

/// Replaces any earlier class of that ProgID. An empty factory takes the class away.
void registerClass(std::string_view progId, Factory factory);

template <std::derived_from<Object> Class>
void registerClass(std::string_view progId)
{
    registerClass(progId, [] { return std::make_shared<Class>(); });
}

/// A new object, or the cannot-create-object error.
ObjectPtr createObject(std::string_view progId);

/// Offers an object to whoever asks for a running one of its class, for as long as someone else keeps it alive.
void registerRunningObject(std::string_view progId, std::weak_ptr<Object> object);

/// The running object of that class, or the cannot-create-object error.
ObjectPtr getRunningObject(std::string_view progId);

} // namespace qpx::inline automation

/// The one symbol that a class library exports. It calls registerClass for each of the library's classes.
extern "C" void qpxRegisterClasses();
