#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace qpx::grid {

/// Moves `items[order[i]]` to `first + i`. The order holds each of the places that it covers exactly once.
template <typename T>
void reorder(std::vector<T>& items, int first, std::span<const int> order)
{
    std::vector<T> moved;
    moved.reserve(order.size());
    for (const int from : order)
        moved.push_back(std::move(items[from]));
    std::ranges::move(moved, items.begin() + first);
}

} // namespace qpx::grid
