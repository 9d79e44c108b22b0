#include "imaging/current_printer.h"
#include "imaging/imaging_control.h"
#include "imaging/page_preparation.h"
#include "imaging/printer_selector.h"
#include "platform/imagekit/render.h"

namespace qpx::imaging {
namespace {

using imagekit::Result;

constexpr auto printErrorTitle = "Print Error";

std::string numberAndDescription(const Error& error)
{
    return "'" + std::to_string(error.number()) + "' - " + error.description() + ".";
}

/// A document writer asks for a file name, and reports the user's Cancel as a printer error.
bool isCancellation(const Error& error, const printing::Printer& printer)
{
    return error.is(ErrorCode::Cancelled) || (error.is(ErrorCode::PrinterError) && isDocumentWriter(printer));
}

imagekit::Image pageImage(Object& images, std::int32_t index)
{
    // The handle may be good only for as long as the item lives.
    const auto item = objectAs<Object>(images.call("Item", index));
    return imagekit::imageOf(toLong(item->call("Bitmap")));
}

/// Prints one document as the dialog says, and returns the result of the first render that failed.
Result printDocument(const Variant& imageList, const PrinterSelector& dialog, const Variant& preprocess)
{
    const std::int16_t copies = dialog.GetCopies();
    printing::Printer& printer = currentPrinter();
    printer.setCurrentX(72);
    printer.Print("");

    const auto images = objectAs<Object>(imageList);
    const auto [first, last] = pageRange(dialog.GetFromPage(), dialog.GetToPage(), toLong(images->call("Count")));
    Result outcome = Result::Success;
    for (std::int32_t index = first; index <= last; ++index) {
        imagekit::Image page = pageImage(*images, index);
        printing::DeviceSize size;
        if (dialog.FitToPage())
            FitToPageAdjust(page);
        else
            size = sizeInPrintBox(page);
        if (toBoolean(preprocess))
            PreprocessPage(page);

        for (int copy = 0; copy < copies; ++copy) {
            const Result result = imagekit::render(page, printer, size);
            if (outcome == Result::Success)
                outcome = result;
            printer.NewPage();
        }
    }
    printer.EndDoc();
    return outcome;
}

} // namespace

void QPXImagingCTL::PrintPages(const Variant& imageList)
{
    std::shared_ptr<PrinterSelector> dialog;
    try {
        dialog = std::make_shared<PrinterSelector>();
        dialog->SetFitToPage(fitToPageDefault_);
        dialog->showModal();

        const bool confirmed = dialog->GetCommandChosen() == PrinterSelector::printCommand;
        const Result result = confirmed ? printDocument(imageList, *dialog, preprocessSet_) : Result::Success;
        adoptFitToPageDefault(*dialog);
        if (result != Result::Success)
            forms::showMessage("Error '" + std::to_string(static_cast<int>(result)) + "' was generated.",
                               printErrorTitle);
    } catch (const Error& error) {
        // Also when nothing is shown: pages left in the document would go out with someone else's.
        printing::Printer& printer = currentPrinter();
        printer.KillDoc();
        if (!isCancellation(error, printer))
            forms::showMessage("VB Error in QPXImagingCTL.PrintPages(): " + numberAndDescription(error),
                               printErrorTitle);
        // The user asked for this default in this dialog, and a later one must not take it as its own.
        if (dialog)
            adoptFitToPageDefault(*dialog);
    }
}

void QPXImagingCTL::adoptFitToPageDefault(const PrinterSelector& dialog)
{
    if (!std::exchange(setAsDefaultRequested, false))
        return;
    fitToPageDefault_ = dialog.GetFitToPage();
    QPXFitToPageEvent();
}

void QPXImagingCTL::PrintSetup()
{
    try {
        currentPrinter().setUp();
    } catch (const Error& error) {
        forms::showMessage("VB Error: " + numberAndDescription(error), "Print Setup Error");
    }
}

} // namespace qpx::imaging
