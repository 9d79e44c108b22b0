/*
 * Works out which cells a press or a key step selects, without changing the grid. Rows and columns
 * are treated alike through their axes, and a line of size zero counts as hidden. Results that
 * land on a heading or a hidden line are moved on by selectableCell. A Sweep says which directions
 * to stretch, and widened applies it to a selection.
 */
#include "platform/grid/navigation.h"

namespace qpx::grid {
namespace {

int firstShown(const Axis& axis)
{
    // Steps forward from the last heading, so that a hidden first line is passed over. The maximum
    // keeps the result out of the headings.
    return std::max(axis.stepped(axis.fixed() - 1, 1), axis.fixed());
}

int lastShown(const Axis& axis)
{
    // Starts one past the end: with 10 lines it steps back from 10, and the result is at most 9.
    return std::min(axis.stepped(axis.count(), -1), axis.count() - 1);
}

int selectableLine(const Axis& axis, int line)
{
    if (line < axis.fixed())
        return firstShown(axis);
    return axis.size(line) == 0 ? axis.stepped(line, 1) : line;
}

} // namespace

bool hasScrollingCells(const Model& grid)
{
    return grid.Rows() > grid.FixedRows() && grid.Cols() > grid.FixedCols();
}

Sweep sweepOf(const Model& grid)
{
    const Selecting mode = grid.style().SelectionMode;
    return {.wholeRows = mode == Selecting::ByRow, .wholeCols = mode == Selecting::ByColumn};
}

Sweep sweepFrom(const Model& grid, Cell pressed)
{
    // A press can only add to what the mode asks for. With big selections allowed, a press on the
    // corner sets both flags and so takes in everything.
    Sweep sweep = sweepOf(grid);
    if (grid.style().AllowBigSelection) {
        sweep.wholeRows = sweep.wholeRows || pressed.col < grid.FixedCols();
        sweep.wholeCols = sweep.wholeCols || pressed.row < grid.FixedRows();
    }
    return sweep;
}

Selection widened(const Model& grid, Selection selection, Sweep sweep)
{
    // With 1 fixed column out of 5, current goes to column 1 and end to column 4, while the rows
    // stay as they were.
    if (sweep.wholeRows) {
        selection.current.col = grid.FixedCols();
        selection.end.col = grid.Cols() - 1;
    }
    if (sweep.wholeCols) {
        selection.current.row = grid.FixedRows();
        selection.end.row = grid.Rows() - 1;
    }
    return selection;
}

Cell selectableCell(const Model& grid, Cell cell)
{
    return {selectableLine(grid.rowAxis(), cell.row), selectableLine(grid.colAxis(), cell.col)};
}

Cell cellAfter(const Model& grid, Cell from, Step step)
{
    const Axis& rows = grid.rowAxis();
    const Axis& cols = grid.colAxis();
    const int page = rows.linesPerPage(grid.viewport().size.height);
    const auto moved = [&](int down, int forward) {
        // A step up from the first scrolling row may reach a heading, and selectableCell brings it
        // back to the first row that shows.
        return selectableCell(grid, {rows.stepped(from.row, down), cols.stepped(from.col, forward)});
    };
    switch (step) {
    case Step::Up: return moved(-1, 0);
    case Step::Down: return moved(1, 0);
    case Step::Back: return moved(0, -1);
    case Step::Forward: return moved(0, 1);
    case Step::PageUp: return moved(-page, 0);
    case Step::PageDown: return moved(page, 0);
    case Step::RowStart: return selectableCell(grid, {from.row, firstShown(cols)});
    case Step::RowEnd: return selectableCell(grid, {from.row, lastShown(cols)});
    case Step::GridStart: return {firstShown(rows), firstShown(cols)};
    case Step::GridEnd: return {lastShown(rows), lastShown(cols)};
    }
    // Reached only by a value that is none of the enumerators.
    return from;
}

} // namespace qpx::grid
