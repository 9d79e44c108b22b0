/*
 * Connects keystroke filters, reformatting and checks to the boxes of a SearchForm. The filters
 * act on KeyPress and cancel a key by setting it to zero, while the checks look at the whole text
 * of a box. The handlers hold references to the boxes and to the Messages object, so both must
 * outlive the connections. Dates and phone numbers are rewritten by the functions of entry_text,
 * and ValidatePhone runs the same grouping from code for a box given by name.
 */
#include "searchui/entry_checks.h"

#include "common/date_text.h"
#include "common/entry_fields.h"
#include "platform/automation/text.h"
#include "searchui/entry_text.h"

namespace qpx::searchui {

using forms::TextBox;

namespace {

constexpr std::int16_t swallowed = 0;
constexpr std::uint8_t deleteCode = 127;
// std::size counts the literal's terminating null, so this is 11 - 1 = 10 characters.
constexpr std::size_t fullDateLength = std::size("MM/DD/YYYY") - 1;

std::array<TextBox*, 3> phoneBoxes(SearchForm& form)
{
    return {&form.txtHomePhone, &form.txtWorkPhone, &form.txtPrimaryPhone};
}

bool fitsIdentifier(std::int16_t key)
{
    return text::isDigit(key) || key == deleteCode;
}

bool fitsOtherIdentifier(std::int16_t key)
{
    // In ASCII the range from '-' to '9' takes in '-', '.', '/' and the digits.
    return (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z') || (key >= '-' && key <= '9') || key == '\\';
}

void filterIdentifierKeys(TextBox& field, bool (*fits)(std::int16_t))
{
    field.KeyPress.connect([&field, fits](std::int16_t& key) {
        const bool edits = key == forms::key::backspace || key == forms::key::tab || key == forms::key::enter;
        // Looks at the end of the text and not at the caret: "12" accepts a '*', "12*" refuses
        // another.
        const bool isNewWildcard = key == '*' && !field.text().ends_with('*');
        if (!edits && !isNewWildcard && !fits(key))
            key = swallowed;
    });
}

bool txtPatientID_Validate(const TextBox& field, const Messages& messages)
{
    if (field.text().empty() || isNumeric(text::replaceAll(field.text(), "*", "")))
        return true;
    messages.show("This field must contain numeric data!", common::validationTitle, forms::Icon::Critical);
    return false;
}

void checkName(TextBox& field, const std::string& name, const Messages& messages)
{
    // The name is captured by value because the parameter refers to a temporary made from the
    // caller's literal, which is gone when this check runs.
    common::checkWith(field, [&field, name, &messages] {
        if (!common::reachesCode(field.text(), deleteCode))
            return true;
        messages.show("Non alpha data may not be entered in the " + name + " field!", common::validationTitle);
        return false;
    });
}

/// Staff who work on the numeric keypad separate a date with dots.
std::string birthDateEntry(const TextBox& field)
{
    return text::replaceAll(field.text(), ".", "/");
}

/// "+" and "-" move a complete date by a day.
void txtDOB_KeyPress(TextBox& field, std::int16_t& key)
{
    static const Date firstDate = Date::from({100, 1, 1});
    static const Date lastDate = Date::from({9999, 12, 31});

    const std::string entry = birthDateEntry(field);
    const auto date = common::typedDate(entry);
    // Anything but a ten-character date lets the key through, so '-' can still be typed as a
    // separator while the date is incomplete. With "12/31/1999", '+' gives "01/01/2000".
    if ((key != '+' && key != '-') || !date || text::length(entry) != fullDateLength)
        return;
    if (const Date stepped{date->serial + (key == '+' ? 1 : -1)}; stepped >= firstDate && stepped <= lastDate)
        field.setText(FormatQPXDateHTC(stepped));
    // The key is dropped at the first and last date too, where the text stays as it is.
    key = swallowed;
}

void txtDOB_LostFocus(TextBox& field)
{
    // GetFormattedDate returns the empty text for what is no date, so rewriting without regard to
    // the colour would wipe such an entry.
    if (field.foreColor() == forms::Color::WindowText)
        field.setText(GetFormattedDate(birthDateEntry(field)));
}

bool txtDOB_Validate(TextBox& field, const Messages& messages)
{
    const auto objection = common::settleBirthDate(field, GetFormattedDate(birthDateEntry(field)));
    if (objection)
        messages.show(*objection);
    return !objection;
}

void guardBirthDate(TextBox& field, const Messages& messages)
{
    field.KeyPress.connect([&](std::int16_t& key) { txtDOB_KeyPress(field, key); });
    field.KeyUp.connect([&](auto, auto) { common::colourBirthDate(field, birthDateEntry(field)); });
    field.LostFocus.connect([&] { txtDOB_LostFocus(field); });
    common::checkWith(field, [&] { return txtDOB_Validate(field, messages); });
}

bool groupPhone(TextBox& field)
{
    const auto grouped = groupedPhone(field.text());
    if (grouped)
        field.setText(*grouped);
    return grouped.has_value();
}

} // namespace

void guardEntryFields(SearchForm& form, const Messages& messages)
{
    filterIdentifierKeys(form.txtPatientID, fitsIdentifier);
    filterIdentifierKeys(form.txtOrgPatientID, fitsOtherIdentifier);
    common::checkWith(form.txtPatientID, [&] { return txtPatientID_Validate(form.txtPatientID, messages); });
    checkName(form.txtFName, "First Name", messages);
    checkName(form.txtMName, "Middle Name", messages);
    checkName(form.txtLName, "Last Name", messages);
    common::checkSsn(form.txtSSSN, common::OuterBlanks::Ignored, libraryName); // Pages are not told of its box.
    guardBirthDate(form.txtDOB, messages);
    // These handlers only regroup: the result and the event's flag are ignored, so a number that
    // cannot be grouped stays as typed.
    for (TextBox* phone : phoneBoxes(form))
        phone->Validate.connect([phone](bool&) { groupPhone(*phone); });
    for (TextBox* field :
         {&form.txtPatientID, &form.txtOrgPatientID, &form.txtFName, &form.txtMName, &form.txtLName, &form.txtDOB})
        common::preventPasting(*field);
}

bool ValidatePhone(SearchForm& form, std::string_view boxName)
{
    for (TextBox* phone : phoneBoxes(form)) {
        if (phone->name() == boxName)
            return groupPhone(*phone);
    }
    // A name that belongs to none of the phone boxes counts as valid.
    return true;
}

} // namespace qpx::searchui
