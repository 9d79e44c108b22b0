/*
 * Completes the description of a member or event before it is added to its type: sets the name and
 * kind, then lays the published parameter names over the parameters that came with the bound
 * signature.
 */
#include "platform/automation/describe.h"

namespace qpx::inline automation {

namespace {

void applyNames(std::string_view member, std::vector<ParameterInfo>& parameters, ParameterNames names)
{
    // Fewer names are fine: the parameters left over keep the names they have.
    if (names.size() > parameters.size())
        throw std::logic_error(std::string(member) + " is published with more names than it has parameters");

    auto parameter = parameters.begin();
    for (const ParameterName& name : names) {
        parameter->name = name.name;
        // A published name can turn the flag on, but never off.
        parameter->byRef = parameter->byRef || name.byRef;
        ++parameter;
    }
}

} // namespace

void DescriptionBase::publish(std::string_view name, MemberKind kind, std::optional<DispId> id, MemberInfo member,
                              ParameterNames names)
{
    member.name = name;
    member.kind = kind;
    // Has to come before applyNames, so that a published name can replace the default: for a
    // setter with one parameter, {byRef("iStep")} turns "value" into "iStep".
    if (kind == MemberKind::Let || kind == MemberKind::Set)
        member.parameters.back().name = "value";
    applyNames(name, member.parameters, names);
    add(std::move(member), id);
}

void DescriptionBase::publish(std::string_view name, std::optional<DispId> id, EventInfo event, ParameterNames names)
{
    event.name = name;
    applyNames(name, event.parameters, names);
    add(std::move(event), id);
}

} // namespace qpx::inline automation
