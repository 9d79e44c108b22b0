/*
 * Keeps scripts and formulas within their limits and is their gate to objects. Work is added to
 * one step count per call from the engine, whether it comes from statements, values or member
 * results, and passing the limit raises an error that unwinds the run.
 */
#include "platform/reportkit/script/frame.h"

#include "platform/automation/type_info.h"

namespace qpx::reportkit::script {
namespace {

// A template's script takes a few hundred steps. This many pass in a fraction of a second.
constexpr std::size_t maxSteps = 5'000'000;
constexpr std::size_t bytesPerStep = 32;

} // namespace

void checkTextSize(std::size_t bytes)
{
    if (bytes > maxTextSize)
        throw Error(ErrorCode::OutOfMemory, "A text has grown too long");
}

void Call::step(std::size_t count)
{
    steps_ += count;
    if (steps_ > maxSteps)
        throw Error(ErrorCode::Unspecified, "Stopped because it does not come to an end");
}

Variant Call::counted(Variant value)
{
    const auto* text = value.getIf<std::string>();
    // A text costs one step more for each full 32 bytes: 100 bytes make 1 + 3 = 4 steps.
    step(1 + (text ? text->size() / bytesPerStep : 0));
    return value;
}

Variant Call::invoke(const Variant& target, std::string_view member, Access access, Arguments arguments)
{
    const auto* reference = target.getIf<ObjectPtr>();
    if (!reference)
        throw Error(ErrorCode::ObjectRequired);
    Object& object = required(*reference);
    // The environment is asked before the member is invoked, so a refused access never reaches it.
    if (environment_.allows && !environment_.allows(object, member, access)) {
        throw Error(ErrorCode::PermissionDenied,
                    "A script may not use '" + std::string(member) + "' of " + object.type().className());
    }
    return counted(object.invoke(member, access, arguments));
}

} // namespace qpx::reportkit::script
