#pragma once

#include "platform/printing/qt/pdf_document.h"

namespace qpx::printing {

class Device;

/// One document on its way to a printer. Nothing leaves the process before finish(), so a job that is destroyed
/// earlier prints nothing.
class PrintJob {
public:
    /// A printer that is not installed, or a paper without area, is the printer error.
    explicit PrintJob(JobSettings settings);
    ~PrintJob();

    /// Starts the first or a further page, of the size `settings.page()`. The painter is in its initial state and
    /// measures in twips from the top left corner of the paper. It serves until the next page or the end of the job.
    QPainter& beginPage();

    /// Sends the document to the printer, unless it has no page. A refusal is the printer error. Call it once.
    void finish();

private:
    JobSettings settings_;
    std::unique_ptr<Device> device_;
    PdfDocument document_;
};

} // namespace qpx::printing
