#pragma once

#include "platform/reportkit/text/rich_text.h"

#include <QList>
#include <QPointF>

#include <deque>

class QPainter;

namespace qpx::reportkit {

class Typeface;

/// Gathers text and draws it as one run of glyphs for each font and colour, which is much faster than text by text.
class TextBatch {
public:
    explicit TextBatch(QPainter& painter) : painter_(painter) {}

    /// `origin` is the left end of the baseline, and `typeface` that of the style's font.
    void add(QPointF origin, std::string_view text, const CharacterStyle& style, const Typeface& typeface);
    void draw();

private:
    struct Glyphs {
        const Typeface* typeface;
        Color color;
        QList<quint32> indexes;
        QList<QPointF> positions;
    };

    Glyphs& glyphsOf(const Typeface& typeface, Color color);
    void decorate(QPointF origin, double width, const CharacterStyle& style);

    QPainter& painter_;
    std::deque<Glyphs> runs_;
};

} // namespace qpx::reportkit
