/*
 * Lets a script reach one object by member name and listen to its events. The questions about
 * members are answered from the object's type information, without invoking anything. An event's
 * arguments become script values for the page's handler, and by-reference ones are copied back
 * after it returns. Once released, a handle has no object: it knows no member, and attaching an
 * event fails.
 */
#include "host/handle.h"

#include "host/script.h"
#include "host/variable.h"
#include "platform/automation/type_info.h"

#include <algorithm>
#include <utility>

namespace qpx::host {

namespace {

/// Runs a page's handler. Parameters by reference reach it as variables, and get back what it leaves in them.
void runHandler(Script& script, const QJSValue& handler, const EventInfo& event, Arguments arguments)
{
    std::vector<std::shared_ptr<Variable>> variables(arguments.size());
    QJSValueList values;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // A value of the wrong kind is then refused where the handler writes it.
        if (event.parameters[i].byRef) {
            const auto declared = subtypeNamed(event.parameters[i].type);
            variables[i] = declared ? std::make_shared<Variable>(arguments[i].value(), *declared)
                                    : std::make_shared<Variable>(arguments[i].value());
        }
        values.append(script.toScript(variables[i] ? variables[i] : arguments[i].value()));
    }

    script.runCallback(handler, values);

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Comparing first means that a parameter which the handler left alone causes no write to
        // the sender's argument.
        if (variables[i] && variables[i]->value != arguments[i].value())
            arguments[i].assign(variables[i]->value);
    }
}

} // namespace

void Handle::release()
{
    // The list is emptied before the first disconnect, so a second release finds nothing to do.
    for (Connection& connection : std::exchange(connections_, {}))
        connection.disconnect();
    object_.reset();
}

std::string Handle::className() const
{
    return Variant(object_).typeName();
}

bool Handle::needsCall(std::string_view member) const
{
    const MemberInfo* reader = object_ ? object_->type().findMember(member, Access::Read) : nullptr;
    // A property without parameters can be read plainly, as all_of is true for an empty list. One
    // required index is enough to need a call.
    return reader &&
           (reader->kind == MemberKind::Method || !std::ranges::all_of(reader->parameters, &ParameterInfo::optional));
}

bool Handle::has(std::string_view member) const
{
    return object_ && (object_->type().findMember(member, Access::Read) || object_->type().findMember(member, Access::Write));
}

void Handle::attachEvent(std::string_view event, const QJSValue& handler)
{
    const EventInfo* info = required(object_).type().findEvent(event);
    if (!info)
        throw Error(ErrorCode::MemberNotFound);
    if (!handler.isCallable())
        throw Error(ErrorCode::TypeMismatch);
    // The connection holds the script weakly, so an event that comes after the script's end is
    // dropped.
    connections_.push_back(
        info->connect(*object_, [weakScript = script_.weak_from_this(), handler, info](Arguments arguments) {
            if (const auto script = weakScript.lock())
                runHandler(*script, handler, *info, arguments);
        }));
}

} // namespace qpx::host
