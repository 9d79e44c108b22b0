#include "platform/automation/object.h"

#include "platform/automation/type_info.h"

namespace qpx::inline automation {

Object::~Object() = default;

Variant Object::invoke(std::string_view name, Access access, Arguments arguments)
{
    const auto alive = keepAlive();
    return type().invoke(*this, name, access, arguments);
}

Connection Object::attachEvent(std::string_view name, EventHandler handler)
{
    const EventInfo* event = type().findEvent(name);
    if (!event)
        throw Error(ErrorCode::MemberNotFound);
    return event->connect(*this, std::move(handler));
}

ObjectPtr Object::child(std::string_view name)
{
    const Variant value = call(name);
    if (!value.isObject())
        throw Error(ErrorCode::ObjectRequired);
    return objectAs<Object>(value);
}

} // namespace qpx::inline automation
