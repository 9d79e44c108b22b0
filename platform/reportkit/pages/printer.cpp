#include "platform/reportkit/pages/printer.h"

#include "platform/printing/dialogs.h"
#include "platform/printing/qt/print_job.h"
#include "platform/reportkit/pages/qt/painter.h"

namespace qpx::reportkit {

bool ReportPrinter::PrintDialog()
{
    printing::JobSettings settings{.deviceName = DeviceName, .copies = Copies};
    if (!printing::showPrintDialog(settings))
        return false;
    DeviceName = settings.deviceName;
    Copies = settings.copies;
    return true;
}

void ReportPrinter::print(std::span<const Page> pages) const
{
    if (pages.empty())
        return;

    const auto [width, height] = pages.front().sheet.size;
    printing::JobSettings settings{.deviceName = DeviceName, .copies = Copies, .paper = {width, height}};
    // Sheets are fed upright and the page is turned. Only stock that is wider than long, such as a label, is not.
    const bool isSheet = std::min(width, height) >= 5 * forms::twipsPerInch;
    if (width > height && (isSheet || Orientation == PageOrientation::Landscape)) {
        settings.orientation = printing::Orientation::Landscape;
        settings.paper = {height, width};
    }

    printing::PrintJob job(settings);
    for (const Page& page : pages)
        paintItems(job.beginPage(), page.items);
    job.finish();
}

} // namespace qpx::reportkit
