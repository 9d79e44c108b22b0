/*
 * Writes the Basic text of report scripts: calculationScript makes an OnBeforePrint routine for a
 * section, mergeScript an OnFormat routine for a letter. They walk the controls or the merge
 * fields, and a helper for each kind returns the finished lines, or an empty string for an
 * equation that needs none. Control and column names pass through `literal`, for controls by way
 * of controlIn.
 */
#include "reportdesigner/scripts.h"

#include "platform/automation/text.h"
#include "reportdesigner/calculated/equation.h"
#include "reportdesigner/merge_fields.h"
#include "reportdesigner/names.h"

// The odd blanks and the changing letter case below are those of the templates that are already stored.

namespace qpx::reportdesigner {
namespace {

std::string lines(std::initializer_list<std::string> texts)
{
    std::string script;
    for (const std::string& line : texts)
        script += line + "\r\n";
    return script;
}

std::string literal(std::string_view name)
{
    if (name.find_first_of("\r\n") != name.npos)
        throw Error(ErrorCode::InvalidCall);
    // The name a"b comes out as "a""b", with the outer quotes included.
    return '"' + text::replaceAll(name, "\"", "\"\"") + '"';
}

std::string controlIn(std::string_view section, std::string_view name)
{
    return "rpt.sections(" + literal(section) + ").controls(" + literal(name) + ")";
}

std::string detailControl(std::string_view name)
{
    return controlIn("detail", name);
}

std::string valueOf(const Section& section, std::string_view name)
{
    return controlIn(section.Name, name) + ".datavalue";
}

std::string percentageLines(const Section& section, const Control& field)
{
    // The operands are found by name: the stamp from the field's own name is joined to each
    // operand prefix, and both are looked up in the same section.
    const std::string stamp = stampOf(field.Name, names::percentPrefix);
    const std::string result = valueOf(section, field.Name);
    const std::string numerator = valueOf(section, names::firstOperandPrefix + stamp);
    const std::string denominator = valueOf(section, names::secondOperandPrefix + stamp);
    return lines({
        "if " + denominator + " = 0 then",
        result + " = 0",
        "else",
        result + " = " + numerator + "  / " + denominator + " ",
        "end if",
    });
}

/// The kit computes a dataset equation from its DataField. Only a division is taken over, to guard against zero.
std::string datasetEquationLines(const Section& section, const Control& field)
{
    const Equation equation = Equation::parse(field.Tag);
    if (equation.operation != "/")
        return {};
    const auto column = [](const std::string& name) {
        return detailControl(names::dataControl) + ".Recordset.Fields(" + literal(name) + ")";
    };
    const std::string result = valueOf(section, field.Name);
    // The datafield is emptied first, since the value now comes from the assignment. The operands
    // are read from the recordset's columns, not from controls.
    return lines({
        detailControl(field.Name) + ".datafield = \"\"",
        "if " + column(equation.second) + " = 0 then",
        result + " = 0",
        "else",
        result + " = " + column(equation.first) + " / " + column(equation.second),
        "end if",
    });
}

std::string templateEquationLines(const Section& section, const Control& field)
{
    // The binding follows the declaration order of Equation's members, so reordering them would
    // break this line.
    const auto [first, operation, second] = Equation::parse(field.Tag);
    // The operation goes into the script bare, not as a literal, so just these four pass. With
    // another one the field gets no lines.
    if (operation != "+" && operation != "-" && operation != "*" && operation != "/")
        return {};
    const std::string result = valueOf(section, field.Name);
    const std::string assignment =
        result + " = " + valueOf(section, first) + " " + operation + " " + valueOf(section, second) + " ";
    if (operation != "/")
        return lines({assignment});
    // A zero divisor gives the result 0 instead of a division error when the script runs.
    return lines({
        "if " + valueOf(section, second) + " = 0 then",
        result + " = 0 ",
        " else",
        assignment,
        "end if",
    });
}

std::string mergeLines(const std::string& field)
{
    // Ends in a comma, ready for the replacement value that each branch appends.
    const std::string replace = detailControl(names::letterBody) + ".replacefield  " + literal(field) + ", ";
    if (isDateMergeField(field))
        return lines({replace + "date() "});
    const std::string column = detailControl(names::dataControl) + ".recordset.Fields(" + literal(field) + ")";
    // A null column is replaced by empty text. A date field has returned above and does not touch
    // the recordset.
    return lines({
        "if isnull( " + column + ") then",
        replace + "\"\"",
        "else ",
        replace + column,
        "end if ",
    });
}

} // namespace

std::string calculationScript(const Section& section)
{
    // The routine is written even if no control matches, and then has an empty body.
    std::string script = lines({"sub OnBeforePrint"});
    for (const auto& control : section.Controls) {
        if (control->Name.starts_with(names::percentPrefix))
            script += percentageLines(section, *control);
        else if (control->Name.starts_with(names::calcPrefix))
            script += datasetEquationLines(section, *control);
        else if (control->Name.starts_with(names::templateEquationStem))
            script += templateEquationLines(section, *control);
    }
    // No line break follows the last line here, whereas mergeScript ends with one.
    return script + "end sub";
}

std::string mergeScript(std::string_view letterText)
{
    std::string script = lines({"sub OnFormat"});
    for (const std::string& field : getMergeFields(letterText))
        script += mergeLines(field);
    return script + lines({"end sub"});
}

} // namespace qpx::reportdesigner
