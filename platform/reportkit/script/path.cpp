/*
 * Walks from a starting value through a chain of members, for reading and for assigning. Every
 * member access goes through the call's invoke, so permissions and the step count apply at each
 * link, not just at the last.
 */
#include "platform/reportkit/script/path.h"

namespace qpx::reportkit::script {
namespace {

std::vector<Argument> argumentsOf(const Path::Member& member, Frame& frame)
{
    std::vector<Argument> arguments;
    arguments.reserve(member.arguments.size());
    // Arguments are not reduced to plain values here, so a member can be given an object.
    for (const Value& argument : member.arguments)
        arguments.emplace_back(argument(frame));
    return arguments;
}

Variant follow(Variant target, std::span<const Path::Member> members, Frame& frame)
{
    for (const Path::Member& member : members) {
        auto arguments = argumentsOf(member, frame);
        target = frame.call.invoke(target, member.name, Access::Read, arguments);
    }
    return target;
}

} // namespace

Variant Path::read(Frame& frame) const
{
    return follow(frame.call.counted(start(frame)), members, frame);
}

void Path::write(Frame& frame, Variant value) const
{
    const Variant target = follow(start(frame), std::span(members).first(members.size() - 1), frame);
    auto arguments = argumentsOf(members.back(), frame);
    // The assigned value travels as the last argument, after any index: rpt.item(2) = 7 passes 2
    // and then 7.
    arguments.emplace_back(std::move(value));
    frame.call.invoke(target, members.back().name, Access::Write, arguments);
}

Variant plainResult(const Value& value, Frame& frame)
{
    Variant result = value(frame);
    if (result.isObject())
        return frame.call.counted(plainValue(result));
    return result;
}

} // namespace qpx::reportkit::script
