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
        if (variables[i] && variables[i]->value != arguments[i].value())
            arguments[i].assign(variables[i]->value);
    }
}

bool takesOnlyObjects(const Object& object, const std::string& property)
{
    const MemberInfo* writer = object.type().findMember(property, Access::Write);
    return writer && writer->kind == MemberKind::Set && writer->parameters.back().type != Converter<Variant>::name;
}

} // namespace

Handle::Handle(Script& script, ObjectPtr object) : script_(script), object_(std::move(object)) {}

Handle::~Handle()
{
    script_.forget(*this);
}

void Handle::release()
{
    for (Connection& connection : std::exchange(connections_, {}))
        connection.disconnect();
    takeObject();
}

ObjectPtr Handle::takeObject()
{
    script_.forget(*this);
    return std::move(object_);
}

QString Handle::className() const
{
    return QString::fromStdString(Variant(object_).typeName());
}

bool Handle::needsCall(const QString& member) const
{
    const MemberInfo* reader = object_ ? object_->type().findMember(member.toStdString(), Access::Read) : nullptr;
    return reader &&
           (reader->kind == MemberKind::Method || !std::ranges::all_of(reader->parameters, &ParameterInfo::optional));
}

bool Handle::has(const QString& member) const
{
    const std::string name = member.toStdString();
    return object_ &&
           (object_->type().findMember(name, Access::Read) || object_->type().findMember(name, Access::Write));
}

QJSValue Handle::read(const QString& member, const QJSValue& arguments)
{
    Script& script = script_;
    return script.throwingInScript([&] {
        Script::Call call = script.toCall(arguments);
        return script.toScript(required(ObjectPtr(object_)).invoke(member.toStdString(), Access::Read, call.arguments));
    });
}

void Handle::write(const QString& member, const QJSValue& value)
{
    script_.throwingInScript([&] {
        const ObjectPtr object = object_;
        const std::string name = member.toStdString();
        // A page reads Nothing as null, so that is also how it takes an object away again.
        const bool clears = value.isNull() && takesOnlyObjects(required(object), name);
        required(object).put(name, clears ? Variant::nothing() : script_.fromScript(value));
        return QJSValue();
    });
}

void Handle::attachEvent(const QString& event, const QJSValue& handler)
{
    script_.throwingInScript([&] {
        const EventInfo* info = required(object_).type().findEvent(event.toStdString());
        if (!info)
            throw Error(ErrorCode::MemberNotFound);
        if (!handler.isCallable())
            throw Error(ErrorCode::TypeMismatch);
        connections_.push_back(
            info->connect(*object_, [weakScript = script_.weak_from_this(), handler, info](Arguments arguments) {
                if (const auto script = weakScript.lock())
                    runHandler(*script, handler, *info, arguments);
            }));
        return QJSValue();
    });
}

} // namespace qpx::host
