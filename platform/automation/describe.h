#pragma once

#include "platform/automation/binding.h"

#include <initializer_list>

// Publishing a class. Include this from the one .cpp file that holds the table, not from a header.
//
//     const TypeInfo& Counter::type() const
//     {
//         static const auto info = describe<Counter>("Demo.Counter", "{…}")
//             .get("Step", 0x68030001, &Counter::step)
//             .let("Step", 0x68030001, &Counter::setStep, {byRef("iStep")})
//             .method("Add", &Counter::Add, {"Amount"})
//             .event("Changed", &Counter::Changed, {"Total"});
//         return info;
//     }
//
// A member is a member function, a function or lambda whose first parameter is the object, or (for a property) a data
// member. Its signature says how arguments arrive:
//
//     T, const T&         converted to T (see converter.h)
//     T&                  converted, and written back to the caller's variable if the member changes it
//     std::optional<T>    may be omitted
//     Argument&           may be omitted, and may be written back
//     Arguments           all the remaining arguments
//
// A property's indexes come first and its new value last. Dispatch identifiers may be left out.

namespace qpx::inline automation {

/// The published name of a parameter.
struct ParameterName {
    constexpr ParameterName(const char* text, bool declaredByRef = false) : name(text), byRef(declaredByRef) {}

    const char* name;
    bool byRef;
};

/// A parameter that the interface declares as passed by reference, though the member never writes to it.
constexpr ParameterName byRef(const char* name)
{
    return {name, true};
}

using ParameterNames = std::initializer_list<ParameterName>;

/// The part of Description that does not depend on the class.
class DescriptionBase : public TypeInfo {
public:
    using TypeInfo::TypeInfo;

protected:
    void publish(std::string_view name, MemberKind kind, std::optional<DispId> id, MemberInfo member,
                 ParameterNames names);
    void publish(std::string_view name, std::optional<DispId> id, EventInfo event, ParameterNames names);
};

template <typename T>
concept Callable = std::is_member_pointer_v<T> || std::is_pointer_v<T> || requires
{
    &T::operator();
};

template <typename Class>
class Description : public DescriptionBase {
public:
    using DescriptionBase::DescriptionBase;

    Description& method(std::string_view name, std::optional<DispId> id, Callable auto function,
                        ParameterNames names = {})
    {
        publish(name, MemberKind::Method, id, binding::bindFunction<Class>(std::move(function)), names);
        return *this;
    }

    Description& get(std::string_view name, std::optional<DispId> id, Callable auto reader, ParameterNames names = {})
    {
        publish(name, MemberKind::Get, id, binding::bindReader<Class>(std::move(reader)), names);
        return *this;
    }

    /// The accessor that assigns a value.
    Description& let(std::string_view name, std::optional<DispId> id, Callable auto writer, ParameterNames names = {})
    {
        publish(name, MemberKind::Let, id, binding::bindWriter<Class>(std::move(writer)), names);
        return *this;
    }

    /// The accessor that assigns an object reference.
    Description& set(std::string_view name, std::optional<DispId> id, Callable auto writer, ParameterNames names = {})
    {
        publish(name, MemberKind::Set, id, binding::bindWriter<Class>(std::move(writer)), names);
        return *this;
    }

    Description& event(std::string_view name, std::optional<DispId> id, Callable auto member, ParameterNames names = {})
    {
        publish(name, id, binding::bindEvent<Class>(member), names);
        return *this;
    }

    Description& method(std::string_view name, Callable auto function, ParameterNames names = {})
    {
        return method(name, std::nullopt, std::move(function), names);
    }

    Description& get(std::string_view name, Callable auto reader, ParameterNames names = {})
    {
        return get(name, std::nullopt, std::move(reader), names);
    }

    Description& let(std::string_view name, Callable auto writer, ParameterNames names = {})
    {
        return let(name, std::nullopt, std::move(writer), names);
    }

    Description& set(std::string_view name, Callable auto writer, ParameterNames names = {})
    {
        return set(name, std::nullopt, std::move(writer), names);
    }

    Description& event(std::string_view name, Callable auto member, ParameterNames names = {})
    {
        return event(name, std::nullopt, member, names);
    }

    /// A get and a let.
    Description& property(std::string_view name, Callable auto reader, Callable auto writer)
    {
        return get(name, std::move(reader)).let(name, std::move(writer));
    }

    /// A get and a let of a data member.
    Description& property(std::string_view name, Callable auto member) { return property(name, member, member); }

    /// Names the member that answers when the object itself is indexed or used as a value.
    Description& byDefault(std::string_view name)
    {
        setDefaultMember(name);
        return *this;
    }

    /// Publishes everything that a base class publishes. A later member of the same name and kind replaces the base's.
    Description& inherit(const TypeInfo& base)
    {
        addAllOf(base);
        return *this;
    }
};

/// `progId` may be a bare class name, for a class that nobody creates by name.
template <std::derived_from<Object> Class>
Description<Class> describe(std::string progId, std::string clsid = {})
{
    return Description<Class>(std::move(progId), std::move(clsid));
}

} // namespace qpx::inline automation
