/*
 * Lays out the cells and scroll bars, paints them, and translates between places and cells.
 * invalidate posts one layout event; event then clears the stale mark and runs arrange, which
 * reads the grid's viewport, positions both bars and asks for a repaint. A user's move of a bar
 * goes the other way, through guarded into scrollTo. The lookups by pointer work from pointer_, so
 * pointAt has to run first for them to answer for the current position.
 */
#include "platform/grid/qt/view.h"

#include "platform/forms/qt/conversions.h"
#include "platform/grid/qt/painter.h"

#include <QCoreApplication>
#include <QPainter>

// Showing the grid and its scroll bars, and finding places in it. Input is in view_input.cpp.

namespace qpx::grid {
namespace {

/// Lines are painted to the nearest pixel, so a pixel belongs to the line that holds its middle.
constexpr Twips halfPixel = forms::twipsPerPixel / 2;

// The search needs the placements in order of their ends. A position past the last line gives that
// line, and no placements at all give 0. With a half pixel of 7 and lines ending at 300 and 600,
// position 292 gives the first line and 293 the second.
int lineNear(const Axis& axis, Twips position, Twips room)
{
    const auto placements = axis.placements(room);
    const auto found = std::ranges::upper_bound(placements, position + halfPixel, {}, &Placement::end);
    return found != placements.end() ? found->line : placements.empty() ? 0 : placements.back().line;
}

// Tells a real hit from a position that lineNear would merely pull to the closest line.
bool holdsLine(const Axis& axis, Twips position, Twips room)
{
    const auto placements = axis.placements(room);
    return position >= 0 && position < room && !placements.empty() && position + halfPixel < placements.back().end;
}

// Only the part within the room counts: a line from 900 to 1500 in a room of 1200 gives 1050.
std::optional<Twips> middleOfLine(const Axis& axis, int line, Twips room)
{
    const auto placements = axis.placements(room);
    const auto found = std::ranges::find(placements, line, &Placement::line);
    if (found == placements.end())
        return std::nullopt;
    return found->start + (std::min(found->end, room) - found->start) / 2;
}

void follow(QScrollBar& bar, const Axis& axis, Twips room, bool tracking)
{
    // Changing the range or the value would otherwise emit valueChanged and scroll the grid from
    // here.
    const QSignalBlocker quiet(bar);
    bar.setTracking(tracking);
    bar.setRange(axis.fixed(), axis.lastPageStart(room));
    bar.setPageStep(axis.linesPerPage(room));
    // The range has to be set before this, as setValue clamps to it. A slider that the user is
    // holding keeps its place.
    if (!bar.isSliderDown())
        bar.setValue(axis.firstScrolled());
}

} // namespace

View::View(FlexGrid& grid) : grid_(grid)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAcceptDrops(true);
    for (QScrollBar* bar : {&horizontalBar_, &verticalBar_}) {
        bar->hide();
        bar->setCursor(Qt::ArrowCursor);
        // Presses that a bar leaves unhandled would otherwise reach the view and count as presses
        // on cells.
        bar->setAttribute(Qt::WA_NoMousePropagation);
    }
    connect(&horizontalBar_, &QScrollBar::valueChanged, this, [this](int col) {
        grid_.guarded([&] { grid_.scrollTo({grid_.TopRow(), col}); });
    });
    connect(&verticalBar_, &QScrollBar::valueChanged, this, [this](int row) {
        grid_.guarded([&] { grid_.scrollTo({row, grid_.LeftCol()}); });
    });
}

void View::invalidate()
{
    if (!std::exchange(stale_, true))
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

void View::setFrozen(bool frozen)
{
    if (frozen == frozen_)
        return;
    // Brings the layout up to date for the picture. frozen_ changes only after grab, which paints
    // through paintEvent and would otherwise get the old picture.
    arrange();
    frozenPicture_ = frozen && isVisible() ? grab() : QPixmap();
    frozen_ = frozen;
    invalidate();
}

bool View::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) {
        // Cleared first, so that an invalidate during arrange posts a new event.
        stale_ = false;
        arrange();
    }
    return QWidget::event(event);
}

void View::arrange()
{
    if (frozen_)
        return;
    grid_.settleScrolling();
    const Viewport view = grid_.viewport();
    const Style& style = grid_.style();
    const QRect cells = cellArea();
    const int thickness = forms::toPixels(scrollBarThickness);

    horizontalBar_.setLayoutDirection(style.RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    horizontalBar_.setGeometry(cells.left(), cells.bottom() + 1, cells.width(), thickness);
    horizontalBar_.setVisible(view.horizontalBar);
    follow(horizontalBar_, grid_.colAxis(), view.size.width, style.ScrollTrack);

    verticalBar_.setGeometry(style.RightToLeft ? cells.left() - thickness : cells.right() + 1, cells.top(), thickness,
                             cells.height());
    verticalBar_.setVisible(view.verticalBar);
    follow(verticalBar_, grid_.rowAxis(), view.size.height, style.ScrollTrack);
    update();
}

void View::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (frozen_) {
        // The picture is empty if the view was hidden when frozen, and may be smaller than the
        // widget after a resize.
        painter.fillRect(rect(), forms::toQColor(grid_.style().BackColorBkg));
        painter.drawPixmap(0, 0, frozenPicture_);
    } else {
        paintGrid(painter, grid_);
    }
}

QRect View::cellArea() const
{
    return forms::toPixels(grid_.viewport().bounds());
}

forms::Point View::pointAt(QPoint global)
{
    return pointer_ = forms::toTwips(mapFromGlobal(global) - cellArea().topLeft());
}

forms::Point View::pointerAmongCells() const
{
    if (!grid_.style().RightToLeft)
        return pointer_;
    // Mirrors by whole pixels: in an area 200 pixels wide, pixel 30 becomes 169.
    return {forms::toTwips(cellArea().width() - 1) - pointer_.x, pointer_.y};
}

Cell View::cellNearPointer() const
{
    const auto [x, y] = pointerAmongCells();
    const forms::Size room = grid_.viewport().size;
    return {lineNear(grid_.rowAxis(), y, room.height), lineNear(grid_.colAxis(), x, room.width)};
}

std::optional<Cell> View::cellUnderPointer() const
{
    const auto [x, y] = pointerAmongCells();
    const forms::Size room = grid_.viewport().size;
    if (!holdsLine(grid_.rowAxis(), y, room.height) || !holdsLine(grid_.colAxis(), x, room.width))
        return std::nullopt;
    return cellNearPointer();
}

std::optional<forms::Point> View::middleOf(Cell cell) const
{
    const forms::Rect area = grid_.viewport().bounds();
    const auto x = middleOfLine(grid_.colAxis(), cell.col, area.width);
    const auto y = middleOfLine(grid_.rowAxis(), cell.row, area.height);
    if (!x || !y)
        return std::nullopt;
    return forms::Point{grid_.style().RightToLeft ? area.right() - *x : area.left + *x, area.top + *y};
}

} // namespace qpx::grid
