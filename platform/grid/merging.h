#pragma once

#include "platform/grid/cell.h"

namespace qpx::grid {

class Model;

/// The cells that show as one with this cell, as far as they lie within `limits`. Empty cells never merge, nor does a
/// fixed cell with a scrolling one. Where a cell could go either way, its row comes first.
Block mergedBlock(const Model& grid, Cell cell, Block limits);

} // namespace qpx::grid
