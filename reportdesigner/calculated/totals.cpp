#include "reportdesigner/calculated/totals.h"

#include "platform/automation/text.h"
#include "reportdesigner/calculated/operands.h"

namespace qpx::reportdesigner {
namespace {

using reportkit::SummaryKind;

/// `word` is how the total is spelt in names, and `title` how the user reads it.
WizardDesign design(const std::string& word, const std::string& title, const char* list, const char* listToolTip)
{
    // clang-format off
    return {"frm" + word + "Wizard", {6015, 2040}, {
        {Role::Text, "Label5", {120, 120, 5775, 375}, "Select from the dropdown list the field to " + title + ":"},
        {Role::RightText, "Label1", {120, 720, 1455, 375}, title + " by:"},
        {Role::FirstList, list, {1800, 675, 3735, 315}, {}, listToolTip},
        {Role::Ok, "cmdOK" + word, {1560, 1440, 1335, 375}, "OK", acceptToolTip},
        {Role::Cancel, "cmdCancel" + word, {3240, 1440, 1215, 375}, "Cancel", cancelToolTip},
    }};
    // clang-format on
}

Offer offer(const Workspace& workspace, const std::string&)
{
    return {numericColumns(workspace)};
}

Equation recorded(const Control& field)
{
    return {.first = field.DataField};
}

Field& addTotal(Workspace& workspace, const Calculation& total, const char* prefix, const std::string& sSection,
                const std::string& sField, forms::Point place)
{
    Field& field =
        addResultField(workspace.section(sSection), prefix + getTimeStamp(workspace.report()), total.entry, place);
    field.DataField = sField;
    field.SummaryFunc = reportkit::SummaryFunction::Sum;
    return field;
}

template <auto Add>
void add(Workspace& workspace, const std::string& sSection, const Equation& chosen, std::int16_t left, std::int16_t top)
{
    Add(workspace, sSection, chosen.first, left, top);
}

template <const Calculation& total>
void update(Workspace&, Section& section, const std::string& sFieldName, const Equation& chosen)
{
    const auto field = section.Controls.Item<Field>(sFieldName);
    field->DataField = chosen.first;
    field->Text = total.entry;
}

} // namespace

constinit const Calculation subtotal{
    .entry = "Subtotal Field",
    .recognises = [](std::string_view name) { return text::contains(name, "fldSubtotal"); },
    .fitsIn = [](const Section& section) { return section.Type == SectionType::GroupFooter; },
    .misplaced = "This field can only be added to a Group Footer section.",
    .editPrompt = "Would you like to edit the subtotal field?",
    .editTitle = "Edit Subtotal Field",
    .home = SectionType::GroupFooter,
    .design =
        [] {
            return design("Subtotal", "Subtotal", "cboSubTotalField",
                          "Select from the available fields to create a subtotal.");
        },
    .offer = offer,
    .nothingToOffer = "This dataset does not contain numeric fields that can be included in a subtotal.",
    .recorded = recorded,
    .add = add<AddSubtotalField>,
    .update = update<subtotal>,
};

constinit const Calculation grandTotal{
    .entry = "Grand Total Field",
    .recognises = [](std::string_view name) { return text::contains(name, "fldGrandTotal"); },
    .fitsIn = [](const Section& section) { return section.Type == SectionType::ReportFooter; },
    .misplaced = "This field can only be added to a Report Footer section.",
    .editPrompt = "Would you like to edit the grand total field?",
    .editTitle = "Edit Grand Total Field",
    .home = SectionType::ReportFooter,
    .design =
        [] {
            return design("GrandTotal", "Grand Total", "cboGrandTotalField",
                          "Select from the available fields to create a Grand Total.");
        },
    .offer = offer,
    .nothingToOffer = "This dataset does not contain numeric fields that can be included in a grand total.",
    .recorded = recorded,
    .add = add<AddGrandTotalField>,
    .update = update<grandTotal>,
};

void AddSubtotalField(Workspace& workspace, const std::string& sSection, const std::string& sField,
                      std::int16_t iLeftPos, std::int16_t iTopPos)
{
    Field& field = addTotal(workspace, subtotal, "fldSubtotalField", sSection, sField, {iLeftPos, iTopPos});
    field.SummaryGroup = sSection;
    field.SummaryType = SummaryKind::Subtotal;
}

void AddGrandTotalField(Workspace& workspace, const std::string& sSection, const std::string& sField,
                        std::int16_t iLeftPos, std::int16_t iTopPos)
{
    Field& field = addTotal(workspace, grandTotal, "fldGrandTotalField", sSection, sField, {iLeftPos, iTopPos});
    field.SummaryType = SummaryKind::GrandTotal;
}

} // namespace qpx::reportdesigner
