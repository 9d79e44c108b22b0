/*
 * Writes a PDF into a memory buffer through one painter that lasts from the first page to the end.
 * Each page is painted between a save() and a restore(), so its changes to the painter do not
 * reach the next.
 */
#include "platform/printing/qt/pdf_document.h"

#include "platform/automation/error.h"
#include "platform/forms/geometry.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace qpx::printing {

struct PdfDocument::Writer {
    // The order matters: members are destroyed from the last to the first, so the painter goes
    // before its device, and the device before its buffer.
    QBuffer file;
    QPdfWriter device{&file};
    QPainter painter;
};

PdfDocument::PdfDocument() : writer_(std::make_unique<Writer>())
{
    writer_->device.setResolution(forms::twipsPerInch);
    writer_->file.open(QIODevice::WriteOnly);
}

PdfDocument::~PdfDocument()
{
    if (writer_->painter.isActive())
        writer_->painter.restore();
}

QPainter& PdfDocument::beginPage(PaperSize size)
{
    auto& [file, device, painter] = *writer_;
    const QSizeF points = QSizeF(size.width, size.height) / forms::twipsPerPoint;
    // This must precede begin() or newPage() to apply to the page being started.
    device.setPageLayout({QPageSize(points, QPageSize::Point, {}, QPageSize::ExactMatch), QPageLayout::Portrait, {}});
    if (painter.isActive()) {
        painter.restore();
        device.newPage();
    } else if (!painter.begin(&device)) {
        throw Error(ErrorCode::PrinterError);
    }
    painter.save();
    return painter;
}

std::string PdfDocument::finish()
{
    if (writer_->painter.isActive()) {
        writer_->painter.restore();
        writer_->painter.end();
    }
    return writer_->file.data().toStdString();
}

} // namespace qpx::printing
