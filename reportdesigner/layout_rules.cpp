/*
 * Reacts to each change in the designer by putting the layout back into the form that its kind
 * permits. `ARDesigner_LayoutChange` settles a changed print width at once, then refuses new
 * groups where the page fixes the grouping, and last hands the edit to the rules of the kind;
 * kinds other than letter, label and report share the form rules. The rules match an edit by its
 * change and by the name of the control or section, so they depend on the names that the layouts
 * give out. They work directly on the workspace.
 */
#include "reportdesigner/layout_rules.h"

#include "platform/automation/text.h"
#include "reportdesigner/calculated/wizards.h"
#include "reportdesigner/page_layout.h"
#include "reportdesigner/special_fields.h"

namespace qpx::reportdesigner {
namespace {

using reportkit::Change;

/// What the user did, and to what.
struct Edit {
    Change change;
    std::string name;

    bool is(Change kind, std::string_view subject) const { return change == kind && name == subject; }
    bool displaces(std::string_view control) const
    {
        return is(Change::ControlMoved, control) || is(Change::ControlResized, control);
    }
};

/// The field that the edit added, if it added one.
std::optional<Placed> addedField(const Workspace& workspace, const Edit& edit)
{
    // The name is tested before the layout is searched. The cast below then settles it, since
    // another sort of control may have "Field" in its name.
    if (edit.change != Change::ControlAdded || !text::contains(edit.name, "Field"))
        return std::nullopt;
    const auto added = findControl(workspace.report(), edit.name);
    return added && added->control->as<Field>() ? added : std::nullopt;
}

Field& fieldOf(const Placed& placed)
{
    return *placed.control->as<Field>();
}

void fitPrintWidth(Workspace& workspace)
{
    workspace.report().PrintWidth = workspace.printableWidth();
}

void moveToCorner(Control& control)
{
    control.Top = control.Left = 0;
}

void refuseSections(Workspace& workspace, const std::string& headerName, const std::string& message)
{
    workspace.report().Sections.Remove(headerName);
    // These sections come in pairs, so the footer goes with its header. The message waits until
    // both are gone.
    workspace.report().Sections.Remove(footerNameOf(headerName));
    tellUser(message);
}

bool pageForbidsGrouping(const Workspace& workspace)
{
    constexpr int groupingIsFixed = 2;
    try {
        return isCode(workspace.pageScript()->call("checkPage"), groupingIsFixed);
    } catch (const Error& error) {
        // A page without `checkPage`, or no page object at all, is taken as no objection. Any
        // other error goes on to the caller.
        if (error.is(ErrorCode::MemberNotFound) || error.is(ErrorCode::ObjectNotSet))
            return false;
        throw;
    }
}

void guardGrouping(Workspace& workspace, const Edit& edit)
{
    if (pageForbidsGrouping(workspace) && edit.change == Change::SectionAdded &&
        text::contains(edit.name, "GroupHeader")) {
        refuseSections(workspace, edit.name,
                       "This action cannot be performed from this page.  Please return to the Formatting page to add "
                       "or remove grouping.");
    }
}

/// Letters and labels are one Detail section that fills the page.
void keepToOneSection(Workspace& workspace, const Edit& edit, const std::string& kindName)
{
    // The edit has already happened when this runs, so it is undone: the height is set back, and
    // an added section is removed again along with its partner.
    if (edit.is(Change::SectionResized, names::detail))
        workspace.detail().Height = workspace.printableHeight();
    else if (edit.is(Change::SectionAdded, names::reportHeader))
        refuseSections(workspace, edit.name, "You cannot add Report Headers and Footers to " + kindName + ".");
    else if (edit.is(Change::SectionAdded, names::pageHeader))
        refuseSections(workspace, edit.name, "You cannot add Page Headers and Footers to " + kindName + ".");
}

void mergeIntoLetter(Workspace& workspace, const Placed& dropped)
{
    // A field from the toolbox names no column, and its placeholder would fail every run of the letter.
    if (dropped.control->DataField.empty())
        return;
    auto& reLetter = workspace.letterBody();
    // The placeholder goes behind the last character. The column name is read from the dropped
    // field, so that field can be removed only afterwards.
    reLetter.InsertField(dropped.control->DataField, static_cast<std::int32_t>(text::length(reLetter.Text())));
    dropped.remove();
    workspace.mirrorLayout();
    workspace.ARDesigner.Refresh();
}

void refitLetterBody(Workspace& workspace, Change change)
{
    workspace.detail().Height = workspace.printableHeight();
    fitPrintWidth(workspace);
    auto& body = workspace.letterBody();
    moveToCorner(body);
    // A plain move keeps the size of the body; only a resize sets it back to the printable area.
    if (change == Change::ControlResized)
        body.setBounds({0, 0, workspace.printableWidth(), workspace.printableHeight()});
}

void applyLetterRules(Workspace& workspace, const Edit& edit)
{
    if (const auto added = addedField(workspace, edit))
        mergeIntoLetter(workspace, *added);
    else if (edit.displaces(names::letterBody))
        refitLetterBody(workspace, edit.change);
    else
        keepToOneSection(workspace, edit, "Letters");
}

void applyLabelRules(Workspace& workspace, const Edit& edit)
{
    if (const auto added = addedField(workspace, edit))
        keepOnOneLine(fieldOf(*added));
    else
        keepToOneSection(workspace, edit, "Labels");
}

void followMove(Workspace& workspace, const std::string& name)
{
    const Calculation* calculation = calculationOfField(name);
    // The field is looked up only if a calculation owns the name, so `calculation` is never null
    // inside the branch.
    if (const auto field = calculation ? findControl(workspace.report(), name) : std::nullopt)
        calculation->moved(workspace, *field);
}

void applyReportRules(Workspace& workspace, const Edit& edit)
{
    // Moves are settled first, because beyond them only an added field matters to a report.
    if (edit.change == Change::ControlMoved)
        return followMove(workspace, edit.name);
    const auto added = addedField(workspace, edit);
    if (!added)
        return;
    // The binding tells a calculation entry from an ordinary column. The first is passed on to its
    // wizard, the second is just kept on one line.
    if (const Calculation* calculation = calculationOfEntry(added->control->DataField))
        requestWizard(workspace, *calculation, *added);
    else
        keepOnOneLine(fieldOf(*added));
}

void refitBackground(Workspace& workspace)
{
    // The picture stands for the whole sheet, so the page size counts here and not the printable
    // size that letters use.
    workspace.background().setBounds({0, 0, workspace.pageWidth(), workspace.pageHeight()});
    workspace.detail().Height = workspace.pageHeight();
    fitPaperToPage(workspace);
    fitPrintWidth(workspace);
}

void refitDetail(Workspace& workspace)
{
    // Only a claim form has its height forced back to the page. The other kinds that come here
    // keep the height that the user gave the detail section.
    if (workspace.kind() == Kind::ClaimForm) {
        moveToCorner(workspace.background());
        workspace.detail().Height = workspace.pageHeight();
    }
    fitPaperToPage(workspace);
    fitPrintWidth(workspace);
}

void applyFormRules(Workspace& workspace, const Edit& edit)
{
    if (const auto added = addedField(workspace, edit)) {
        // Formatting applies to the field as it was dropped, before a special entry is replaced.
        formatFormField(fieldOf(*added), workspace.kind());
        replaceSpecialEntry(workspace, *added);
    } else if (edit.displaces(names::background)) {
        refitBackground(workspace);
    } else if (edit.is(Change::SectionResized, names::detail)) {
        refitDetail(workspace);
    }
}

} // namespace

void ARDesigner_LayoutChange(Workspace& workspace, const std::shared_ptr<reportkit::Element>& changed, Change change)
{
    // Returns before `changed` is read, so a new print width needs no element.
    if (change == Change::PrintWidthChanged)
        return fitPrintWidth(workspace);

    // The edit holds its own copy of the name, so the kind's rules can still use it after
    // `guardGrouping` has removed the section.
    const Edit edit{change, changed->Name};
    guardGrouping(workspace, edit);
    switch (workspace.kind()) {
    case Kind::Letter: return applyLetterRules(workspace, edit);
    case Kind::Label: return applyLabelRules(workspace, edit);
    case Kind::Report: return applyReportRules(workspace, edit);
    default: return applyFormRules(workspace, edit);
    }
}

} // namespace qpx::reportdesigner
