/*
 * Checks the settings, collects the pages in a PDF and hands that to the device in one piece.
 */
#include "platform/printing/qt/print_job.h"

#include "platform/automation/error.h"
#include "platform/forms/geometry.h"
#include "platform/printing/device.h"

#include <algorithm>

namespace qpx::printing {

PrintJob::PrintJob(JobSettings settings) : settings_(std::move(settings))
{
    settings_.copies = std::max(1, settings_.copies);
    // A side under one point, which is 20 twips, is refused, and so are zero and negative ones.
    // This comes before the device is opened.
    if (std::min(settings_.paper.width, settings_.paper.height) < forms::twipsPerPoint)
        throw Error(ErrorCode::PrinterError, "The paper size is not valid");
    device_ = openDevice(settings_.deviceName);
}

PrintJob::~PrintJob() = default;

QPainter& PrintJob::beginPage()
{
    return document_.beginPage(settings_.page());
}

void PrintJob::finish()
{
    if (const std::string pdf = document_.finish(); !pdf.empty())
        device_->print(pdf, settings_);
}

} // namespace qpx::printing
