/*
 * Gathers glyphs by typeface and colour, so that each group is painted with one call. Text that
 * the typeface does not report as plain is painted by add at once, as are underlines and strikes.
 * Queued glyphs wait for draw, which leaves the batch empty.
 */
#include "platform/reportkit/pages/qt/text_batch.h"

#include "platform/forms/qt/conversions.h"
#include "platform/reportkit/text/qt/typeface.h"

#include <QGlyphRun>
#include <QPainter>

namespace qpx::reportkit {

namespace {

// As fractions of the font's size, and downwards from the baseline.
constexpr double underlineOffset = 0.1;
constexpr double strikeOffset = -0.3;
constexpr double ruleThickness = 0.06;

} // namespace

void TextBatch::add(QPointF origin, std::string_view text, const CharacterStyle& style, const Typeface& typeface)
{
    Glyphs& glyphs = glyphsOf(typeface, style.color);
    const auto earlier = glyphs.indexes.size();
    QPointF position = origin;
    const bool plain = typeface.forEachGlyph(text, [&](Typeface::Glyph glyph) {
        glyphs.indexes.append(glyph.index);
        glyphs.positions.append(position);
        position.rx() += glyph.advance;
    });
    if (!plain) {
        // Some glyphs may have been queued before the text proved not to be plain. They are taken
        // back, or they would be painted a second time.
        glyphs.indexes.resize(earlier);
        glyphs.positions.resize(earlier);
        painter_.setFont(typeface.font());
        painter_.setPen(forms::toQColor(style.color));
        painter_.drawText(origin, forms::toQString(text));
    }
    if (style.font.underline || style.font.strikethrough)
        decorate(origin, typeface.widthOf(text), style);
}

void TextBatch::draw()
{
    for (const Glyphs& glyphs : std::exchange(runs_, {})) {
        // A group is empty when none of its text was plain.
        if (glyphs.indexes.isEmpty())
            continue;
        QGlyphRun run;
        run.setRawFont(glyphs.typeface->rawFont());
        // setRawData does not copy, so the arrays must live until the run is drawn; the loop keeps
        // them.
        run.setRawData(glyphs.indexes.data(), glyphs.positions.data(), static_cast<int>(glyphs.indexes.size()));
        painter_.setPen(forms::toQColor(glyphs.color));
        painter_.drawGlyphRun({}, run);
    }
}

TextBatch::Glyphs& TextBatch::glyphsOf(const Typeface& typeface, Color color)
{
    for (Glyphs& glyphs : runs_) {
        // Compared by address, and used again in draw, so a typeface must outlive the batch's
        // queued glyphs.
        if (glyphs.typeface == &typeface && glyphs.color == color)
            return glyphs;
    }
    return runs_.emplace_back(&typeface, color);
}

void TextBatch::decorate(QPointF origin, double width, const CharacterStyle& style)
{
    // At 10 points this is 200 twips: the underline lies 20 below the baseline, the strike 60
    // above it, and both are 12 thick.
    const double size = style.font.size * forms::twipsPerPoint;
    const auto rule = [&](double offset) {
        const QPointF left = origin + QPointF(0, offset * size);
        painter_.drawLine(left, left + QPointF(width, 0));
    };
    painter_.setPen(QPen(forms::toQColor(style.color), ruleThickness * size, Qt::SolidLine, Qt::FlatCap));
    if (style.font.underline)
        rule(underlineOffset);
    if (style.font.strikethrough)
        rule(strikeOffset);
}

} // namespace qpx::reportkit
