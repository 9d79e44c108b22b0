#pragma once

#include "platform/automation/object.h"
#include "platform/forms/font.h"

namespace qpx::forms {

/// The font object of pages, "StdFont". Its owner follows `Changed`, so that `o.Font.Bold = true` takes effect.
class FontObject : public Object {
public:
    static constexpr auto interfaceName = "Font";

    explicit FontObject(Font font = {}) : font_(std::move(font)) {}

    const TypeInfo& type() const override;

    const Font& value() const { return font_; }
    /// Raises Changed if the font differs.
    void setValue(Font font);

    Event<> Changed;

private:
    Font font_;
};

} // namespace qpx::forms
