#pragma once

#include "platform/forms/user_target.h"

#include <algorithm>

namespace qpx::grid {

/// Rows and columns count from 0 and include the fixed ones.
using forms::Cell;

/// A run of rows or of columns, both ends included.
struct Span {
    int first = 0;
    int last = -1;

    static constexpr Span between(int one, int other) { return {std::min(one, other), std::max(one, other)}; }

    constexpr int size() const { return std::max(last - first + 1, 0); }
    constexpr bool contains(int line) const { return line >= first && line <= last; }
    constexpr bool contains(Span other) const { return contains(other.first) && contains(other.last); }

    bool operator==(const Span&) const = default;
};

/// A rectangle of cells.
struct Block {
    Span rows;
    Span cols;

    static constexpr Block between(Cell one, Cell other)
    {
        return {Span::between(one.row, other.row), Span::between(one.col, other.col)};
    }

    constexpr bool contains(Cell cell) const { return rows.contains(cell.row) && cols.contains(cell.col); }
    constexpr bool contains(Block other) const { return rows.contains(other.rows) && cols.contains(other.cols); }

    bool operator==(const Block&) const = default;
};

} // namespace qpx::grid
