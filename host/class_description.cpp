/*
 * Turns a class's type information into indented JSON text. describeAsJson walks the members and
 * then the events, and both go through parametersAsJson, so a parameter has the same four fields
 * in either place. The arrays keep the order of the type's own lists, while QJsonObject sorts the
 * keys within an object by name.
 */
#include "host/class_description.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qpx::host {

namespace {

const char* kindName(MemberKind kind)
{
    switch (kind) {
    case MemberKind::Get: return "get";
    case MemberKind::Let: return "let";
    case MemberKind::Set: return "set";
    // Leaves the switch for the return after it, so that the function ends with a value on every
    // path.
    case MemberKind::Method: break;
    }
    return "method";
}

QJsonArray parametersAsJson(const std::vector<ParameterInfo>& parameters)
{
    QJsonArray list;
    for (const ParameterInfo& parameter : parameters) {
        list.append(QJsonObject{{"name", parameter.name.c_str()},
                                {"type", parameter.type.c_str()},
                                {"byRef", parameter.byRef},
                                {"optional", parameter.optional}});
    }
    return list;
}

} // namespace

std::string describeAsJson(const TypeInfo& type)
{
    QJsonArray members;
    for (const MemberInfo& member : type.members()) {
        // A member without a result has null there, not an empty text, so the key is present in
        // every entry.
        members.append(QJsonObject{{"name", member.name.c_str()},
                                   {"kind", kindName(member.kind)},
                                   {"dispid", member.dispId},
                                   {"params", parametersAsJson(member.parameters)},
                                   {"result", member.result.empty() ? QJsonValue() : member.result.c_str()}});
    }

    QJsonArray events;
    for (const EventInfo& event : type.events())
        events.append(QJsonObject{
            {"name", event.name.c_str()}, {"dispid", event.dispId}, {"params", parametersAsJson(event.parameters)}});

    const QJsonObject description{
        {"progId", type.progId().c_str()}, {"clsid", type.clsid().c_str()}, {"members", members}, {"events", events}};
    return QJsonDocument(description).toJson().toStdString();
}

} // namespace qpx::host
