/*
 * Paints items in two passes over the same list. The first draws backgrounds, pictures, drawings,
 * lines and shapes at once, and hands the borders of frames to a batch that is drawn when the pass
 * ends. The second gathers text into a batch that finish draws, so text lies above everything
 * else. Both passes work on one QPainter in twips, and the pens, brushes and hints that one step
 * sets are still in force at the next.
 */
#include "platform/reportkit/pages/qt/painter.h"

#include "platform/forms/qt/conversions.h"
#include "platform/reportkit/pages/qt/text_batch.h"
#include "platform/reportkit/text/qt/typeface.h"

#include <QPainter>
#include <QSvgRenderer>

#include <map>

namespace qpx::reportkit {

namespace {

constexpr Twips borderWidth = 10;
// A twentieth of a point is one twip, so borders are half a point wide and corners have a radius
// of 6 points.
constexpr Twips cornerRadius = 120;

QRectF toQRect(const Rect& rect)
{
    return QRectF(rect.left, rect.top, rect.width, rect.height);
}

QPen toQPen(const Pen& pen)
{
    // Indexed by the value of PenStyle, so the order here must follow the order of that enum.
    constexpr Qt::PenStyle styles[] = {Qt::NoPen, Qt::SolidLine, Qt::DashLine, Qt::DotLine};
    // A square cap carries the line half its width past each end, which closes the corner where
    // two borders meet.
    return {forms::toQColor(pen.color), double(pen.width), styles[int(pen.style)], Qt::SquareCap, Qt::MiterJoin};
}

/// PDF stores a picture as JPEG unless told not to, which suits a scan and smears a logo.
bool isJpeg(const forms::Picture& picture)
{
    const Bytes& bytes = picture.bytes();
    // The size is tested first, so that a picture with no bytes is not indexed.
    return bytes.size() > 2 && bytes[0] == 0xFF && bytes[1] == 0xD8;
}

/// As large as fits, in the middle of the box or at its left edge.
QRectF fitted(QSizeF size, const QRectF& box, Qt::AlignmentFlag alignment)
{
    // A size of 200 by 100 in a box of 1000 by 1000 becomes 1000 by 500, with 250 left free above
    // and below. Left alignment moves it sideways only; it stays centred from top to bottom.
    QRectF result({}, size.scaled(box.size(), Qt::KeepAspectRatio));
    result.moveCenter(box.center());
    if (alignment == Qt::AlignLeft)
        result.moveLeft(box.left());
    return result;
}

/// Gathers borders, so that the edges of a table's cells are drawn as a few long lines.
class BorderBatch {
public:
    // Level edges are filed by their height on the page and upright ones by their distance from
    // the left. The right edge of one cell and the left edge of the next therefore meet in one
    // rule when position, style and colour agree, and the shared edge is drawn once.
    void add(const Rect& box, const Borders& borders)
    {
        add({borders.TopStyle, borders.Color, false, box.top}, box.left, box.right());
        add({borders.BottomStyle, borders.Color, false, box.bottom()}, box.left, box.right());
        add({borders.LeftStyle, borders.Color, true, box.left}, box.top, box.bottom());
        add({borders.RightStyle, borders.Color, true, box.right()}, box.top, box.bottom());
    }

    void draw(QPainter& painter) const
    {
        for (const auto& [rule, stretches] : rules_) {
            painter.setPen(toQPen({rule.style, rule.color, borderWidth}));
            for (const auto& [from, to] : stretches)
                painter.drawLine(rule.upright ? QLineF(rule.at, from, rule.at, to)
                                              : QLineF(from, rule.at, to, rule.at));
        }
    }

private:
    // Only stretches that agree in all four members can be joined. The order of the members is
    // also the order of drawing, since the map sorts by it.
    struct Rule {
        PenStyle style;
        Color color;
        bool upright;
        Twips at;

        auto operator<=>(const Rule&) const = default;
    };

    void add(const Rule& rule, Twips from, Twips to)
    {
        if (rule.style == PenStyle::None)
            return;
        auto& stretches = rules_[rule];
        // After 0 to 100, a stretch from 100 to 250 extends it to 0 to 250, while one from 400 to
        // 500 starts a new entry. Only the latest stretch is tried, so edges that arrive out of
        // order are still drawn, just as more lines.
        if (!stretches.empty() && from >= stretches.back().first && from <= stretches.back().second)
            stretches.back().second = std::max(stretches.back().second, to);
        else
            stretches.emplace_back(from, to);
    }

    std::map<Rule, std::vector<std::pair<Twips, Twips>>> rules_;
};

/// Paints what lies under the text, and gathers the borders.
class GroundPainter {
public:
    GroundPainter(QPainter& painter, BorderBatch& borders) : painter_(painter), borders_(borders) {}

    void operator()(const TextItem& item) { paint(item.bounds, item.style->frame); }
    void operator()(const RichTextItem& item) { paint(item.bounds, item.frame); }

    void operator()(const PictureItem& item)
    {
        // Comes before the test for a picture, so the frame shows even when the picture is
        // missing.
        paint(item.bounds, item.frame);
        if (!item.picture)
            return;
        const QImage& image = forms::toQImage(*item.picture);
        QRectF target = toQRect(item.bounds);
        QRectF source = image.rect();
        if (item.fit == PictureFit::Zoom) {
            target = fitted(source.size(), target, Qt::AlignHCenter);
        } else if (item.fit == PictureFit::Clip) {
            // Shows the picture at its natural size from the top left corner. If the box has room
            // for 200 by 100 pixels, a picture of 300 by 50 shows its left 200 columns and all 50
            // rows. Stretch takes neither branch and maps the whole picture onto the whole box.
            source.setSize(source.size().boundedTo(target.size() / forms::twipsPerPixel));
            target.setSize(source.size() * forms::twipsPerPixel);
        }
        // The hint stays on the painter, so it is set anew for each picture, on or off.
        painter_.setRenderHint(QPainter::LosslessImageRendering, !isJpeg(*item.picture));
        inked(item.bounds).drawImage(target, image, source);
    }

    void operator()(const DrawingItem& item)
    {
        if (!item.drawing)
            return;
        QSvgRenderer renderer(QByteArray::fromStdString(item.drawing->svg()));
        // An empty view box has no proportions from which to work out a size.
        if (!renderer.isValid() || renderer.viewBoxF().isEmpty())
            return;
        // The saved state confines the clip to this drawing. The clip is intersected, so one that
        // the caller has set still holds.
        inked(item.bounds).save();
        painter_.setClipRect(toQRect(item.bounds), Qt::IntersectClip);
        renderer.render(&painter_, fitted(renderer.viewBoxF().size(), toQRect(item.bounds), Qt::AlignLeft));
        painter_.restore();
    }

    void operator()(const LineItem& item)
    {
        const QRectF bounds = toQRect(item.bounds);
        // Level and upright lines stay crisp without smoothing; only slanting ones need it.
        painter_.setRenderHint(QPainter::Antialiasing, item.bounds.width != 0 && item.bounds.height != 0);
        painter_.setPen(toQPen(item.pen));
        inked(item.bounds).drawLine(bounds.topLeft(), bounds.bottomRight());
    }

    void operator()(const ShapeItem& item)
    {
        painter_.setRenderHint(QPainter::Antialiasing, item.kind != ShapeKind::Rectangle);
        painter_.setPen(toQPen(item.pen));
        // A default QBrush paints nothing, and it also clears the fill that an earlier shape left
        // on the painter.
        painter_.setBrush(item.fill ? QBrush(forms::toQColor(*item.fill)) : QBrush());
        switch (item.kind) {
        case ShapeKind::Rectangle: return inked(item.bounds).drawRect(toQRect(item.bounds));
        case ShapeKind::Ellipse: return inked(item.bounds).drawEllipse(toQRect(item.bounds));
        case ShapeKind::RoundedRectangle:
            return inked(item.bounds).drawRoundedRect(toQRect(item.bounds), cornerRadius, cornerRadius);
        }
    }

private:
    // Gives out the painter and notes how far down the page has been drawn on. Drawing in this
    // class has to go through here, or paint could take covered paper for bare and leave out a
    // white background that is needed. The top counts as well, in case the height is negative.
    QPainter& inked(const Rect& bounds)
    {
        inkBottom_ = std::max({inkBottom_, bounds.top, bounds.bottom()});
        return painter_;
    }

    void paint(const Rect& bounds, const Frame& frame)
    {
        // Borders do not move inkBottom_: they are drawn after all the backgrounds, so none can
        // cover them. With inkBottom_ at 500, a white box whose top is at 500 is left out, and one
        // at 480 is filled.
        borders_.add(bounds, frame.borders);
        // Lists give every cell a white background, which on bare paper would only cost time and bytes.
        if (!frame.background || (frame.background == Color::White && bounds.top >= inkBottom_))
            return;
        painter_.setRenderHint(QPainter::Antialiasing, false);
        inked(bounds).fillRect(toQRect(bounds), forms::toQColor(*frame.background));
    }

    QPainter& painter_;
    BorderBatch& borders_;
    /// The paper is still bare from here down.
    Twips inkBottom_ = -maxLength;
};

// Places lines of text and queues them. The queued text appears only when finish is called, after
// the last item.
class TextPainter {
public:
    explicit TextPainter(QPainter& painter) : painter_(painter), batch_(painter) {}

    void operator()(const TextItem& item)
    {
        const TextStyle& style = *item.style;
        const Typeface& typeface = Typeface::of(style.characters.font);
        // Two lines of 240 in a box of 600 leave 120 spare, so the text starts 60 lower when
        // anchored in the middle and 120 lower at the bottom. If the lines are taller than the
        // box, spare is negative and the text starts at the top.
        const double spare = item.bounds.height - double(item.lineCount()) * typeface.lineHeight();
        const double share = style.anchor == TextAnchor::Bottom ? 1 : style.anchor == TextAnchor::Middle ? 0.5 : 0;
        double top = item.bounds.top + std::max(0.0, spare) * share;
        for (std::size_t index = 0; index < item.lineCount(); ++index, top += typeface.lineHeight())
            paintLine(item, index, top + typeface.ascent(), typeface);
    }

    void operator()(const RichTextItem& item)
    {
        for (const RichLine& line : item.lines) {
            for (const PlacedRun& run : line.runs) {
                const QPointF origin(item.bounds.left + item.frame.padding() + run.left,
                                     item.bounds.top + line.top + line.ascent);
                batch_.add(origin, run.text, run.style, Typeface::of(run.style.font));
            }
        }
    }

    // Takes the kinds that have no text, since std::visit needs an overload for each alternative.
    void operator()(const auto&) {}

    void finish() { batch_.draw(); }

private:
    void paintLine(const TextItem& item, std::size_t index, double baseline, const Typeface& typeface)
    {
        const double room = item.bounds.width - 2 * item.style->frame.padding();
        // The last line that shows goes to cutShort if text is hidden after it, even when the line
        // itself fits.
        const bool goesOn = index + 1 == item.lineCount() && item.hidesLines();
        std::string_view line = item.line(index);
        double width = typeface.widthOf(line);
        // Blanks at the end are dropped only from a line that is too wide, so that they alone do
        // not cause it to be squeezed or cut.
        if (width > room) {
            line = withoutTrailingBlanks(line);
            width = typeface.widthOf(line);
        }
        if (!goesOn && (line.empty() || width * tightestSqueeze <= room))
            return paintAligned(item, line, width, baseline, typeface);

        // The limit is the width before squeezing. If tightestSqueeze were 0.8, a room of 800
        // would take a line of up to 1000, which paintAligned then narrows to 800.
        const std::string shortened = cutShort(line, typeface, room / tightestSqueeze);
        paintAligned(item, shortened, typeface.widthOf(shortened), baseline, typeface);
    }

    /// Squeezes the line if it is wider than its box.
    void paintAligned(const TextItem& item, std::string_view line, double width, double baseline,
                      const Typeface& typeface)
    {
        const TextStyle& style = *item.style;
        const Twips padding = style.frame.padding();
        // At least one twip, so that a box narrower than its padding does not give a scale of zero
        // or a mirrored line.
        const double room = std::max(1, item.bounds.width - 2 * padding);
        const double share = style.alignment == TextAlignment::Right    ? 1
                             : style.alignment == TextAlignment::Center ? 0.5
                                                                        : 0;
        const QPointF origin(item.bounds.left + padding + std::max(0.0, room - width) * share, baseline);
        if (width <= room)
            return batch_.add(origin, line, style.characters, typeface);

        painter_.save();
        // Moving first and scaling second keeps the left end of the line in place. A width of 1000
        // in a room of 900 is scaled by 0.9, and the height is unchanged.
        painter_.translate(origin);
        painter_.scale(room / width, 1);
        // Needs a batch of its own, drawn before the restore: batch_ is drawn later, when this
        // scale is gone.
        TextBatch squeezed(painter_);
        squeezed.add({}, line, style.characters, typeface);
        squeezed.draw();
        painter_.restore();
    }

    QPainter& painter_;
    TextBatch batch_;
};

} // namespace

void paintItems(QPainter& painter, std::span<const Item> items)
{
    painter.save();
    painter.setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    BorderBatch borders;
    GroundPainter ground(painter, borders);
    // The visitor is passed as a named object, so inkBottom_ carries over from one item to the
    // next.
    for (const Item& item : items)
        std::visit(ground, item);
    // The last line or shape may have left smoothing on, which would blur the borders.
    painter.setRenderHint(QPainter::Antialiasing, false);
    borders.draw(painter);

    TextPainter text(painter);
    for (const Item& item : items)
        std::visit(text, item);
    text.finish();
    painter.restore();
}

} // namespace qpx::reportkit
