#pragma once

#include "platform/forms/control.h"

namespace qpx::forms {

/// One line of text that the user edits.
class TextBox : public Control {
public:
    explicit TextBox(const std::string& text = {});

    std::string text() const;
    void setText(const std::string& text);
    /// In characters. Longer text is cut, whether it is typed or set.
    void setMaxLength(int length);

    void selectAll();

    /// Button, Shift and the place. It is raised before the box's context menu opens.
    Event<std::int16_t, std::int16_t, Point> MouseDown;
};

} // namespace qpx::forms
