#pragma once

#include "platform/forms/user_control.h"
#include "platform/reportkit/viewer/viewer.h"
#include "reportpane/codes.h"

namespace qpx::reportpane {

/// Every way in which the control prints, and the settings that choose among them.
///
/// The viewer's printer is the shown report's own, so the steps below set the report's for both. Each operation takes
/// its own reference to the report, because a dialog or the page may load another one meanwhile.
class PrintDesk {
public:
    using ReportPtr = std::shared_ptr<reportkit::Report>;

    /// What has asked for a custom report to be printed.
    enum class Occasion { Toolbar, TemplateLoaded, PagesLoaded };

    PrintDesk(const forms::UserControl& control, reportkit::Viewer& viewer) : control_(control), viewer_(viewer) {}

    /// "custom" and "flex" are compared exactly, and nothing ever takes a type back.
    void addReportType(const std::string& type);
    /// A saved template or custom pages are about to be loaded.
    void expectCustomReport(bool stampAccounts);

    void printFromToolbar(ReportPtr report);
    /// Prints a custom report that has just been loaded.
    void autoPrint(ReportPtr report, Occasion occasion);
    /// The two forms of the host's PrintReport, which neither stamps nor audits.
    void printOn(const std::string& printerName);
    void printAsking();

    std::string PrinterName;
    std::int16_t printQuantity = 0;
    bool showPrintDialog = false;
    TemplateType templatetype{};
    std::int16_t templateid = 0;
    /// The printer that the custom report was saved with.
    std::string sReportPrinter;
    bool bReportPrinted = false;

private:
    /// The settings under which the print of a custom report began. The dialog or the page may load another report
    /// meanwhile, and the one that was printed must not be stamped or audited as that one.
    struct Job {
        reportkit::Report& report;
        bool upright;
        bool stamps;
        std::int16_t templateid;

        void prepare() const;
    };

    Job jobFor(reportkit::Report& report) const;
    void printCustomAsking(reportkit::Report& report, Occasion occasion);
    void printCustomAtOnce(reportkit::Report& report);
    void stampAndAudit(Job job);

    const forms::UserControl& control_;
    reportkit::Viewer& viewer_;
    bool bCustomReport = false;
    bool bOtherReport = false;
    bool bStampOnPrint = false;
};

} // namespace qpx::reportpane
