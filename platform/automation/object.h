#pragma once

#include "platform/automation/argument.h"
#include "platform/automation/event.h"

#include <array>

namespace qpx::inline automation {

class TypeInfo;

enum class Access {
    Read,  ///< Calls a method or reads a property.
    Write, ///< Writes a property. The value is the last argument, after any indexes.
};

/// A listener that knows an event only by its name.
using EventHandler = std::function<void(Arguments)>;

/// Anything that can be held in a Variant and called by name. Make one with std::make_shared.
class Object : public std::enable_shared_from_this<Object> {
public:
    static constexpr auto interfaceName = "Object";
    /// The name under which invoke() reaches the default member.
    static constexpr std::string_view defaultMember{""};

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The table that publishes the class: see describe.h.
    virtual const TypeInfo& type() const = 0;

    /// Reaches a member by its name, in any letter case. The object stays alive until the call returns.
    /// Only an object whose members are not known beforehand, such as a script's, overrides this.
    virtual Variant invoke(std::string_view name, Access access, Arguments arguments);

    /// Listens to a published event. An unknown name is the member-not-found error.
    Connection attachEvent(std::string_view name, EventHandler handler);

    /// Calls a method or reads a property. Pass inOut(variable) for a reference and Argument() to omit one.
    template <typename... Values>
    Variant call(std::string_view name, Values&&... values)
    {
        std::array<Argument, sizeof...(Values)> arguments{Argument(std::forward<Values>(values))...};
        return invoke(name, Access::Read, arguments);
    }

    /// Writes a property: any indexes, then the value.
    template <typename... Values>
    void put(std::string_view name, Values&&... values)
    {
        std::array<Argument, sizeof...(Values)> arguments{Argument(std::forward<Values>(values))...};
        invoke(name, Access::Write, arguments);
    }

    /// Reads a property that holds an object. Nothing is the object-not-set error, any other value object-required.
    ObjectPtr child(std::string_view name);

    /// Hold the result while running code that may release this object, such as an event's handlers.
    [[nodiscard]] ObjectPtr keepAlive() { return weak_from_this().lock(); }

    /// How many objects are alive in the process, for a test that looks for objects that nobody lets go of.
    static std::size_t instances();

protected:
    Object();
};

/// The object behind a reference, or the object-not-set error.
template <typename T>
T& required(const std::shared_ptr<T>& object)
{
    if (!object)
        throw Error(ErrorCode::ObjectNotSet);
    return *object;
}

} // namespace qpx::inline automation
