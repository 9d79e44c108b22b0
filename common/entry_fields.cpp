#include "common/entry_fields.h"

#include "common/date_text.h"
#include "common/ssn.h"
#include "platform/automation/text.h"
#include "platform/forms/clipboard.h"
#include "platform/forms/dialogs.h"
#include "platform/system/clock.h"

#include <algorithm>

namespace qpx::common {

namespace {

/// The database holds no earlier dates.
constexpr int firstYear = 1753;

bool passesCheck(const forms::TextBox* field)
{
    bool cancel = false;
    field->Validate(cancel);
    return !cancel;
}

} // namespace

void returnTo(forms::TextBox& field)
{
    field.setFocus();
    field.selectAll();
}

void checkWith(forms::TextBox& field, std::function<bool()> accepts)
{
    field.Validate.connect([&field, accepts = std::move(accepts)](bool& cancel) {
        if (accepts())
            return;
        cancel = true;
        returnTo(field);
    });
}

bool passChecks(std::initializer_list<forms::TextBox*> fields)
{
    return std::ranges::all_of(fields, passesCheck);
}

void checkSsn(forms::TextBox& field, OuterBlanks blanks, const char* messageTitle)
{
    checkWith(field, [&field, blanks, messageTitle] {
        if (!statesSsn(field.text()))
            return true;
        const auto normal = normalSsn(blanks == OuterBlanks::Ignored ? text::trim(field.text()) : field.text());
        if (normal)
            field.setText(*normal);
        else
            forms::showMessage(invalidSsnMessage, messageTitle);
        return normal.has_value();
    });
}

bool reachesCode(std::string_view entry, std::uint8_t code)
{
    // In UTF-8 every byte of a character beyond ASCII is above 127. As ANSI text, "Ł" would pass for a "?".
    return std::ranges::any_of(entry, [&](std::uint8_t each) { return each >= code; });
}

void preventPasting(forms::TextBox& field)
{
    field.MouseDown.connect([](std::int16_t button, std::int16_t, forms::Point) {
        if (button == forms::rightButton)
            forms::clipboard::clear();
    });
}

void colourBirthDate(forms::TextBox& field, std::string_view entry)
{
    // The year of an entry of digits alone is not judged until the field is left.
    const auto date = typedDate(entry);
    const bool usable = date && (date->parts().year >= firstYear || !Date::parse(entry));
    field.setForeColor(usable ? forms::Color::WindowText : forms::Color::Red);
}

std::optional<std::string> settleBirthDate(forms::TextBox& field, const std::string& normalText)
{
    if (field.text().empty())
        return std::nullopt;
    const auto date = Date::parse(normalText);
    if (!date)
        return "Not a valid date";

    field.setText(normalText);
    field.setForeColor(forms::Color::WindowText);
    if (*date > system::clock().now())
        return "Date must be equal to or before present";
    if (date->parts().year < firstYear)
        return "Please enter a date after 1752";
    return std::nullopt;
}

} // namespace qpx::common
