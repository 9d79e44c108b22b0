/*
 * Builds the table through which an automation host reaches the pane by name. Each entry ties a
 * published name to a member function, a lambda or a print setting, along with the names of its
 * arguments. The table is built on the first call of type() and shared by every pane, so its
 * entries receive the pane as an argument and hold none themselves. The converter for strict
 * booleans stands ahead of it.
 */
#include "platform/automation/describe.h"
#include "reportpane/ctl_report_pane.h"

// This must be declared before anything below makes the compiler convert a StrictBoolean, because
// C++ allows no specialization after such a use.
template <>
struct qpx::Converter<qpx::reportpane::StrictBoolean> {
    static constexpr auto name = Converter<bool>::name;
    static reportpane::StrictBoolean from(const Variant& value)
    {
        // A number is true only if it equals the number that true itself converts to; every other
        // number gives false. What is not numeric goes through the ordinary conversion.
        return {isNumeric(value) ? toDouble(value) == toDouble(true) : toBoolean(value)};
    }
    static Variant to(reportpane::StrictBoolean boolean) { return boolean.value; }
};

namespace qpx::reportpane {
namespace {

using Pane = CtlReportPane;

} // namespace

const TypeInfo& CtlReportPane::type() const
{
    // clang-format off
    const auto printSetting = []<typename T>(T PrintDesk::*setting) {
        // The pointer to member is captured by value, because the table outlives this call and its
        // locals. The setter only stores the value, for a later print to read.
        return [setting](Pane& pane, T value) { pane.printing_.*setting = std::move(value); };
    };
    static const auto info = describe<Pane>(progId, "{46F96DD6-ADE2-4FA3-BF6D-EE4AFADA7681}")
        .let("AutoPrint", &Pane::AutoPrint, {"bPrintOnly"})
        .let("templatetype", printSetting(&PrintDesk::templatetype), {"iReportType"})
        .let("ViewerWidth", &Pane::setViewerWidth, {"iWidth"})
        .let("ViewerHeight", &Pane::setViewerHeight, {"iHeight"})
        .let("PrinterName", printSetting(&PrintDesk::PrinterName), {"sPrinter"})
        .let("showPrintDialog", printSetting(&PrintDesk::showPrintDialog), {"bPrintDialog"})
        .let("printQuantity", printSetting(&PrintDesk::printQuantity), {"Quantity"})
        .get("bReportPrinted", [](Pane& pane) { return pane.printing_.bReportPrinted; })
        .get("bReportExported", &Pane::bReportExported)
        .let("templateid", printSetting(&PrintDesk::templateid), {"iReportID"})
        .let("Zoom", [](Pane& pane, std::int16_t zoom) { pane.arv.setZoom(zoom); }, {"iZoom"})
        .let("reportType", [](Pane& pane, const std::string& type) { pane.printing_.addReportType(type); }, {"rptType"})
        .method("BuildReport", &Pane::BuildReport, {"rs", "bIncludeHyperlinks", "bBackground"})
        .method("LoadActiveReport", &Pane::LoadActiveReport, {"oRpt"})
        .method("LoadCustomReport", &Pane::LoadCustomReport,
                {"oRpt", "bAutoPrint", "bStampAccounts", "sFilterCriteria"})
        .method("PrintReport", &Pane::PrintReport, {"sPrinterName"})
        .get("rptRecordset", &Pane::rptRecordset)
        .let("rptRecordset", &Pane::setRptRecordset, {"New_rptRecordset"})
        .let("XMLExecObject", &Pane::XMLExecObject, {byRef("vObject")})
        .get("XMLExecObject", &Pane::XMLExecObject)
        .method("RunCustomTemplate", &Pane::RunCustomTemplate,
                {"templateid", "templatetype", byRef("bPrintDialog"), "rs", "bBackground", "bAutoPrint",
                 "bStampAccounts", "sFilterCriteria", "bLoadBackground", "iTemplateVersionID", "rByte",
                 "bLoadTempBackground", "sBackgroundImagePath", "bSigned"});
    // clang-format on
    return info;
}

} // namespace qpx::reportpane
