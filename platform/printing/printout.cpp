/*
 * Composes a document as lists of marks and paints them only on request. The constructor settles
 * the printer and its margins, add() and addPage() collect marks, and send() replays them on the
 * painter that a PrintJob lends for each page. Everything is measured in twips, and marks count
 * from the corner of the printable area. lineHeight() and the painting of text choose their
 * typeface in the same way, so layout and print agree.
 */
#include "platform/printing/printout.h"

#include "platform/automation/text.h"
#include "platform/forms/qt/conversions.h"
#include "platform/printing/qt/print_job.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>

namespace qpx::printing {
namespace {

/// A face built into dot-matrix printers. It has one size, whatever the font asks for.
struct FixedPitchFace {
    std::string_view name;
    double charactersPerInch;
};

constexpr std::array fixedPitchFaces{FixedPitchFace{"Courier 10 cpi", 10}, FixedPitchFace{"Courier 17 cpi", 17}};
constexpr double fixedPitchLineHeight = 200;
/// The size at which Courier fills such a line.
constexpr double fixedPitchPoints = 9;

/// Half a point: thin, and still there on a fax or a photocopy.
constexpr double penWidth = 10;

/// How a font is drawn, in twips.
struct Typeface {
    QFont font;
    double lineHeight;
    double stretch = 1;
};

QFont deviceIndependent(const forms::Font& font)
{
    // At a resolution of twipsPerInch, one unit of the font's metrics is one twip. Without
    // hinting, widths are not fitted to a pixel grid.
    QFont result = forms::toQFont(font, forms::twipsPerInch);
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

Typeface typefaceOf(forms::Font font)
{
    for (const auto& face : fixedPitchFaces) {
        if (!text::equalsIgnoringCase(font.name, face.name))
            continue;
        font.name = "Courier New";
        font.size = fixedPitchPoints;
        const QFont courier = deviceIndependent(font);
        // At 10 characters per inch the pitch is 1440 / 10 = 144 twips. Courier New at 9 points
        // advances about 108, so the stretch is about 1.33; at 17 per inch it is about 0.78.
        const double pitch = forms::twipsPerInch / face.charactersPerInch;
        return {courier, fixedPitchLineHeight, pitch / QFontMetricsF(courier).horizontalAdvance('0')};
    }
    const QFont scalable = deviceIndependent(font);
    return {scalable, QFontMetricsF(scalable).lineSpacing()};
}

QPointF toPoint(Position position)
{
    return {position.x, position.y};
}

void paint(QPainter& painter, const TextMark& mark)
{
    const Typeface face = typefaceOf(mark.font);
    const QFontMetricsF metrics(face.font);
    const QString text = forms::toQString(mark.text);
    // The limit can only narrow a text. With a stretch of 1, a text 2000 twips wide under a limit
    // of 1500 is drawn at 0.75, while a limit of 3000 changes nothing.
    const double stretch =
        mark.widest ? std::min(face.stretch, *mark.widest / metrics.horizontalAdvance(text)) : face.stretch;

    painter.save();
    painter.translate(toPoint(mark.topLeft));
    painter.scale(stretch, 1);
    painter.setFont(face.font);
    // Qt places text by its baseline, but the mark gives the top, hence the ascent. The scaling is
    // horizontal only and leaves it alone.
    painter.drawText(QPointF(0, metrics.ascent()), text);
    painter.restore();
}

void paint(QPainter& painter, const ShapeMark& mark)
{
    // The corners may come in any order. A line keeps its own ends, since normalizing would turn a
    // rising diagonal into a falling one.
    const QRectF box = QRectF(toPoint(mark.from), toPoint(mark.to)).normalized();
    switch (mark.shape) {
    case ShapeMark::Shape::Line: return painter.drawLine(toPoint(mark.from), toPoint(mark.to));
    case ShapeMark::Shape::Box: return painter.drawRect(box);
    case ShapeMark::Shape::Ellipse: return painter.drawEllipse(box);
    }
}

void paint(QPainter& painter, const PictureMark& mark)
{
    painter.drawImage(QRectF(toPoint(mark.topLeft), toPoint(mark.bottomRight)), forms::toQImage(*mark.picture));
}

} // namespace

double lineHeight(const forms::Font& font)
{
    return typefaceOf(font).lineHeight;
}

Printout::Printout(JobSettings settings) : settings_(std::move(settings))
{
    const auto device = openDevice(settings_.deviceName);
    settings_.deviceName = device->name();
    margins_ = device->margins(settings_.paper);
    // The margins were asked for the paper alone, without its orientation, so they change places
    // here for landscape.
    if (settings_.orientation == Orientation::Landscape)
        std::swap(margins_.horizontal, margins_.vertical);
}

PaperSize Printout::printableSize() const
{
    const auto [width, height] = settings_.page();
    return {width - 2 * margins_.horizontal, height - 2 * margins_.vertical};
}

void Printout::send() const
{
    // Only blank pages at the end are dropped. Of a marked, a blank, a marked and a blank page,
    // the first three are printed.
    std::span pages(pages_);
    while (!pages.empty() && pages.back().empty())
        pages = pages.first(pages.size() - 1);
    if (pages.empty())
        return;

    PrintJob job(settings_);
    for (const auto& marks : pages) {
        QPainter& painter = job.beginPage();
        painter.translate(margins_.horizontal, margins_.vertical);
        // Each page's painter comes in its initial state, so the origin, pen and hint are set
        // anew.
        painter.setPen(QPen(Qt::black, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // Without this hint, Qt may store pictures in a PDF with lossy JPEG compression.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        for (const Mark& mark : marks)
            std::visit([&](const auto& each) { paint(painter, each); }, mark);
    }
    job.finish();
}

} // namespace qpx::printing
