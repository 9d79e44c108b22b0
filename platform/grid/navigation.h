#pragma once

#include "platform/grid/model.h"

// What the user's clicks and keys select.

namespace qpx::grid {

struct Selection {
    Cell current;
    Cell end;
};

/// Whether a selection takes in whole rows, whole columns or, with both, everything.
struct Sweep {
    bool wholeRows = false;
    bool wholeCols = false;
};

enum class Step { Up, Down, Back, Forward, PageUp, PageDown, RowStart, RowEnd, GridStart, GridEnd };

/// Whether there is any cell that the user can select.
bool hasScrollingCells(const Model& grid);

/// What the selection mode alone asks for.
Sweep sweepOf(const Model& grid);
/// What a press on this cell, which may be a heading, asks for.
Sweep sweepFrom(const Model& grid, Cell pressed);
Selection widened(const Model& grid, Selection selection, Sweep sweep);

/// A heading or a hidden cell stands for the next scrolling cell that shows.
Cell selectableCell(const Model& grid, Cell cell);
Cell cellAfter(const Model& grid, Cell from, Step step);

} // namespace qpx::grid
