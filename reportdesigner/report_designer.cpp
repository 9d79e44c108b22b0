/*
 * Wires the design surface and a timer to their handlers, and publishes the functions of the other
 * topics by name. The constructor binds each handler to this object as a Workspace, and `type`
 * builds one description that maps names to functions, closures and Workspace members. Free
 * functions that take the workspace first are listed directly; the three small factories bring
 * those with a further fixed argument into the same form.
 */
#include "reportdesigner/report_designer.h"

#include "platform/automation/describe.h"
#include "reportdesigner/calculated/dataset_equation.h"
#include "reportdesigner/calculated/percentage.h"
#include "reportdesigner/calculated/template_equation.h"
#include "reportdesigner/calculated/totals.h"
#include "reportdesigner/calculated/wizards.h"
#include "reportdesigner/delete_guard.h"
#include "reportdesigner/exports.h"
#include "reportdesigner/grouping.h"
#include "reportdesigner/layout_rules.h"
#include "reportdesigner/page_header.h"
#include "reportdesigner/page_layout.h"
#include "reportdesigner/special_fields.h"
#include "reportdesigner/start_up.h"

namespace qpx::reportdesigner {
namespace {

// Fixes the item, so that one editHeaderItem serves three published methods. The item is captured
// by value because the closure outlives this call.
auto editorOf(HeaderItem item)
{
    return [item](Workspace& workspace, const std::string& mode) { editHeaderItem(workspace, item, mode); };
}

// Leaves the workspace as the only parameter, so getPageControl, getDateControl and getTimeControl
// need no arguments from the caller.
auto finderOf(HeaderItem item)
{
    return [item](Workspace& workspace) { return headerItemControl(workspace, item); };
}

// The calculation is captured by reference, and the closure goes into a static description. It
// must therefore be an object that lasts as long as that description, not a temporary or a local
// one.
auto updaterOf(const Calculation& calculation)
{
    return [&calculation](Workspace& workspace, const std::string& sSection, const std::string& sFieldName) {
        updateFromWizard(workspace, calculation, sSection, sFieldName);
    };
}

} // namespace

// The Workspace base is complete before the timer member is built with a reference to this object.
// On destruction the timer goes first, ahead of the workspace that its handler refers to.
ReportDesigner::ReportDesigner() : tmrWizard(*this, system::Milliseconds(1000))
{
    // bind_front stores a copy of what it is given, so the wrapper is needed for the handlers to
    // reach this object itself. It also ties them to its address: the object must stay in place
    // while they are connected.
    const auto workspace = std::ref<Workspace>(*this);
    // Each handler gets the workspace first and the notification's own arguments after it.
    ARDesigner.LayoutChange.connect(std::bind_front(ARDesigner_LayoutChange, workspace));
    ARDesigner.BeforeDelete.connect(std::bind_front(ARDesigner_BeforeDelete, workspace));
    ARDesigner.FileAction.connect(std::bind_front(ARDesigner_FileAction, workspace));
    ARDesigner.SelectionChange.connect(std::bind_front(ARDesigner_SelectionChange, workspace));
    tmrWizard.Tick.connect(std::bind_front(tmrWizard_Timer, workspace));
}

const TypeInfo& ReportDesigner::type() const
{
    // Shared by AddCalcField and AddTemplateEquationField, so a change here alters both. The
    // section and the two fields are marked as by reference, the positions and the operator are
    // not.
    const ParameterNames equation{byRef("sSection"), byRef("sField1"), byRef("sField2"),
                                  "iLeftPos",        "iTopPos",        "Operator"};
    const ParameterNames total{byRef("sSection"), byRef("sField"), "iLeftPos", "iTopPos"};
    // Shared by the five update methods, whose closures from updaterOf all take a section and a
    // field name.
    const ParameterNames update{"sSection", "sFieldName"};

    // Built on the first call and shared by all instances; later calls return the same object. A
    // name list follows the function's parameters in order, without the leading workspace:
    // setMargins takes four values after it and has four names. A new parameter in a published
    // function needs its name at the same place here.
    static const auto info =
        describe<ReportDesigner>("QPXReportDesigner.ReportDesigner", "{106E84A4-38A1-4006-856A-8FE166116F52}")
            .method("initDesigner", &initDesigner,
                    {byRef("templateID"), byRef("reportTypeCode"), byRef("viewName"), "UserID"})
            .method("setBooleanValues", &setBooleanValues)
            .method("setDesignerToolbars", &setDesignerToolbars)
            .method("exportTemplate", &exportTemplate)
            .method("exportFieldsXML", &exportFieldsXML)
            .method("saveFormattingOptions", &saveFormattingOptions,
                    {"rptTitle", "titleReplace", "bIncludePageNumber", "bIncludeDate", "bIncludeTime", "iTopMargin",
                     "iBottomMargin", "iLeftMargin", "iRightMargin", "iSelectedPageWidth", "iSelectedPageHeight",
                     "iOrientation", "groupXMLStr"})
            .method("addReportTitle", &addReportTitle, {"rptTitle", "titleReplace"})
            .method("getTitle", &getTitle)
            .method("getTitleControls", &getTitleControls)
            .method("getMargins", &getMargins)
            .method("getPrinterSetup", &getPrinterSetup)
            .method("setMargins", &setMargins, {"iTopMargin", "iBottomMargin", "iLeftMargin", "iRightMargin"})
            .method("setPrinterOptions", &setPrinterOptions, {"iOrientation"})
            .method("resetSize", &resetSize)
            .method("removeControls", &removeControls, {"section", "arrControls"})
            .method("editPageNumber", editorOf(HeaderItem::PageNumber), {"mode"})
            .method("editDate", editorOf(HeaderItem::Date), {"mode"})
            .method("editTime", editorOf(HeaderItem::Time), {"mode"})
            .method("setPageHeaderOptions", &setPageHeaderOptions,
                    {"bIncludePageNumber", "bIncludeDate", "bIncludeTime"})
            .method("setGroupBys", &setGroupBys, {"groupXMLStr"})
            .method("removeGroup", &removeGroup, {"iGroupIndex"})
            .method("addGroup", &addGroup, {"sNameField", "sIDField", "index"})
            .method("setGroupName", &setGroupName, {"index", "sHeaderName"})
            .method("getGroups", &getGroups)
            .method("updateGroup", &updateGroup, {"iGroupIndex", "sDataField"})
            .method("getPageControl", finderOf(HeaderItem::PageNumber))
            .method("getDateControl", finderOf(HeaderItem::Date))
            .method("getTimeControl", finderOf(HeaderItem::Time))
            .method("checkExtraSpace", &checkExtraSpace)
            .method("AddPercentField", &AddPercentField, {byRef("sField1"), byRef("sField2"), "iLeftPos", "iTopPos"})
            .method("UpdatePercentField", updaterOf(percentage), update)
            .method("AddCalcField", &AddCalcField, equation)
            .method("UpdateCalcField", updaterOf(datasetEquation), update)
            .method("AddTemplateEquationField", &AddTemplateEquationField, equation)
            .method("UpdateTemplateEquationField", updaterOf(templateEquation), update)
            .method("AddSubtotalField", &AddSubtotalField, total)
            .method("UpdateSubtotalField", updaterOf(subtotal), update)
            .method("AddGrandTotalField", &AddGrandTotalField, total)
            .method("UpdateGrandTotalField", updaterOf(grandTotal), update)
            .method("addRuleField", &addRuleField, {byRef("iRuleID"), byRef("sRuleName"), byRef("sRuleType")})
            .let("XMLExecObject", &Workspace::XMLExecObject)
            .get("XMLExecObject", &Workspace::XMLExecObject)
            .let("templateID", &Workspace::templateID)
            .get("templateID", &Workspace::templateID)
            .let("bIsFromFormat", &Workspace::bIsFromFormat)
            .get("bIsFromFormat", &Workspace::bIsFromFormat)
            .let("UserID", &Workspace::UserID)
            .get("UserID", &Workspace::UserID)
            .property("reportTypeCode", &Workspace::reportTypeCode)
            .property("viewName", &Workspace::viewName)
            .method("LoadImage", &LoadImage);
    return info;
}

} // namespace qpx::reportdesigner
