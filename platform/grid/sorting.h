#pragma once

#include "platform/grid/sheet.h"

namespace qpx::grid {

enum class SortOrder : std::int16_t {
    None,
    /// Numbers first, by value, and then other text ignoring case.
    GenericAscending,
    GenericDescending,
    /// Text that is no number counts as 0.
    NumericAscending,
    NumericDescending,
    TextAscending,
    TextDescending,
    /// Dictionary order in which case breaks a tie: "e", "E", "f".
    CaseSensitiveAscending,
    CaseSensitiveDescending,
    /// As the grid's Compare event says.
    Custom,
};

/// Whether the row that now stands earlier belongs after the one that stands later.
using OutOfOrder = std::function<bool(int earlier, int later)>;

/// The rows' indexes in their new order. The sort is stable, and gives every row exactly once whatever the answers.
std::vector<int> sortedRows(Span rows, const OutOfOrder& outOfOrder);

/// The same for the block's rows, by its columns from left to right, in one of the built-in orders.
std::vector<int> sortedRows(const Sheet& sheet, Block keys, SortOrder order);

} // namespace qpx::grid
