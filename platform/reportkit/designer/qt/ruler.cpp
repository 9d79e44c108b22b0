/*
 * Draws a strip of inch scales, with the marks highlighted on them. setScales stores both lists
 * and asks for a repaint; paintEvent then lays background, scales, marks, ticks and edge over one
 * another, so the order of those calls decides what stays visible. across turns a stretch along
 * the ruler into a rectangle for either orientation, so the painting code need not tell them
 * apart.
 */
#include "platform/reportkit/designer/qt/ruler.h"

#include "platform/forms/geometry.h"
#include "platform/reportkit/designer/qt/look.h"

#include <QPainter>

namespace qpx::reportkit::designer {

void Ruler::setScales(std::vector<Stretch> scales, std::vector<Stretch> marks)
{
    scales_ = std::move(scales);
    marks_ = std::move(marks);
    update();
}

/// Reaches `depth` pixels in from the side that faces the surface.
QRect Ruler::across(Stretch stretch, int depth) const
{
    return orientation_ == Qt::Horizontal ? QRect(stretch.start, thickness - depth, stretch.length, depth)
                                          : QRect(thickness - depth, stretch.start, depth, stretch.length);
}

void Ruler::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colors::title);
    for (const Stretch scale : scales_)
        painter.fillRect(across(scale), Qt::white);
    for (const Stretch mark : marks_)
        painter.fillRect(across(mark), colors::selectedTitle);

    QFont small = font();
    small.setPixelSize(10);
    painter.setFont(small);
    painter.setPen(colors::ink);
    for (const Stretch scale : scales_)
        paintTicks(painter, scale);
    // The longer of the two sides is the ruler's length only if it is longer than it is thick;
    // otherwise the surplus is clipped.
    painter.fillRect(across({0, std::max(width(), height())}, 1), colors::edge);
}

void Ruler::paintTicks(QPainter& painter, Stretch scale) const
{
    constexpr int ticksPerInch = 8;
    constexpr int spacing = forms::pixelsPerInch / ticksPerInch;
    for (int tick = 0; tick * spacing <= scale.length; ++tick) {
        const int place = scale.start + tick * spacing;
        if (tick > 0 && tick % ticksPerInch == 0) {
            const QRect room = across({place - spacing, 2 * spacing + 1});
            painter.drawText(room, Qt::AlignCenter, QString::number(tick / ticksPerInch));
        } else {
            painter.fillRect(across({place, 1}, tick % (ticksPerInch / 2) == 0 ? 8 : 4), colors::faintInk);
        }
    }
}

} // namespace qpx::reportkit::designer
