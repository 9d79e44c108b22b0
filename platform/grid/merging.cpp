#include "platform/grid/merging.h"

#include "platform/grid/model.h"

namespace qpx::grid {
namespace {

/// The lines among `limits` that are fixed if this one is, or scroll if it does.
Span bandOf(const Axis& axis, int line, Span limits)
{
    const Span band = line < axis.fixed() ? axis.fixedLines() : axis.scrollingLines();
    return {std::max(band.first, limits.first), std::min(band.last, limits.last)};
}

/// The longest run around `start` in which `joins(i)` holds between every line i and the next.
Span runAround(int start, Span limits, const auto& joins)
{
    Span run{start, start};
    while (run.first > limits.first && joins(run.first - 1))
        --run.first;
    while (run.last < limits.last && joins(run.last))
        ++run.last;
    return run;
}

/// Whether `alike` holds for all the merging lines that lead up to this one.
bool agreesWithEarlierLines(const Axis& axis, int line, const auto& alike)
{
    const int first = line < axis.fixed() ? 0 : axis.fixed();
    while (--line >= first && axis.merges(line)) {
        if (!alike(line))
            return false;
    }
    return true;
}

bool restricts(const Model& grid, Merging direction)
{
    return grid.style().MergeCells == direction || grid.style().MergeCells == Merging::RestrictBoth;
}

Span runAcross(const Model& grid, Cell cell, Span limits)
{
    return runAround(cell.col, limits, [&](int col) {
        const auto alike = [&](int row) { return grid.TextMatrix(row, col) == grid.TextMatrix(row, col + 1); };
        return grid.MergeRow(cell.row) && alike(cell.row) &&
               (!restricts(grid, Merging::RestrictRows) || agreesWithEarlierLines(grid.rowAxis(), cell.row, alike));
    });
}

} // namespace

Block mergedBlock(const Model& grid, Cell cell, Block limits)
{
    if (grid.style().MergeCells == Merging::Never || grid.TextMatrix(cell.row, cell.col).empty())
        return Block::between(cell, cell);

    const Span colLimits = bandOf(grid.colAxis(), cell.col, limits.cols);
    const Span cols = runAcross(grid, cell, colLimits);
    const Span rows = runAround(cell.row, bandOf(grid.rowAxis(), cell.row, limits.rows), [&](int row) {
        const auto alike = [&](int col) { return grid.TextMatrix(row, col) == grid.TextMatrix(row + 1, col); };
        const auto spansSameColumns = [&](int each) { return runAcross(grid, {each, cols.first}, colLimits) == cols; };
        return grid.MergeCol(cols.first) && alike(cols.first) && spansSameColumns(row) && spansSameColumns(row + 1) &&
               (!restricts(grid, Merging::RestrictColumns) ||
                agreesWithEarlierLines(grid.colAxis(), cols.first, alike));
    });
    return {rows, cols};
}

} // namespace qpx::grid
