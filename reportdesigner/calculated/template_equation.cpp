#include "reportdesigner/calculated/template_equation.h"

#include "platform/automation/text.h"
#include "reportdesigner/calculated/operands.h"

namespace qpx::reportdesigner {
namespace {

constexpr EquationWizard wizard{
    "frmTemplateEquationWizard", {"Label8", "Label6", "Label7"}, "Accept selection and close window.", 1200};

std::string stampOfEquation(std::string_view name)
{
    return stampOf(name, names::templateEquationPrefix);
}

std::string markOf(const char* role, const std::string& stamp)
{
    return '|' + (role + stamp);
}

void cutMarks(Control& operand, const std::string& stamp)
{
    for (const char* role : {names::secondOperandPrefix, names::firstOperandPrefix}) {
        const std::string mark = markOf(role, stamp);
        if (const auto position = operand.Tag.find(mark); position != std::string::npos)
            operand.Tag.erase(position, mark.size());
    }
}

/// Gives the equation that has this stamp its formula, and marks its operands.
void link(Section& section, const std::string& stamp, const Equation& chosen)
{
    const Equation formula{controlNameOf(chosen.first), chosen.operation, controlNameOf(chosen.second)};
    section.Controls.Item(names::templateEquationPrefix + stamp)->Tag = formula.text();
    section.Controls.Item(formula.first)->Tag += markOf(names::firstOperandPrefix, stamp);
    section.Controls.Item(formula.second)->Tag += markOf(names::secondOperandPrefix, stamp);
}

bool hasMarkedOperands(const Report& report, const Control& equation)
{
    return std::ranges::any_of(allControls(report), [&](const Placed& placed) {
        return text::contains(placed.control->Tag, markOf(names::firstOperandPrefix, stampOfEquation(equation.Name)));
    });
}

Offer offer(const Workspace& workspace, const std::string& sSection)
{
    std::vector<std::string> items;
    for (const Placed& operand : operandFields(workspace)) {
        // The formula holds the operands' names in brackets, which cannot hold brackets themselves.
        if (operand.section->Name == sSection && operand.control->Name.find_first_of("[]") == std::string::npos)
            items.push_back(operandItem(operand));
    }
    return {items, items};
}

void add(Workspace& workspace, const std::string& sSection, const Equation& chosen, std::int16_t left, std::int16_t top)
{
    Section& section = workspace.section(sSection);
    const std::string stamp = getTimeStamp(workspace.report());
    addResultField(section, names::templateEquationPrefix + stamp, templateEquation.entry, {left, top});
    link(section, stamp, chosen);
}

/// The marks are cut from every section, since an equation moved since its last edit left its operands behind.
void update(Workspace& workspace, Section& section, const std::string& sFieldName, const Equation& chosen)
{
    const std::string stamp = stampOfEquation(sFieldName);
    for (const Placed& placed : allControls(workspace.report()))
        cutMarks(*placed.control, stamp);
    link(section, stamp, chosen);
}

} // namespace

constinit const Calculation templateEquation{
    .entry = "Template Equation Field",
    .recognises = [](std::string_view name) { return name.starts_with(names::templateEquationStem); },
    .requested = &Drops::bAddTemplateEquation,
    .editPrompt = "Would you like to edit the template equation field?",
    .editTitle = "Edit Template Equation Field",
    .design = [] { return wizard.design(); },
    .offer = offer,
    .nothingToOffer = "To create a template equation, select the fields from the Fields list and add to this section "
                      "of the template.",
    .recorded = [](const Control& field) { return Equation::parse(field.Tag); },
    .operandOf = controlNameOf,
    .add = add,
    .update = update,
};

void AddTemplateEquationField(Workspace& workspace, const std::string& sSection, const std::string& sField1,
                              const std::string& sField2, std::int16_t iLeftPos, std::int16_t iTopPos,
                              const std::string& Operator)
{
    add(workspace, sSection, {sField1, operatorOf(Operator), sField2}, iLeftPos, iTopPos);
}

bool isMarkedAsOperand(const Field& field)
{
    return text::contains(field.Tag, names::firstOperandPrefix) ||
           text::contains(field.Tag, names::secondOperandPrefix);
}

std::vector<std::string> equationsUsing(const Report& report, const Field& operand)
{
    std::vector<std::string> equations;
    for (const auto& [section, control] : allControls(report)) {
        if (control->Name.starts_with(names::templateEquationPrefix) &&
            text::contains(operand.Tag, stampOfEquation(control->Name)))
            equations.push_back(control->Name);
    }
    return equations;
}

void releaseOperands(Report& report, const Field& equation)
{
    for (const Placed& placed : allControls(report))
        cutMarks(*placed.control, stampOfEquation(equation.Name));
}

void checkOperands(const Report& report)
{
    for (const auto& [section, equation] : allControls(report)) {
        if (!templateEquation.recognises(equation->Name) || !hasMarkedOperands(report, *equation))
            continue;
        const Equation formula = Equation::parse(equation->Tag);
        for (const std::string& operand : {formula.first, formula.second}) {
            if (!section->Controls.find(operand)) {
                throw Error(ErrorCode::InvalidCall, "The equation field " + equation->Name + " uses " + operand +
                                                        ", which is not in its section " + section->Name + ".");
            }
        }
    }
}

} // namespace qpx::reportdesigner
