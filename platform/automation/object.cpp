/*
 * Counts the live objects and routes calls by name to the table that type() returns, which finds
 * the member or event and runs it.
 */
#include "platform/automation/object.h"

#include "platform/automation/type_info.h"

#include <atomic>

namespace qpx::inline automation {

namespace {

std::atomic<std::size_t> alive = 0;

} // namespace

Object::Object()
{
    alive.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object()
{
    alive.fetch_sub(1, std::memory_order_relaxed);
}

std::size_t Object::instances()
{
    return alive.load(std::memory_order_relaxed);
}

Variant Object::invoke(std::string_view name, Access access, Arguments arguments)
{
    // A member may drop the last outside reference to this object. The reference held here puts
    // off the destructor until the member has returned.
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
