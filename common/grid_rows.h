#pragma once

#include "platform/automation/array.h"
#include "platform/grid/flex_grid.h"

// The result grids of the two search controls, row by row.

namespace qpx::common {

inline void selectWholeRow(grid::Model& grid, int row)
{
    grid.select({row, 0}, {row, grid.Cols() - 1});
}

/// The texts of the current row's first cells.
inline std::vector<Variant> currentCells(const grid::Model& grid, int count)
{
    std::vector<Variant> cells;
    for (int col = 0; col < count; ++col)
        cells.emplace_back(grid.TextMatrix(grid.Row(), col));
    return cells;
}

/// The height that a control needs for its grid to show every row.
inline forms::Twips bottomOfRows(const grid::FlexGrid& grid)
{
    return grid.top() + grid.Rows() * grid.RowHeight(0);
}

/// A custom sort, ascending by `keyOf(row)`. Each key is worked out once, and rows with equal keys keep their order.
template <std::invocable<int> KeyOf>
void sortRowsBy(grid::Model& grid, KeyOf keyOf)
{
    std::vector<std::invoke_result_t<KeyOf, int>> keys;
    keys.reserve(grid.Rows());
    for (int row = 0; row < grid.Rows(); ++row)
        keys.push_back(keyOf(row));

    const ScopedConnection comparing =
        grid.Compare.connect([&](int row1, int row2, std::int16_t& cmp) { cmp = keys[row2] < keys[row1] ? 1 : -1; });
    grid.Sort(grid::SortOrder::Custom);
}

} // namespace qpx::common
