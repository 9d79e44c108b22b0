#include "reportdesigner/start_up.h"

#include "platform/forms/dialogs.h"
#include "reportdesigner/layouts.h"
#include "reportdesigner/lookups.h"

namespace qpx::reportdesigner {
namespace {

using reportkit::DataControl;

class Hourglass {
public:
    explicit Hourglass(forms::Control& control) : control_(control)
    {
        control_.setMousePointer(forms::Pointer::Hourglass);
    }
    ~Hourglass() { control_.setMousePointer(forms::Pointer::Default); }

private:
    forms::Control& control_;
};

/// A layout does not keep its recordset, from which the surface fills its field list.
void bindData(Workspace& workspace)
{
    workspace.detail().Controls.Item<DataControl>(names::dataControl)->setRecordset(workspace.rsData);
    workspace.ARDesigner.Refresh();
}

void openSaved(Workspace& workspace, std::string& UserID)
{
    const auto record = loadTemplateRecord(workspace, UserID);
    if (record->RecordCount() < 1) {
        forms::showMessage("Template " + toString(workspace.templateID) + " was not found in the Database.",
                           "Template Load Error");
        return;
    }
    const auto layout = std::make_shared<Report>();
    layout->LoadLayout(record->value("template"));
    workspace.rptLayout = layout;
    workspace.ARDesigner.loadFrom(*layout);
    bindData(workspace);
}

void openNew(Workspace& workspace)
{
    workspace.bNewTemplate = true;
    if (const auto layout = newLayout(workspace))
        workspace.rptLayout = layout;
    workspace.ARDesigner.loadFrom(required(workspace.rptLayout));

    // The layout of an earlier template, which a kind without its own falls back on, may have the control already.
    if (!workspace.detail().Controls.find(names::dataControl))
        addControl<DataControl>(workspace.detail(), names::dataControl);
    bindData(workspace);
}

void measurePage(Workspace& workspace)
{
    constexpr double inch = forms::twipsPerInch;
    const Report& report = workspace.report();
    const auto& page = report.PageSettings;
    workspace.vPageWidth = (page.LeftMargin + page.RightMargin + report.PrintWidth) / inch;
    // A form gives its paper this height whenever the user refits it. Its Detail is no measure of the sheet: a
    // letterhead's is only the body, and the user may have shortened another's, so the next refit would cut the paper.
    const bool isForm = workspace.kind() > Kind::Letter;
    workspace.vPageHeight = isForm ? report.sheet().size.height / inch
                                   : (workspace.detail().Height + page.TopMargin + page.BottomMargin) / inch;
}

} // namespace

void initDesigner(Workspace& workspace, std::int16_t templateID, const std::string& reportTypeCode,
                  const std::string& viewName, std::string& UserID)
{
    workspace.viewName = viewName;
    workspace.templateID = templateID;
    workspace.reportTypeCode = reportTypeCode;
    workspace.sUserID = UserID;
    setBooleanValues(workspace);
    setDesignerToolbars(workspace);

    const Hourglass hourglass(workspace);
    workspace.rsData = loadFieldList(workspace, FieldListUse::Design);
    if (templateID != 0)
        openSaved(workspace, UserID);
    else
        openNew(workspace);
    measurePage(workspace);
}

void setBooleanValues(Workspace& workspace)
{
    Drops& drops = workspace.drops;
    drops.bAddPercent = drops.bAddCalc = drops.bAddTemplateEquation = drops.bAddSubtotal = false;
    workspace.bIsFromFormat = false;
    workspace.bNewTemplate = false;
}

void setDesignerToolbars(Workspace& workspace)
{
    auto& surface = workspace.ARDesigner;
    surface.setShownToolbars(reportkit::toolbar::all);
    surface.setEnabledToolbars(reportkit::toolbar::all);
    surface.setShowGrid(workspace.kind() != Kind::Letter);
    surface.setSnapToGrid(workspace.kind() != Kind::Letter);
}

void LoadImage(Workspace& workspace)
{
    workspace.background().Picture = forms::Picture::load(R"(c:\temp\tempImage.jpg)");
}

void ARDesigner_FileAction(Workspace& workspace, reportkit::Command command)
{
    if (command == reportkit::Command::Save) {
        tellUser("This feature is not supported at this time.  Please save from the filter page.");
    } else if (command == reportkit::Command::Open) {
        tellUser("This feature is not supported at this time.");
        initDesigner(workspace, workspace.templateID, workspace.reportTypeCode, workspace.viewName, workspace.sUserID);
    }
}

} // namespace qpx::reportdesigner
