#include "reportdesigner/calculated/operands.h"

#include "platform/automation/text.h"
#include "reportdesigner/calculated/percentage.h"
#include "reportdesigner/calculated/wizards.h"

namespace qpx::reportdesigner {
namespace {

bool isNumeric(const data::Column& column)
{
    using enum data::FieldType;
    return column.type == Integer || column.type == Double || column.type == Currency || column.type == Decimal;
}

bool isOperand(const Field& field, const data::Recordset& view)
{
    using enum reportkit::SummaryFunction;
    if (!field.Visible || field.DataField.empty() || field.DataField.starts_with('=') ||
        field.DataField == percentage.entry)
        return false;
    const auto column = view.findColumn(field.DataField);
    return column &&
           (isNumeric(view.columns()[*column]) || field.SummaryFunc == Count || field.SummaryFunc == DistinctCount);
}

} // namespace

std::vector<std::string> numericColumns(const Workspace& workspace)
{
    std::vector<std::string> columns;
    for (const data::Column& column : required(workspace.rsData).columns()) {
        if (isNumeric(column) && !calculationOfEntry(column.name))
            columns.push_back(column.name);
    }
    return columns;
}

std::vector<Placed> operandFields(const Workspace& workspace)
{
    auto controls = allControls(workspace.report());
    std::erase_if(controls, [&](const Placed& placed) {
        const auto* field = placed.control->as<Field>();
        // An item gives its control's name back after its last "(", so a name that holds one is not offered.
        return !field || !isOperand(*field, required(workspace.rsData)) || text::contains(field->Name, "(");
    });
    return controls;
}

std::string operandItem(const Placed& operand)
{
    return operand.section->Name + " - " + operand.control->DataField + " (" + operand.control->Name + ")";
}

/// A section that the user has renamed may hold blanks in its name, but the name ends where the item's " - " begins.
std::string sectionNameOf(std::string_view item)
{
    const auto dash = item.find(" - ");
    return std::string(item.substr(0, dash != item.npos ? dash : item.find(' ')));
}

std::string controlNameOf(std::string_view item)
{
    const auto name = item.substr(item.rfind('(') + 1);
    return std::string(name.substr(0, name.size() - 1));
}

Field& addResultField(Section& section, std::string name, std::string text, forms::Point place)
{
    auto& field = addControl<Field>(section, std::move(name));
    field.Text = std::move(text);
    field.Left = place.x;
    field.Top = place.y;
    field.OutputFormat = "#,##0.00";
    keepOnOneLine(field);
    return field;
}

} // namespace qpx::reportdesigner
