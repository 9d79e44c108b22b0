/*
 * Fetches field lists, view columns and saved templates from the server through the workspace's
 * `XMLExecObject`. The requests all end in `callServer`, which sets the page and then passes on
 * the class, method and arguments.
 */
#include "reportdesigner/lookups.h"

#include "platform/data/database.h"

namespace qpx::reportdesigner {
namespace {

template <typename... Values>
Variant callServer(const Workspace& workspace, const char* page, Values&&... classMethodAndArguments)
{
    const ObjectPtr exec = workspace.XMLExecObject;
    // The call object keeps its path between calls, so the path is set anew each time, before the
    // call.
    required(exec).put("Path", page);
    return exec->call("QPXEXEC", std::forward<Values>(classMethodAndArguments)...);
}

template <typename... Values>
Variant callReporting(const Workspace& workspace, const char* method, Values&&... arguments)
{
    return callServer(workspace, "/TarskPractice/TarskReporting/classes/RptProcessClass.asp", "ReportDBAccess", method,
                      std::forward<Values>(arguments)...);
}

} // namespace

data::RecordsetPtr loadFieldList(const Workspace& workspace, FieldListUse use)
{
    // This one view has a field list of its own, and `use` plays no part in it.
    if (workspace.viewName == "dsImmunizationGrid")
        return objectAs<data::Recordset>(callReporting(workspace, "getImmGridFieldList", "dummy"));

    // A copy, because an in-out argument may be written to and the workspace's own code must stay
    // as it is.
    Variant kind = workspace.reportTypeCode == "Prescriptions" ? "RxForms" : workspace.reportTypeCode;
    return objectAs<data::Recordset>(
        callReporting(workspace, "getFieldList", workspace.viewName, inOut(kind), toVariant(use)));
}

Variant loadViewColumns(const Workspace& workspace)
{
    const std::string command = "dsGetViewColumns " + data::textLiteral(workspace.viewName);
    return callReporting(workspace, "RunSQLCommand", command, "1", "1");
}

data::RecordsetPtr loadTemplateRecord(Workspace& workspace, std::string& UserID)
{
    // `templateID` is passed from the workspace itself, so a change by the server stays there.
    return objectAs<data::Recordset>(callServer(workspace, "/TarskPractice/common/process.asp",
                                                "QPXBackgroundRpt.IBackgroundRpt", "GetReportTemplate",
                                                inOut(workspace.templateID), inOut(UserID), "Report Designer"));
}

} // namespace qpx::reportdesigner
