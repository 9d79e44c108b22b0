#pragma once

#include "platform/automation/object.h"

#include <QJSValue>

namespace qpx::host {

class Script;

/// An object or function of the page, as components see it: called by name, in any letter case.
class ScriptObject : public Object {
public:
    ScriptObject(std::weak_ptr<Script> script, QJSValue value) : script_(std::move(script)), value_(std::move(value)) {}

    const QJSValue& value() const { return value_; }

    const TypeInfo& type() const override;
    Variant invoke(std::string_view name, Access access, Arguments arguments) override;

private:
    std::weak_ptr<Script> script_;
    QJSValue value_;
};

} // namespace qpx::host
