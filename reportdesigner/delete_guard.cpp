/*
 * Decides, before an element is deleted, whether the deletion may go on. Sections and controls are
 * judged separately, and each judge returns a Verdict after telling the user the reason, where
 * there is one to tell. Judging a field can also change the report: allowing a calculated field to
 * go first clears what it left on or beside its operands.
 */
#include "reportdesigner/delete_guard.h"

#include "platform/forms/dialogs.h"
#include "reportdesigner/calculated/percentage.h"
#include "reportdesigner/calculated/template_equation.h"
#include "reportdesigner/page_header.h"

namespace qpx::reportdesigner {
namespace {

enum class Verdict { Allow, Refuse };

// Returns the verdict so that a judge can report and refuse in one return statement; forbid does
// the same with a critical message box.
Verdict refuse(const std::string& reason)
{
    tellUser(reason);
    return Verdict::Refuse;
}

Verdict forbid(const std::string& reason)
{
    forms::showMessage(reason, "Cannot Remove Control", forms::Icon::Critical);
    return Verdict::Refuse;
}

Verdict forbidForLetterheads()
{
    return forbid("This control is required for Correspondence Letterheads and may not be deleted.");
}

Verdict judgeSection(const Workspace& workspace, const Section& section)
{
    // Groups are refused for every kind of template, the page header and footer only for reports.
    if (section.Type == SectionType::GroupHeader || section.Type == SectionType::GroupFooter)
        return refuse("You are not allowed to delete groups.  Please go to the Formatting page to modify your groups.");
    if (workspace.kind() == Kind::Report && (section.Name == names::pageHeader || section.Name == names::pageFooter))
        return forbid("You are not allowed to delete the page header or footer on a report.");
    return Verdict::Allow;
}

Verdict judgeRequiredColumn(const Report& report, const std::string& column)
{
    // The field to be deleted is still in the report and is counted too, so a count of 1 means
    // that it is the last one. With two fields on the column, the first may go and the second is
    // refused.
    const auto bound = std::ranges::count_if(allControls(report), [&](const Placed& placed) {
        return placed.control->as<Field>() && placed.control->DataField == column;
    });
    return bound == 1 ? forbidForLetterheads() : Verdict::Allow;
}

Verdict refuseOperand(const Report& report, const Field& operand)
{
    std::string reason = "The field you have selected to delete is used in one or more equation fields.  By deleting "
                         "this field, the following equation fields will no longer calculate correctly.  Please remove "
                         "this field from all equations prior to deleting.\r\n";
    // Lists each equation on its own line, so the user knows which ones to remove first.
    for (const std::string& equation : equationsUsing(report, operand))
        reason += equation + "\r\n";
    return refuse(reason);
}

Verdict judgeField(Report& report, const Field& field)
{
    const std::string& column = field.DataField;
    if (column == names::recipientColumn || column == names::enclosuresColumn || column == names::carbonCopyColumn)
        return judgeRequiredColumn(report, column);

    // The calculated kinds are tested before the operand mark. Once releaseOperands has cut an
    // equation's marks, an operand that no other equation uses can be deleted as well.
    if (percentage.recognises(field.Name))
        removeOperandCopies(report, field);
    else if (templateEquation.recognises(field.Name))
        releaseOperands(report, field);
    else if (isMarkedAsOperand(field))
        return refuseOperand(report, field);
    return belongsToFormatting(field) ? Verdict::Refuse : Verdict::Allow;
}

Verdict judgeControl(Workspace& workspace, const Control& control)
{
    if (control.as<reportkit::DataControl>())
        return forbid("You are not allowed to delete the data control.");
    // A RichEdit is refused in every kind of template, but the message appears only for a
    // letterhead; elsewhere the deletion just does not happen.
    if (control.as<reportkit::RichEdit>())
        return workspace.kind() == Kind::Letterhead ? forbidForLetterheads() : Verdict::Refuse;
    if (const auto* field = control.as<Field>())
        return judgeField(workspace.report(), *field);
    return belongsToFormatting(control) ? Verdict::Refuse : Verdict::Allow;
}

} // namespace

void ARDesigner_BeforeDelete(Workspace& workspace, const std::shared_ptr<reportkit::Element>& element,
                             reportkit::Deletion kind, bool& cancel)
{
    // The kind of deletion decides the cast, so it must agree with the element that is passed.
    const Verdict verdict = kind == reportkit::Deletion::Section ? judgeSection(workspace, *objectAs<Section>(element))
                                                                 : judgeControl(workspace, *objectAs<Control>(element));
    // Only ever sets cancel, so a refusal that the caller passes in stands.
    if (verdict == Verdict::Refuse)
        cancel = true;
}

} // namespace qpx::reportdesigner
