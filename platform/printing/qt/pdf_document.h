#pragma once

#include "platform/printing/job_settings.h"

#include <memory>

class QPainter;

namespace qpx::printing {

/// A PDF document that is painted page by page, in memory.
class PdfDocument {
public:
    PdfDocument();
    ~PdfDocument();

    /// The painter is in its initial state and measures in twips from the top left corner of the paper. It serves until
    /// the next page or the end of the document.
    QPainter& beginPage(PaperSize size);

    /// The content of the file, which is empty if there is no page. Call it once.
    std::string finish();

private:
    struct Writer;
    std::unique_ptr<Writer> writer_;
};

} // namespace qpx::printing
