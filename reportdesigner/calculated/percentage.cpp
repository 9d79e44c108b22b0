#include "reportdesigner/calculated/percentage.h"

#include "reportdesigner/calculated/operands.h"

namespace qpx::reportdesigner {
namespace {

WizardDesign design()
{
    // clang-format off
    return {"frmPercentWizard", {10155, 4050}, {
        {Role::Text, "Label5", {120, 120, 9975, 375},
         "To calculate the percentage, select the numerator and denominator from the dropdown list below."},
        {Role::Text, "Label6", {480, 480, 9135, 375},
         "Example:     To calculate the ratio of Gross Primary Ins. Applied Payments by Insurance Class:"},
        {Role::Text, "Label8", {1920, 840, 8415, 375},
         "Select GroupFooter1 - Gross Primary Ins. Applied ($200.00) as the numerator."},
        {Role::Text, "Label7", {1920, 1200, 8415, 375},
         "Select ReportFooter - Gross Primary Ins. Applied ($1000.00) as the denominator."},
        {Role::CentredText, "Label9", {120, 1800, 9975, 375}, "$200.00 / $1000.00 x 100 = 20%"},
        {Role::Heading, "Label1", {240, 2400, 4575, 255}, "Numerator"},
        {Role::Heading, "Label2", {5400, 2400, 4575, 255}, "Denominator"},
        {Role::FirstList, "cboPercentField1", {240, 2640, 4455, 315}},
        {Role::Heading, "Label4", {4920, 2640, 375, 375}, "by"},
        {Role::SecondList, "cboPercentField2", {5400, 2640, 4455, 315}},
        {Role::Ok, "cmdOKPercent", {2400, 3240, 1335, 375}, "OK"},
        {Role::Cancel, "cmdCancelPercent", {4320, 3240, 1215, 375}, "Cancel", cancelToolTip},
        {Role::Reset, "cmdResetPercent", {6000, 3240, 1335, 375}, "Reset"},
    }};
    // clang-format on
}

Offer offer(const Workspace& workspace, const std::string& sSection)
{
    Offer offer;
    for (const Placed& operand : operandFields(workspace)) {
        if (percentage.recognises(operand.control->Name))
            continue;
        if (operand.section->Name == sSection)
            offer.first.push_back(operandItem(operand));
        offer.second.push_back(operandItem(operand));
    }
    return offer;
}

std::string tagOf(const std::string& numerator, const std::string& denominator)
{
    return numerator + ";" + denominator;
}

Equation recorded(const Control& field)
{
    const auto separator = field.Tag.find(';');
    if (separator == std::string::npos)
        return {};
    return {.first = field.Tag.substr(0, separator), .second = field.Tag.substr(separator + 1)};
}

const Field& operandOf(const Workspace& workspace, const std::string& item)
{
    return *workspace.section(sectionNameOf(item)).Controls.Item<Field>(controlNameOf(item));
}

void copyBinding(Field& copy, const Field& operand)
{
    copy.DataField = operand.DataField;
    copy.SummaryDistinctField = operand.SummaryDistinctField;
    copy.SummaryFunc = operand.SummaryFunc;
    copy.SummaryGroup = operand.SummaryGroup;
    copy.SummaryRunning = operand.SummaryRunning;
    copy.SummaryType = operand.SummaryType;
}

void addHiddenCopy(Section& section, std::string name, const Field& operand)
{
    auto& copy = addControl<Field>(section, std::move(name), {});
    copyBinding(copy, operand);
    copy.Text.clear();
    copy.Visible = false;
}

void bringCopiesAlong(Workspace& workspace, const Placed& field)
{
    const std::string stamp = stampOf(field.control->Name, names::percentPrefix);
    for (const char* role : {names::secondOperandPrefix, names::firstOperandPrefix}) {
        if (const auto copy = findControl(workspace.report(), role + stamp); copy && copy->section != field.section)
            copy->moveTo(*field.section);
    }
}

void add(Workspace& workspace, const std::string&, const Equation& chosen, std::int16_t left, std::int16_t top)
{
    AddPercentField(workspace, chosen.first, chosen.second, left, top);
}

void update(Workspace& workspace, Section& section, const std::string& sFieldName, const Equation& chosen)
{
    const std::string stamp = stampOf(sFieldName, names::percentPrefix);
    copyBinding(*section.Controls.Item<Field>(names::firstOperandPrefix + stamp), operandOf(workspace, chosen.first));
    copyBinding(*section.Controls.Item<Field>(names::secondOperandPrefix + stamp), operandOf(workspace, chosen.second));
    section.Controls.Item(names::percentPrefix + stamp)->Tag = tagOf(chosen.first, chosen.second);
}

} // namespace

constinit const Calculation percentage{
    .entry = "Percentage Field",
    .recognises = [](std::string_view name) { return name.starts_with(names::percentPrefix); },
    .requested = &Drops::bAddPercent,
    .dropSection = &Drops::sPercentSection,
    .moved = bringCopiesAlong,
    .editPrompt = "Would you like to edit the percentage field calculations?",
    .editTitle = "Edit Percentage Field",
    .design = design,
    .offer = offer,
    .nothingToOffer =
        "To calculate a percentage, select the fields from the Fields list and add to this section of the template.",
    .recorded = recorded,
    .add = add,
    .update = update,
};

void AddPercentField(Workspace& workspace, const std::string& sField1, const std::string& sField2,
                     std::int16_t iLeftPos, std::int16_t iTopPos)
{
    Section& section = workspace.section(sectionNameOf(sField1));
    const std::string stamp = getTimeStamp(workspace.report());
    const Field& denominator = operandOf(workspace, sField2);
    addHiddenCopy(section, names::secondOperandPrefix + stamp, denominator);

    auto& field = addControl<Field>(section, names::percentPrefix + stamp);
    field.OutputFormat = "0.00%";
    field.Alignment = reportkit::TextAlignment::Right;
    field.Text = "% Field";
    field.Font.name = denominator.Font.name;
    field.Font.size = denominator.Font.size;
    field.Left = iLeftPos;
    field.Top = iTopPos;
    field.Tag = tagOf(sField1, sField2);

    addHiddenCopy(section, names::firstOperandPrefix + stamp, operandOf(workspace, sField1));
}

void removeOperandCopies(Report& report, const Field& percentField)
{
    const std::string stamp = stampOf(percentField.Name, names::percentPrefix);
    if (const auto numerator = findControl(report, names::firstOperandPrefix + stamp)) {
        numerator->remove();
        numerator->section->Controls.Remove(names::secondOperandPrefix + stamp);
    }
}

} // namespace qpx::reportdesigner
