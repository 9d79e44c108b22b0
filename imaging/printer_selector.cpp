/*
 * A dialog that lists the session's printers and collects the page range, copies, orientation and
 * fit-to-page choice. Loading the form fills the list, and Print applies the selected entry to the
 * shared current printer. The form is then only hidden, so its owner can still read the answers
 * through the getters.
 */
#include "imaging/printer_selector.h"

#include "common/session_printers.h"
#include "imaging/current_printer.h"
#include "imaging/library.h"
#include "platform/automation/text.h"
#include "platform/forms/label.h"

namespace qpx::imaging {
namespace {

/// A network printer's name without its server.
std::string shortName(const std::string& deviceName)
{
    // "\\server\Front Desk" becomes "Front Desk", and a name without a backslash stays whole.
    const auto lastSeparator = deviceName.rfind('\\');
    return lastSeparator == std::string::npos ? deviceName : deviceName.substr(lastSeparator + 1);
}

std::string numberIn(const forms::TextBox& box)
{
    // Text such as "abc" becomes empty, which pageRange takes as an open end.
    return isNumeric(box.text()) ? box.text() : std::string();
}

} // namespace

bool isDocumentWriter(const printing::Printer& printer)
{
    // The match ignores case and may be anywhere in the name, so "PDF Writer 2" counts too.
    return text::containsIgnoringCase(printer.DeviceName(), "writer");
}

PrinterSelector::PrinterSelector() : Form("Select Printer", {5760, 4965})
{
    addCaptions();
    optPortrait.choose();

    Load.connect([this] { Form_Load(); });
    // Clears the answer of an earlier showing, so that closing the window without a button leaves
    // the empty text.
    Activate.connect([this] { commandChosen_.clear(); });
    LBPrinters.DblClick.connect([this] { cmdPrint_Click(); });
    cmdPrint.Click.connect([this] { cmdPrint_Click(); });
    cmdCancel.Click.connect([this] { cmdCancel_Click(); });
}

void PrinterSelector::addCaptions()
{
    Frame1.add<forms::Label>("lbFromPage", {180, 450, 1260, 240}, "From");
    Frame1.add<forms::Label>("Label3", {2520, 450, 360, 240}, "To");
    Frame1.add<forms::Label>("lblCopies", {180, 900, 1260, 240}, "Copies:");
    Frame1.add<forms::Label>("lblOrientation", {180, 1350, 1260, 240}, "Orientation:");
    Frame1.add<forms::Label>("lblFitToPage", {180, 1800, 1260, 240}, "Fit to page:");
    // Two captions also go by a second name, and are shown only once.
    Frame1.add<forms::Label>("Label2", {180, 450, 1260, 240}, "From").setVisible(false);
    Frame1.add<forms::Label>("Label1", {180, 900, 1260, 240}, "Copies:").setVisible(false);

    auto& lblSetAsDefault = Frame1.add<forms::Label>("lblSetAsDefault", {1920, 1800, 1380, 240}, "Set as default");
    forms::Font link = lblSetAsDefault.font();
    link.underline = true;
    lblSetAsDefault.setFont(link);
    lblSetAsDefault.setForeColor(forms::Color::Blue);
    lblSetAsDefault.setMousePointer(forms::Pointer::Custom);
    // The click only leaves a request. PrintPages stores the new default after the dialog has
    // ended, with the box as it then stands.
    lblSetAsDefault.Click.connect([] { setAsDefaultRequested = true; });
}

std::string PrinterSelector::GetFromPage() const
{
    return numberIn(from);
}

std::string PrinterSelector::GetToPage() const
{
    return numberIn(topage);
}

std::string PrinterSelector::GetFitToPage() const
{
    // The state's number as text, which is also the form in which PrintPages keeps the default for
    // the next dialog.
    return std::to_string(static_cast<int>(Check1.value()));
}

void PrinterSelector::SetFitToPage(const Variant& checked)
{
    load();
    Check1.setValue(fromVariant<forms::CheckState>(checked));
}

void PrinterSelector::Form_Load()
{
    const common::SessionPrinters printers = common::sessionPrinters();
    // The form still opens after this message, with an empty list, and Print then finds nothing
    // selected.
    if (printers.installed == 0)
        forms::showMessage(common::noPrintersMessage("Patient Documents"), libraryName);

    // This vector and the list box must keep the same order, because cmdPrint_Click uses the
    // list's index to find the full name. The default printer, if there is one, takes index 0 in
    // both.
    deviceNames_ = printers.others;
    if (printers.defaultPrinter)
        deviceNames_.insert(deviceNames_.begin(), *printers.defaultPrinter);
    for (const std::string& name : deviceNames_)
        LBPrinters.addItem(shortName(name));
}

void PrinterSelector::cmdPrint_Click()
{
    // Returning before hide keeps the dialog open, so the user can pick a printer and try again.
    if (LBPrinters.listIndex() == forms::ListBox::noItem)
        return forms::showMessage("No printer selected", libraryName);

    printing::Printer& printer = currentPrinter();
    printer.select(deviceNames_[LBPrinters.listIndex()]);
    // A document writer prints in portrait whatever the option says. The printer has to be
    // selected first, because the test reads the name of the selected one.
    const bool portrait = isDocumentWriter(printer) || optPortrait.value();
    printer.setOrientation(portrait ? printing::Orientation::Portrait : printing::Orientation::Landscape);
    commandChosen_ = printCommand;
    hide();
}

void PrinterSelector::cmdCancel_Click()
{
    hide();
    commandChosen_ = "cancel";
}

} // namespace qpx::imaging
