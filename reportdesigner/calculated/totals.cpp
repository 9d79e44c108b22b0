/*
 * Defines the two kinds of field that sum one column, each as a table of callbacks and texts for
 * the wizard code. The design lays out the form, the offer fills its list, and for an existing
 * field the recorded column is preselected; what the user confirms goes to add or update. Both
 * kinds share the helpers here and differ in their wizard texts, the section type they accept and
 * the summary settings of a new field. Those settings are written in two steps, the common ones in
 * addTotal and the rest in the Add function of the kind.
 */
#include "reportdesigner/calculated/totals.h"

#include "platform/automation/text.h"
#include "reportdesigner/calculated/operands.h"

namespace qpx::reportdesigner {
namespace {

using reportkit::SummaryKind;

/// How the two wizards differ.
struct TotalWizard {
    const char* name;
    const char* list;
    const char* ok;
    const char* cancel;
    // Also worked into the labels: "Subtotal" gives "Subtotal by:".
    const char* title;
    const char* listToolTip;
};

constexpr TotalWizard subtotalWizard{
    .name = "frmSubtotalWizard",
    .list = "cboSubTotalField",
    .ok = "cmdOKSubtotal",
    .cancel = "cmdCancelSubtotal",
    .title = "Subtotal",
    .listToolTip = "Select from the available fields to create a subtotal.",
};

constexpr TotalWizard grandTotalWizard{
    .name = "frmGrandTotalWizard",
    .list = "cboGrandTotalField",
    .ok = "cmdOKGrandTotal",
    .cancel = "cmdCancelGrandTotal",
    .title = "Grand Total",
    .listToolTip = "Select from the available fields to create a Grand Total.",
};

// The wizard is a template argument because a Calculation's design is called without arguments, so
// each instance has to know its texts already.
template <const TotalWizard& wizard>
WizardDesign design()
{
    const std::string title = wizard.title;
    // clang-format off
    return {wizard.name, {6015, 2040}, {
        {Role::Text, "Label5", {120, 120, 5775, 375}, "Select from the dropdown list the field to " + title + ":"},
        {Role::RightText, "Label1", {120, 720, 1455, 375}, title + " by:"},
        {Role::FirstList, wizard.list, {1800, 675, 3735, 315}, {}, wizard.listToolTip},
        {Role::Ok, wizard.ok, {1560, 1440, 1335, 375}, "OK", acceptToolTip},
        {Role::Cancel, wizard.cancel, {3240, 1440, 1215, 375}, "Cancel", cancelToolTip},
    }};
    // clang-format on
}

// Only the first list is filled, as the form has no operator and no second operand. The section
// plays no part in what is offered.
Offer offer(const Workspace& workspace, const std::string&)
{
    return {numericColumns(workspace)};
}

// The operation and second operand stay empty. WizardForm::select passes over the lists that this
// wizard lacks.
Equation recorded(const Control& field)
{
    return {.first = field.DataField};
}

Field& addTotal(Workspace& workspace, const Calculation& total, const char* prefix, const std::string& sSection,
                const std::string& sField, forms::Point place)
{
    // The name is the prefix and a time stamp, such as "fldSubtotalField20240315093000". The
    // prefix must go on containing the text that the kind's recognises looks for, or the field
    // could no longer be edited as a calculated one.
    Field& field =
        addResultField(workspace.section(sSection), prefix + getTimeStamp(workspace.report()), total.entry, place);
    field.DataField = sField;
    field.SummaryFunc = reportkit::SummaryFunction::Sum;
    return field;
}

/// A subtotal sums the group whose footer it stands in, so one moved to another group's footer sums that group.
void followFooter(Workspace& workspace, const Placed& field)
{
    auto* subtotal = field.control->as<Field>();
    const Section* before = subtotal ? findSection(workspace.report(), subtotal->SummaryGroup) : nullptr;
    // The group is rewritten only when both the old and the new section are group footers; in any
    // other case the field keeps its SummaryGroup. A non-null before implies a non-null subtotal,
    // so the assignment needs no further test.
    if (field.section->Type == SectionType::GroupFooter && before && before->Type == SectionType::GroupFooter)
        subtotal->SummaryGroup = field.section->Name;
}

// Fits an Add function, which takes one column, to the common add signature by passing on the
// first operand alone.
template <auto Add>
void add(Workspace& workspace, const std::string& sSection, const Equation& chosen, std::int16_t left, std::int16_t top)
{
    Add(workspace, sSection, chosen.first, left, top);
}

// Only the column and the displayed text change. Name, position and summary settings stay, so an
// edited subtotal goes on summing the same group.
template <const Calculation& total>
void update(Workspace&, Section& section, const std::string& sFieldName, const Equation& chosen)
{
    const auto field = section.Controls.Item<Field>(sFieldName);
    field->DataField = chosen.first;
    field->Text = total.entry;
}

} // namespace

// The constant initialisation lets start-up code in other source files read the table whatever the
// order of initialisation. The table can name itself in update<subtotal> because the header has
// already declared it.
constinit const Calculation subtotal{
    .entry = "Subtotal Field",
    .recognises = [](std::string_view name) { return text::contains(name, "fldSubtotal"); },
    .fitsIn = [](const Section& section) { return section.Type == SectionType::GroupFooter; },
    .misplaced = "This field can only be added to a Group Footer section.",
    .requested = &Drops::bAddSubtotal,
    .moved = followFooter,
    .editPrompt = "Would you like to edit the subtotal field?",
    .editTitle = "Edit Subtotal Field",
    .home = SectionType::GroupFooter,
    .design = design<subtotalWizard>,
    .offer = offer,
    .nothingToOffer = "This dataset does not contain numeric fields that can be included in a subtotal.",
    .recorded = recorded,
    .add = add<AddSubtotalField>,
    .update = update<subtotal>,
};

// Has no moved callback: the sum covers the whole report, so there is no group to follow.
constinit const Calculation grandTotal{
    .entry = "Grand Total Field",
    .recognises = [](std::string_view name) { return text::contains(name, "fldGrandTotal"); },
    .fitsIn = [](const Section& section) { return section.Type == SectionType::ReportFooter; },
    .misplaced = "This field can only be added to a Report Footer section.",
    .requested = &Drops::bAddGrandTotal,
    .editPrompt = "Would you like to edit the grand total field?",
    .editTitle = "Edit Grand Total Field",
    .home = SectionType::ReportFooter,
    .design = design<grandTotalWizard>,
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
    // The group is identified by the name of its footer section, which is what followFooter later
    // looks up.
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
