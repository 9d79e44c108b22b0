/*
 * Stretches a selection or resizes a line while the mouse button is held. Both gestures read the
 * pointer from the view and ignore the Mouse they are given. A sweep sets an alarm when it has to
 * reach beyond the nearest cell, and so goes on scrolling while the mouse is still. One edge
 * search serves both the query for a movable edge and the gesture that moves it, so the two agree.
 */
#include "platform/grid/qt/gesture.h"

#include "platform/grid/qt/view.h"
#include "platform/system/clock.h"

namespace qpx::grid {
namespace {

constexpr system::Milliseconds scrollInterval{60};
/// How near to an edge the pointer takes hold of it.
constexpr Twips grip = 45;
/// A line that the user has shrunk stays wide enough to be taken hold of again.
constexpr Twips smallestDraggedSize = 2 * grip;

/// The line to select up to: the one nearest to the pointer, or the next one beyond the window on the pointer's side.
int lineToReach(const Axis& axis, int nearest, Twips pointer, Twips room, bool staysInHeading)
{
    if (pointer >= room)
        return axis.stepped(nearest, 1);
    // With the first scrolled row at 5, a pointer above the window reaches for row 4, which then
    // scrolls into view. A sweep that began in the heading stays at row 5, as its pointer is
    // expected to be there.
    if (pointer < 0 || nearest < axis.fixed())
        return axis.stepped(axis.firstScrolled(), staysInHeading ? 0 : -1);
    return nearest;
}

class SelectionSweep : public Gesture, public std::enable_shared_from_this<SelectionSweep> {
public:
    SelectionSweep(View& view, Sweep sweep) : view_(view), sweep_(sweep), pressed_(view.cellNearPointer()) {}

    bool move(const Mouse&) override
    {
        // A hand that trembles inside the pressed cell must not undo what MouseDown's handler selected.
        moved_ = moved_ || view_.cellNearPointer() != pressed_;
        // Once set, moved_ stays set, so returning to the pressed cell still draws the selection
        // back to it.
        if (moved_)
            follow();
        return true;
    }

private:
    void follow()
    {
        FlexGrid& grid = view_.grid();
        if (!hasScrollingCells(grid))
            return;
        const forms::Point pointer = view_.pointerAmongCells();
        const forms::Size room = grid.viewport().size;
        const Cell nearest = view_.cellNearPointer();
        const Cell end{
            lineToReach(grid.rowAxis(), nearest.row, pointer.y, room.height, pressed_.row < grid.FixedRows()),
            lineToReach(grid.colAxis(), nearest.col, pointer.x, room.width, pressed_.col < grid.FixedCols())};
        // The current cell stays the anchor and only the end follows the pointer, before whole
        // lines are applied.
        view_.select(widened(grid, {grid.currentCell(), end}, sweep_));

        // Drops the previous alarm, so that at most one is pending and none is left once the
        // pointer is back among the cells.
        alarm_.reset();
        if (end != nearest) {
            grid.reveal(end);
            // The alarm goes off outside any mouse event, so it enters the grid's guard itself.
            // The shared pointer taken at that moment keeps the gesture alive if a handler ends it
            // meanwhile. The alarm itself holds only this, as a stored shared pointer would keep
            // the gesture alive for good.
            alarm_ = system::clock().setAlarm(
                scrollInterval, [this] { view_.grid().guarded([self = shared_from_this()] { self->follow(); }); });
        }
    }

    View& view_;
    Sweep sweep_;
    Cell pressed_;
    bool moved_ = false;
    std::unique_ptr<system::Alarm> alarm_;
};

struct Edge {
    Qt::Orientation moves;
    Placement of;
};

std::optional<Edge> edgeNear(Qt::Orientation moves, const Axis& axis, Twips pointer, Twips room)
{
    for (const Placement& placed : axis.placements(room)) {
        // An edge at 1000 is taken hold of from 955 up to 1044. Where two edges are that close
        // together, the first in the list wins.
        if (pointer >= placed.end - grip && pointer - grip < placed.end)
            return Edge{moves, placed};
    }
    return std::nullopt;
}

std::optional<Edge> edgeAtPointer(const View& view)
{
    const FlexGrid& grid = view.grid();
    const forms::Point pointer = view.pointerAmongCells();
    const forms::Size room = grid.viewport().size;
    // A column's edge is taken hold of in the fixed rows and a row's in the fixed columns, so the
    // position is measured along the other axis.
    const auto inHeadings = [&](Resizing kind, const Axis& across, Twips position) {
        const Resizing allowed = grid.style().AllowUserResizing;
        return (allowed == kind || allowed == Resizing::Both) && position >= 0 &&
               position < across.length(across.fixedLines());
    };
    std::optional<Edge> edge;
    if (inHeadings(Resizing::Columns, grid.rowAxis(), pointer.y))
        edge = edgeNear(Qt::Horizontal, grid.colAxis(), pointer.x, room.width);
    // In the corner both kinds may be within reach, and the column's edge goes first.
    if (!edge && inHeadings(Resizing::Rows, grid.colAxis(), pointer.x))
        edge = edgeNear(Qt::Vertical, grid.rowAxis(), pointer.y, room.height);
    return edge;
}

class EdgeMove : public Gesture {
public:
    EdgeMove(View& view, Edge edge) : view_(view), edge_(edge), origin_(pointer()) {}

    bool move(const Mouse&) override
    {
        // Measured from the press, so the line does not jump: 1000 wide, pressed at 990 and
        // dragged to 1200, it becomes 1210.
        resize(std::max(originalSize() + pointer() - origin_, smallestDraggedSize));
        return true;
    }

    void cancel() override { resize(originalSize()); }

private:
    bool horizontal() const { return edge_.moves == Qt::Horizontal; }
    Twips pointer() const { return horizontal() ? view_.pointerAmongCells().x : view_.pointerAmongCells().y; }
    // Taken from the placement as it was at the press, so resizing does not alter it and cancel
    // can restore it.
    Twips originalSize() const { return edge_.of.end - edge_.of.start; }

    void resize(Twips size)
    {
        FlexGrid& grid = view_.grid();
        // The grid may have lost the line during the drag, and then nothing is resized.
        if (horizontal() && edge_.of.line < grid.Cols())
            grid.setColWidth(edge_.of.line, size);
        else if (!horizontal() && edge_.of.line < grid.Rows())
            grid.setRowHeight(edge_.of.line, size);
    }

    View& view_;
    Edge edge_;
    // Has to stay below view_ and edge_, because its initialiser calls pointer(), which reads
    // both.
    Twips origin_;
};

} // namespace

std::shared_ptr<Gesture> sweepSelection(View& view, Sweep sweep)
{
    return std::make_shared<SelectionSweep>(view, sweep);
}

std::optional<Qt::Orientation> resizableEdgeAtPointer(const View& view)
{
    const auto edge = edgeAtPointer(view);
    return edge ? std::optional(edge->moves) : std::nullopt;
}

std::shared_ptr<Gesture> resizeAtPointer(View& view)
{
    const auto edge = edgeAtPointer(view);
    return edge ? std::make_shared<EdgeMove>(view, *edge) : nullptr;
}

} // namespace qpx::grid
