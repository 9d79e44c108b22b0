/*
 * Lays out the entry fields at fixed places on a surface and ties a check to each text box. Each
 * check shows its own message and answers whether the text may stand, so code that runs the checks
 * needs no messages of its own. The surface must have its back colour before the form is built,
 * because the labels and the check box copy it once, during construction.
 */
#include "usersearchui/entry_form.h"

#include "common/date_text.h"
#include "common/entry_fields.h"
#include "platform/automation/text.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/label.h"

namespace qpx::usersearchui {

using namespace forms;

namespace {

constexpr int nameLength = 32;
constexpr int ssnLength = 11;
constexpr int dateLength = 10;
constexpr std::uint8_t firstSpecialCode = 128;

// Bounds are left, top, width and height in the units of the control's design size. A label 240
// high at top 720 ends at 960, where the field below it begins; the last column ends at 6960 +
// 2055 = 9015, inside the design width of 9165.
struct Caption {
    const char* name;
    const char* text;
    Rect bounds;
};

constexpr Caption captions[] = {
    {"UserName", "*UserName", {120, 0, 990, 240}},
    {"lblFirstname", "*First Name", {2400, 0, 1035, 240}},
    {"lblMiddleName", "Middle Name", {4680, 0, 1140, 240}},
    {"lblLastName", "*Last Name", {6960, 0, 1020, 240}},
    {"lblGender", "Sex", {120, 720, 345, 240}},
    {"lblSSN", "SSN", {2400, 720, 405, 240}},
    {"lblDateOfBirth", "Date Of Birth", {4680, 720, 1215, 195}},
};

void addLabels(Container& surface)
{
    for (const Caption& caption : captions) {
        auto& label = surface.add<Label>(caption.name, caption.bounds, caption.text);
        // The font comes before the width, since the caption is measured in it. The width in the
        // table is a minimum: a label can grow but not shrink.
        label.setFont(EntryForm::font());
        label.setBackColor(surface.backColor());
        // The face that stands in for Arial may need a pixel or two more.
        label.setWidth(std::max(label.width(), label.captionWidth()));
    }
}

TextBox& addTextBox(Container& surface, const char* name, const Rect& bounds, int maxLength)
{
    auto& field = surface.add<TextBox>(name, bounds);
    field.setFont(EntryForm::font());
    field.setMaxLength(maxLength);
    return field;
}

void checkName(TextBox& field, const std::string& name)
{
    // The name is captured by value because the string made from the caller's literal is gone once
    // checkName returns. The field is captured by reference and must outlive its check.
    common::checkWith(field, [&field, name] {
        if (!common::reachesCode(field.text(), firstSpecialCode))
            return true;
        showMessage("Special characters may not be entered in the " + name + " field!", common::validationTitle);
        return false;
    });
}

// Text that cannot be read as a date gives an empty string, not an error.
std::string FormatDateText(std::string_view typed)
{
    const auto date = common::typedDate(typed);
    return date ? common::dateText(*date) : "";
}

// settleBirthDate gets the field together with the rewritten date, and a returned text is the
// reason for refusal. No text means that the date passes.
bool txtDOB_Validate(TextBox& field)
{
    const auto objection = common::settleBirthDate(field, FormatDateText(field.text()));
    if (objection)
        showMessage(*objection, libraryName);
    return !objection;
}

void guardBirthDate(TextBox& field)
{
    common::preventPasting(field);
    // The colour follows each released key and refuses nothing; only the check below can do that.
    field.KeyUp.connect([&field](auto, auto) { common::colourBirthDate(field, field.text()); });
    common::checkWith(field, [&field] { return txtDOB_Validate(field); });
}

} // namespace

EntryForm::EntryForm(Container& surface)
    : txtUserID(addTextBox(surface, "txtUserID", {120, 240, 2055, 360}, nameLength)),
      txtFName(addTextBox(surface, "txtFName", {2400, 240, 2055, 375}, nameLength)),
      txtMName(addTextBox(surface, "txtMName", {4680, 240, 2055, 360}, nameLength)),
      txtLName(addTextBox(surface, "txtLName", {6960, 240, 2055, 360}, nameLength)),
      CmbGender(surface.add<ComboBox>("CmbGender", {120, 960, 2055, 360})),
      txtSSN(addTextBox(surface, "txtSSN", {2400, 960, 2055, 375}, ssnLength)),
      txtDOB(addTextBox(surface, "txtDOB", {4680, 960, 1215, 375}, dateLength)),
      chkUserEnabled(
          surface.add<CheckBox>("chkUserEnabled", {7800, 960, 1215, 375}, "UserEnabled", CheckState::Checked))
{
    addLabels(surface);
    CmbGender.setFont(font());
    chkUserEnabled.setBackColor(surface.backColor());

    checkName(txtUserID, "user name");
    checkName(txtFName, "First Name");
    checkName(txtMName, "Middle Name");
    checkName(txtLName, "Last Name");
    common::checkSsn(txtSSN, common::OuterBlanks::Refused, libraryName);
    guardBirthDate(txtDOB);
}

std::string EntryForm::GetSSN() const
{
    // The trimmed text can differ from the field's: blanks alone give an empty string here, while
    // the field's own check refuses outer blanks.
    return text::trim(txtSSN.text());
}

} // namespace qpx::usersearchui
