/*
 * Turns special entries of the field list, once dropped, into real fields, and gives form fields
 * their look. A signature is settled at once, but a rule takes two steps: openRuleBuilder stores
 * the place of the drop and calls the page, and addRuleField later reads that place to add the
 * field.
 */
#include "reportdesigner/special_fields.h"

#include "platform/automation/text.h"
#include "platform/forms/dialogs.h"

namespace qpx::reportdesigner {
namespace {

constexpr auto authorEntry = "Author: Digitized Signature";

forms::Font fontOf(Kind kind)
{
    switch (kind) {
    case Kind::ClaimForm: return {.name = "Courier New", .size = 12, .bold = true};
    case Kind::Letterhead: return {"Arial", 10};
    default: return {"Arial Narrow", 8};
    }
}

void openRuleBuilder(Workspace& workspace, const Placed& dropped)
{
    // Position and section are stored before the entry goes and the page is called, because
    // addRuleField gets no place among its arguments.
    workspace.drops.notePosition(*dropped.control);
    workspace.drops.sRuleSection = dropped.section->Name;
    dropped.remove();
    workspace.pageScript()->call("ShowRuleBuilder");
}

bool isSignatureEntry(const std::string& entry)
{
    return entry.starts_with("Prescriber: Signature") || entry.starts_with("Delegate: Signature") ||
           entry == authorEntry;
}

void addSignatureField(Workspace& workspace, const Placed& dropped)
{
    // Taken out first, so the entry is gone even if the signature turns out to be a duplicate. The
    // lines below still read the control, so it must outlive its removal.
    dropped.remove();
    const std::string& entry = dropped.control->DataField;
    const bool isAuthor = entry == authorEntry;
    // "Prescriber: Signature" becomes "PrescriberSignature"; the author's entry has a fixed name
    // instead.
    const std::string name =
        isAuthor ? names::authorSignature : text::replaceAll(text::replaceAll(entry, " ", ""), ":", "");

    // As in the viewer, the author's signature alone is found in any letter case.
    const Report& report = workspace.report();
    if (isAuthor ? report.Sections.findControl(name) != nullptr : findControl(report, name).has_value())
        return forms::showMessage("This template already contains the selected signature field.", "Signature");

    workspace.drops.notePosition(*dropped.control);
    addSignature(*dropped.section, name, {dropped.control->Left, dropped.control->Top});
}

} // namespace

void formatFormField(Field& field, Kind kind)
{
    keepOnOneLine(field);
    field.Font = fontOf(kind);
}

void replaceSpecialEntry(Workspace& workspace, const Placed& dropped)
{
    if (dropped.control->DataField == "Rule Field")
        openRuleBuilder(workspace, dropped);
    else if (isSignatureEntry(dropped.control->DataField))
        addSignatureField(workspace, dropped);
}

Variant addRuleField(Workspace& workspace, const Variant& iRuleID, const Variant& sRuleName, const Variant& sRuleType)
{
    // Converted before the field is added, so a failing conversion leaves no half-made field
    // behind. Rule 12 of type X gets the tag "12;X".
    const std::string rule = toString(sRuleName);
    const std::string tag = toStringOrEmpty(iRuleID) + ";" + toStringOrEmpty(sRuleType);
    auto& field = addControl<Field>(workspace.section(workspace.drops.sRuleSection),
                                    names::rulePrefix + getTimeStamp(workspace.report()));
    field.setBounds({workspace.drops.vDropLeft, workspace.drops.vDropTop, field.Width, 270});
    field.DataField = field.Text = rule;
    field.Tag = tag;
    // A letterhead's rules get the small print of the other forms.
    formatFormField(field, workspace.kind() == Kind::ClaimForm ? Kind::ClaimForm : Kind::Other);
    return {};
}

} // namespace qpx::reportdesigner
