/*
 * Gives each report page a PDF page of its sheet's size, paints the items on it, and returns the
 * finished document.
 */
#include "platform/printing/qt/pdf_document.h"
#include "platform/reportkit/export/export_filter.h"
#include "platform/reportkit/pages/qt/painter.h"

namespace qpx::reportkit {

std::string toPdf(std::span<const Page> pages)
{
    printing::PdfDocument document;
    for (const Page& page : pages)
        paintItems(document.beginPage({page.sheet.size.width, page.sheet.size.height}), page.items);
    return document.finish();
}

} // namespace qpx::reportkit
