#pragma once

#include "platform/automation/object.h"

#include <optional>

namespace qpx::host {

/// What a page's ref() makes: a Variant variable, which a call receives by reference.
class Variable : public Object {
public:
    explicit Variable(Variant initial) : value(std::move(initial)) {}
    /// A variable that keeps its subtype: what is written to it is converted, as to a declared parameter.
    Variable(Variant initial, Variant::Type declared) : value(std::move(initial)), declared_(declared) {}

    /// A variable whose value is first converted to the subtype of that name, if one is given.
    static std::shared_ptr<Variable> make(const Variant& initial, const std::optional<std::string>& typeName);

    const TypeInfo& type() const override;

    Variant value;

private:
    void assign(const Variant& newValue);

    std::optional<Variant::Type> declared_;
};

} // namespace qpx::host
