/*
 * Decides how a report is printed: with the dialog or at once, on which printer, and with which
 * calls to the page afterwards. Once a custom report is expected, the toolbar takes the custom
 * path, which runs the report, prints it, and then has the page stamp and audit it. The outcome is
 * kept in bReportPrinted, though not every path sets it.
 */
#include "reportpane/print_desk.h"

#include "platform/forms/dialogs.h"

#include <utility>

namespace qpx::reportpane {
namespace {

using reportkit::Report;

/// A size code that stands for whatever paper the template names.
constexpr std::int32_t templatesOwnPaper = 259;

void askForLandscape()
{
    forms::showMessage("Please set your printer orientation to Landscape", messageTitle);
}

} // namespace

void PrintDesk::addReportType(const std::string& type)
{
    // Types add up, so both flags can be set. The comparison heeds case, and "flex" sets neither
    // flag.
    if (type == "custom")
        bCustomReport = true;
    else if (type != "flex")
        bOtherReport = true;
}

void PrintDesk::expectCustomReport(bool stampAccounts)
{
    bReportPrinted = false;
    bCustomReport = true;
    bStampOnPrint = stampAccounts;
}

void PrintDesk::printFromToolbar(ReportPtr report)
{
    bReportPrinted = false;
    if (bCustomReport) {
        // Pages have never been told of a print without the dialog from here, and bReportPrinted stays false.
        if (showPrintDialog)
            printCustomAsking(required(report), Occasion::Toolbar);
        else
            printCustomAtOnce(required(report));
        return;
    }

    // The hint about landscape appears only if neither flag is set. A DemandStatement is stamped
    // before it is printed, whereas custom reports are stamped afterwards.
    if (!bOtherReport)
        askForLandscape();
    else if (toStringOrEmpty(control_.pageScript()->call("ReportName")) == "DemandStatement")
        control_.pageScript()->call("DemandStatementStamp");
    required(report).PrintReport(true);
}

void PrintDesk::autoPrint(ReportPtr report, Occasion occasion)
{
    if (showPrintDialog) {
        printCustomAsking(*report, occasion);
    } else {
        printCustomAtOnce(*report);
        // Reached only if printing did not throw. With the dialog, printCustomAsking sets the flag
        // itself, and cancelling leaves it as it was.
        bReportPrinted = true;
    }
}

void PrintDesk::printOn(const std::string& printerName)
{
    viewer_.Printer().DeviceName = printerName;
    // A print that succeeds leaves the flag as it was.
    const bool printedBefore = std::exchange(bReportPrinted, false);
    // If this throws, the flag is not restored and stays false.
    viewer_.PrintReport(false);
    bReportPrinted = printedBefore;
}

void PrintDesk::printAsking()
{
    bReportPrinted = false;
    if (!bCustomReport)
        askForLandscape();
    bReportPrinted = viewer_.PrintReport(true);
}

PrintDesk::Job PrintDesk::jobFor(Report& report) const
{
    return {report, templatetype == TemplateType::Portrait, bStampOnPrint, templateid};
}

void PrintDesk::printCustomAsking(Report& report, Occasion occasion)
{
    // The settings are copied before the dialog opens, so a template loaded in the meantime does
    // not change this job.
    const Job job = jobFor(report);
    report.Printer.DeviceName = sReportPrinter;
    if (!report.Printer.PrintDialog())
        return;

    job.prepare();
    // An upright report from the toolbar takes its paper size from the page, and any other that
    // was just loaded from a template takes its orientation. Otherwise the printer keeps what the
    // dialog and prepare have set.
    if (job.upright && occasion == Occasion::Toolbar) {
        report.Printer.PaperWidth = report.PageSettings.PaperWidth;
        report.Printer.PaperHeight = report.PageSettings.PaperHeight;
    } else if (!job.upright && occasion == Occasion::TemplateLoaded) {
        report.Printer.Orientation = report.PageSettings.Orientation;
    }
    bReportPrinted = report.PrintReport(false);
    stampAndAudit(job);
}

void PrintDesk::printCustomAtOnce(Report& report)
{
    const Job job = jobFor(report);
    // Without the dialog the printer is PrinterName, not the report's own one.
    report.Printer.DeviceName = PrinterName;
    report.Printer.Copies = printQuantity;
    job.prepare();
    report.PrintReport(false);
    stampAndAudit(job);
}

void PrintDesk::Job::prepare() const
{
    report.Run();
    if (upright) {
        report.PageSettings.Orientation = reportkit::PageOrientation::Portrait;
        report.Printer.PaperSize = templatesOwnPaper;
    }
}

void PrintDesk::stampAndAudit(Job job)
{
    if (job.stamps)
        control_.pageScript()->call("PromptForStamping");
    // If another report is on show by now, the shared templateid belongs to that one, so the audit
    // gets the identifier noted when this job began.
    const bool stillShown = viewer_.ReportSource().get() == &job.report;
    control_.pageScript()->call("InsertPrintAudit", inOut(stillShown ? templateid : job.templateid));
}

} // namespace qpx::reportpane
