/*
 * Hosts a report viewer and fills it with a list built from a recordset, with saved pages, or with
 * a layout run over rows. Each way of loading replaces rptCurrent with a new report, fills it and
 * hands it to the viewer; toolbar clicks then print or export that report. Printing goes through
 * printing_, which the two custom loaders set up before they show anything. A click on a heading
 * link sorts the kept recordset and builds the list again.
 */
#include "reportpane/ctl_report_pane.h"

#include "platform/data/database.h"
#include "platform/forms/dialogs.h"
#include "reportpane/exporting.h"
#include "reportpane/list_report.h"
#include "reportpane/template_content.h"
#include "reportpane/template_server.h"

namespace qpx::reportpane {
namespace {

constexpr forms::Size designSize{16680, 9600};
constexpr forms::Size testButtonSize{1200, 390};
constexpr forms::Twips testButtonMargin = 60;

/// The viewer's size, in pixels, for a report that the page asks for in the background.
constexpr std::int16_t backgroundWidth = 1000;
constexpr std::int16_t backgroundHeight = 495;

constexpr auto recordsetProperty = "rptRecordset";
constexpr std::int16_t noRecordset = 0;

// Decides whether the caller's own layout is used or one is fetched. An array counts if it has
// elements, anything else if its text is not empty.
bool holdsLayout(const Variant& rByte)
{
    return rByte.isArray() ? rByte.array().size() > 0 : !toString(rByte).empty();
}

forms::Twips viewerLength(std::int16_t pixels)
{
    // Zero is accepted. A negative length raises the error before the setter has stored anything,
    // so the old size stays.
    if (pixels < 0)
        throw Error(ErrorCode::InvalidPropertyValue);
    return forms::toTwips(pixels);
}

} // namespace

CtlReportPane::CtlReportPane()
    : UserControl(designSize, forms::Stretch::Both),
      arv(add<reportkit::Viewer>("arv", {})),
      Command1(add<forms::Button>("Command1", {}, "Test"))
{
    setUpToolbar(arv);
    arv.setBordered(false);
    arv.ToolClick.connect([this](const reportkit::Tool& tool) { arv_ToolClick(static_cast<OwnTool>(tool.ID)); });
    arv.HyperLink.connect([this](std::int16_t, const std::string& link) { arv_HyperLink(link); });
    // When the viewer resets its toolbar, the control's own tools have to be enabled again, except
    // for a Preview template, which must not regain them.
    arv.ToolbarReset.connect([this] {
        if (printing_.templatetype != TemplateType::Preview)
            enableOwnTools(arv, true);
    });

    Command1.setVisible(system::settings().viewerTestConnection.has_value());
    Command1.Click.connect([this] { Command1_Click(); });
}

void CtlReportPane::initProperties()
{
    // The property starts as the number 0, not as an object. The same 0 is the default for reading
    // and writing it.
    recordset_ = noRecordset;
}

void CtlReportPane::readProperties(const PropertyBag& bag)
{
    recordset_ = bag.read(recordsetProperty, noRecordset);
}

void CtlReportPane::writeProperties(PropertyBag& bag) const
{
    bag.write(recordsetProperty, recordset_, noRecordset);
}

void CtlReportPane::resized()
{
    // A length that has been set stays fixed while the control is resized, and one that has not
    // follows the control. The viewer is sized first because its width helps to place the button.
    arv.setSize({viewerWidth_.value_or(width()), viewerHeight_.value_or(height())});
    // The narrower of control and viewer decides, so the button stays within both. With both 16680
    // wide its left edge is at 16680 - 1200 - 60 = 15420.
    Command1.setBounds({std::min(width(), arv.width()) - testButtonSize.width - testButtonMargin, testButtonMargin,
                        testButtonSize.width, testButtonSize.height});
}

void CtlReportPane::setViewerWidth(std::int16_t iWidth)
{
    // The layout is redone at once, as setting the length does not itself resize the control.
    viewerWidth_ = viewerLength(iWidth);
    resized();
}

void CtlReportPane::setViewerHeight(std::int16_t iHeight)
{
    viewerHeight_ = viewerLength(iHeight);
    resized();
}

// Both lengths stay set afterwards, so from then on the viewer no longer follows the control's
// size.
void CtlReportPane::shrinkViewer()
{
    setViewerHeight(backgroundHeight);
    setViewerWidth(backgroundWidth);
}

data::RecordsetPtr CtlReportPane::rptRecordset() const
{
    return fromVariant<data::RecordsetPtr>(recordset_);
}

void CtlReportPane::setRptRecordset(data::RecordsetPtr rs)
{
    recordset_ = std::move(rs);
    PropertyChanged(recordsetProperty);
}

std::shared_ptr<reportkit::Report> CtlReportPane::newReport()
{
    // The new report becomes the current one before it is filled. This lets RunCustomTemplate
    // notice that another load has begun in the meantime.
    return rptCurrent = std::make_shared<reportkit::Report>();
}

void CtlReportPane::BuildReport(data::RecordsetPtr rs, bool bIncludeHyperlinks, StrictBoolean bBackground)
{
    if (bBackground.value)
        shrinkViewer();
    enableOwnTools(arv, false);
    setRptRecordset(rs);
    arv.setHighlightsLinks(true);

    const auto report = newReport();
    // Sorting headings are links, and a click on one comes back through arv_HyperLink, which calls
    // this method again.
    layOutList(*report, rs, bIncludeHyperlinks ? Headings::Sorting : Headings::Plain);
    arv.setReportSource(report);
}

void CtlReportPane::LoadActiveReport(const Variant& oRpt)
{
    const auto report = newReport();
    report->Pages->Load(oRpt);
    report->Run();
    arv.setReportSource(report);
    if (AutoPrint)
        report->PrintReport(true);
}

// The last parameter, the filter criteria, is accepted but not used here.
void CtlReportPane::LoadCustomReport(const Variant& oRpt, bool bAutoPrint, bool bStampAccounts, const std::string&)
{
    enableOwnTools(arv, false);
    printing_.expectCustomReport(bStampAccounts);
    arv.Clear();

    const auto report = newReport();
    report->Pages->Load(oRpt);
    // The report's own printer is noted because a print with the dialog starts from it. This has
    // to come after the pages are loaded and before autoPrint.
    printing_.sReportPrinter = report->Printer.DeviceName;
    arv.setReportSource(report);
    if (bAutoPrint)
        printing_.autoPrint(report, PrintDesk::Occasion::PagesLoaded);
}

// Loads a layout, binds the rows, adds what the type calls for and the background, and only then
// gives the report to the viewer. The order matters: a letter's font is applied before the rows
// are bound, and automatic printing comes last, when the printer's name is known.
void CtlReportPane::RunCustomTemplate(const Variant& templateid, const Variant& templatetype,
                                      const Variant& bPrintDialog, data::RecordsetPtr rs, StrictBoolean bBackground,
                                      bool bAutoPrint, bool bStampAccounts, const std::string& sFilterCriteria,
                                      std::optional<bool> bLoadBackground,
                                      const std::optional<Variant>& iTemplateVersionID,
                                      const std::optional<Variant>& rByte, std::optional<bool> bLoadTempBackground,
                                      const std::optional<std::string>& sBackgroundImagePath,
                                      std::optional<bool> bSigned)
{
    restrictToolbar(arv, templatetype, bSigned.value_or(false));
    printing_.expectCustomReport(bStampAccounts);
    const TemplateType type = printing_.templatetype = fromVariant<TemplateType>(templatetype);
    const std::int16_t id = printing_.templateid = toInteger(templateid);
    printing_.showPrintDialog = toBoolean(bPrintDialog);
    arv.Clear();

    // Needed only if the layout or the background must be fetched: a caller that passes the layout
    // and uses the host's background, or none, can do without it. The local copy keeps one object
    // in use throughout, even if the member changes while events run.
    const ObjectPtr exec = XMLExecObject;
    const auto report = newReport();
    // A page may hand over the field of a template record in place of its value.
    const Variant layout = rByte ? plainValue(*rByte) : Variant();
    report->LoadLayout(holdsLayout(layout) ? layout : fetchLayout(required(exec), templateid, iTemplateVersionID));

    if (type == TemplateType::Letter)
        applyLetterFont(*report, required(rs));
    bindRows(*report, rs);
    setRptRecordset(rs);
    if (type == TemplateType::Filtered)
        showFilterCriteria(*report, sFilterCriteria);
    // These two types cannot do without a recordset, whereas a Filtered template only adds its
    // criteria as text.
    if (type == TemplateType::Letter || type == TemplateType::Prescription)
        loadSignatureImages(*report, required(rs), *pageScript()->child("Location"));
    // Events ran while the signatures loaded. If one of them loaded another report, that one stays on show, and this
    // one is not printed under the other's settings.
    if (rptCurrent != report)
        throw Error(ErrorCode::Cancelled, "Another report was loaded before this one was ready");

    printing_.sReportPrinter = report->Printer.DeviceName;
    if (bLoadBackground.value_or(false)) {
        setBackground(*report, bLoadTempBackground.value_or(false)
                                   ? hostsBackground()
                                   : fetchBackground(required(exec), sBackgroundImagePath.value_or(""), id));
    }
    if (bBackground.value)
        shrinkViewer();
    arv.setReportSource(report);
    // The occasion tells the print desk that a template was loaded, in which case the printer
    // takes over the page's orientation unless the type is Portrait.
    if (bAutoPrint)
        printing_.autoPrint(report, PrintDesk::Occasion::TemplateLoaded);
}

void CtlReportPane::PrintReport(const std::optional<Variant>& sPrinterName)
{
    // What counts is whether a name was passed: an empty one still prints without asking, and only
    // an omitted one brings up the dialog.
    if (sPrinterName)
        printing_.printOn(toString(*sPrinterName));
    else
        printing_.printAsking();
}

void CtlReportPane::arv_ToolClick(OwnTool tool)
{
    try {
        if (tool == OwnTool::Print)
            return printing_.printFromToolbar(rptCurrent);

        // Print has returned by now and leaves this flag alone. An export that is cancelled,
        // refused or fails leaves it false, because it is set only once a file name has come back.
        bReportExported = false;
        if (const auto fileName = exportReport(tool, rptCurrent, arv)) {
            bReportExported = true;
            forms::showMessage("Exporting data to " + *fileName, messageTitle);
        }
    } catch (const std::exception&) {
        // A tool that fails ends without a word. The page learns of it from the two flags.
    }
}

void CtlReportPane::arv_HyperLink(const std::string& link)
{
    // The kept recordset itself is sorted, not a copy. The link is a field's name, and the
    // brackets hold a name with spaces together: Last Name becomes [Last Name].
    const data::RecordsetPtr rows = rptRecordset();
    required(rows).MoveFirst();
    rows->setSort("[" + link + "]");
    BuildReport(rows, true, {false});
}

void CtlReportPane::Command1_Click()
{
    // Takes the same path as a list asked for in the background, so the viewer stays at 1000 by
    // 495 pixels afterwards.
    data::Database database(system::settings().viewerTestConnection.value_or(""));
    BuildReport(database.query("select * from dsDemographic where [PatientId] = 10001"), true, {true});
}

} // namespace qpx::reportpane
