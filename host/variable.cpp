/*
 * Implements a variable that script and components share through its default property, `value`.
 * Reads take the public field directly, while writes through the property go through assign, which
 * applies a declared subtype.
 */
#include "host/variable.h"

#include "platform/automation/describe.h"

namespace qpx::host {

namespace {

Variant withSubtype(const Variant& value, const std::string& typeName)
{
    if (typeName == "Variant" || typeName == value.typeName())
        return value;
    // Nothing and Byte() are handled by name before the lookup of subtypes that convert can
    // produce.
    if (typeName == "Nothing")
        return Variant::nothing();
    if (typeName == "Byte()")
        return toBytes(value);
    if (const auto subtype = subtypeNamed(typeName))
        return convert(value, *subtype);
    throw Error(ErrorCode::InvalidCall, "There is no subtype named " + typeName);
}

} // namespace

std::shared_ptr<Variable> Variable::make(const Variant& initial, const std::optional<std::string>& typeName)
{
    // The name shapes the initial value only. No subtype is declared, so a later assignment may
    // change it.
    return std::make_shared<Variable>(typeName ? withSubtype(initial, *typeName) : initial);
}

void Variable::assign(const Variant& newValue)
{
    value = declared_ ? convert(newValue, *declared_) : newValue;
}

const TypeInfo& Variable::type() const
{
    static const auto info = describe<Variable>("Variable")
                                 .property("value", &Variable::value, &Variable::assign)
                                 .get("type", [](Variable& variable) { return variable.value.typeName(); })
                                 .byDefault("value");
    return info;
}

} // namespace qpx::host
