#pragma once

#include "platform/data/internal/table.h"

namespace qpx::data {

struct SortKey {
    std::string field;
    bool descending = false;
};

/// Reads "Due DESC, [Last Name]". Malformed text is the bad-argument error.
std::vector<SortKey> parseSort(std::string_view sort);

/// Sorts row numbers by one column, keeping the order of ties. Null comes first, and text ignores case.
void sortRows(std::vector<std::size_t>& rows, const Table& table, std::size_t column, bool descending);

} // namespace qpx::data
