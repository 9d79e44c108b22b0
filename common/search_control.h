#pragma once

#include "platform/forms/user_control.h"

namespace qpx::common {

/// The appearance and size properties that the patient search and the user search both publish. They reach the
/// control's own surface only, and are not saved.
class SearchControl : public forms::UserControl {
public:
    void changeFont(std::shared_ptr<forms::FontObject> font);
    float FontSize() const { return static_cast<float>(font().size); }
    void changeFontSize(float points);
    void changeForeColor(forms::Color color);
    void changeBackColor(forms::Color color);
    void changeBorderStyle(forms::BorderStyle style);

    /// What the page last asked for: false at first, although the grid shows.
    bool VisibleGrid() const { return bVisibleGrid; }

protected:
    /// The standard dispatch identifier of a Font property.
    static constexpr std::int32_t fontId = -512;

    explicit SearchControl(forms::Size designSize) : UserControl(designSize, forms::Stretch::Height) {}

    /// Without its grid, the control ends just below `lastField`.
    void showGrid(forms::Control& grid, bool visible, const forms::Control& lastField);

private:
    bool bVisibleGrid = false;
};

/// The text of the box that reports an unexpected error.
std::string errorMessage(const Error& error, std::string_view numberLabel = "Error Number: ");

} // namespace qpx::common
