#include "reportdesigner/calculated/dataset_equation.h"

#include "platform/xml/document.h"
#include "reportdesigner/calculated/operands.h"
#include "reportdesigner/lookups.h"

#include <set>

namespace qpx::reportdesigner {
namespace {

constexpr EquationWizard wizard{"frmCalculationWizard", {"Label1", "Label3", "Label2"}, acceptToolTip};

/// The columns that make no sense in arithmetic, such as identifiers. A description that cannot be read marks none.
std::set<std::string> nonSumColumns(const Workspace& workspace)
{
    const auto description = xml::Document::parse(toStringOrEmpty(loadViewColumns(workspace)));
    std::set<std::string> columns;
    for (const auto& column : description->selectElements("/*/column[@NonSum=1]"))
        columns.insert(column->attribute("column").value_or(""));
    return columns;
}

Offer offer(const Workspace& workspace, const std::string&)
{
    const auto nonSum = nonSumColumns(workspace);
    auto columns = numericColumns(workspace);
    // A name that has brackets of its own could not be read back from the equation.
    std::erase_if(columns, [&](const std::string& name) {
        return nonSum.contains(name) || name.find_first_of("[]") != name.npos;
    });
    return {columns, columns};
}

/// The Tag keeps a copy, because the exported script empties the DataField of a division.
void assignEquation(Control& field, const Equation& equation)
{
    field.DataField = field.Tag = "= " + equation.text();
}

/// The exported script of a division looks for the field in Detail and nowhere else, so a division goes back there.
/// The kit computes the other operations from the DataField in any section, and they move as any field does.
void keepDivisionInDetail(Workspace& workspace, const Placed& field)
{
    if (datasetEquation.fitsIn(*field.section) || Equation::parse(field.control->Tag).operation != "/")
        return;
    field.moveTo(workspace.detail());
    field.control->Top = 0;
}

void add(Workspace& workspace, const std::string& sSection, const Equation& chosen, std::int16_t left, std::int16_t top)
{
    const std::string name = names::calcPrefix + getTimeStamp(workspace.report());
    assignEquation(addResultField(workspace.section(sSection), name, datasetEquation.entry, {left, top}), chosen);
}

void update(Workspace&, Section& section, const std::string& sFieldName, const Equation& chosen)
{
    assignEquation(*section.Controls.Item(names::calcPrefix + stampOf(sFieldName, names::calcPrefix)), chosen);
}

} // namespace

constinit const Calculation datasetEquation{
    .entry = "Dataset Equation Field",
    .recognises = [](std::string_view name) { return name.starts_with(names::calcPrefix); },
    .fitsIn = [](const Section& section) { return section.Name == names::detail; },
    .misplaced = "This field can only be added to the Detail section.",
    .requested = &Drops::bAddCalc,
    .moved = keepDivisionInDetail,
    .editPrompt = "Would you like to edit the equation field?",
    .editTitle = "Edit Equation Field",
    .design = [] { return wizard.design(); },
    .offer = offer,
    .nothingToOffer = "This dataset does not contain numeric fields that can be included in an equation.",
    .remembersOperator = true,
    .recorded = [](const Control& field) { return Equation::parse(field.Tag); },
    .add = add,
    .update = update,
};

void AddCalcField(Workspace& workspace, const std::string& sSection, const std::string& sField1,
                  const std::string& sField2, std::int16_t iLeftPos, std::int16_t iTopPos, const std::string& Operator)
{
    add(workspace, sSection, {sField1, operatorOf(Operator), sField2}, iLeftPos, iTopPos);
}

} // namespace qpx::reportdesigner
