#include "platform/printing/qt/print_job.h"

#include "platform/automation/error.h"
#include "platform/forms/geometry.h"
#include "platform/printing/device.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace qpx::printing {

struct PrintJob::Document {
    std::unique_ptr<Device> device;
    QBuffer pdf;
    QPdfWriter writer{&pdf};
    QPainter painter;
};

PrintJob::PrintJob(JobSettings settings) : settings_(std::move(settings)), document_(std::make_unique<Document>())
{
    const auto [width, height] = settings_.page();
    if (std::min(width, height) < forms::twipsPerPoint)
        throw Error(ErrorCode::PrinterError, "The paper size is not valid");
    document_->device = openDevice(settings_.deviceName);

    const QPageSize size(QSizeF(width, height) / forms::twipsPerPoint, QPageSize::Point, {}, QPageSize::ExactMatch);
    document_->writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF()));
    document_->writer.setResolution(forms::twipsPerInch);
    document_->pdf.open(QIODevice::WriteOnly);
}

PrintJob::~PrintJob()
{
    if (document_->painter.isActive())
        document_->painter.restore();
}

QPainter& PrintJob::beginPage()
{
    QPainter& painter = document_->painter;
    if (painter.isActive()) {
        painter.restore();
        document_->writer.newPage();
    } else if (!painter.begin(&document_->writer)) {
        throw Error(ErrorCode::PrinterError);
    }
    painter.save();
    return painter;
}

void PrintJob::finish()
{
    QPainter& painter = document_->painter;
    if (!painter.isActive())
        return;
    painter.restore();
    painter.end();

    const QByteArray& pdf = document_->pdf.data();
    document_->device->print(std::string_view(pdf.begin(), pdf.end()), settings_.paper, std::max(1, settings_.copies));
}

} // namespace qpx::printing
