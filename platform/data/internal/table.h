#pragma once

#include "platform/data/recordset.h"

namespace qpx::data {

struct Row {
    /// One for each column, hidden ones included.
    std::vector<Variant> values;
    RowStatus status = RowStatus::Unmodified;
    /// Of a modified row: the values as the server sent them.
    std::vector<Variant> original;
    /// Of a modified or new row: the columns that were given a value. The server writes only those.
    std::vector<bool> assigned;

    /// Readies an unmodified row for its first change.
    void beginChange()
    {
        status = RowStatus::Modified;
        original = values;
        assigned.assign(values.size(), false);
    }

    static Row added(std::size_t columns)
    {
        return {.values = std::vector<Variant>(columns, Null()),
                .status = RowStatus::New,
                .assigned = std::vector<bool>(columns)};
    }
};

/// A recordset's content, in its original order.
struct Table {
    /// The hidden ones stand last.
    std::vector<Column> columns;
    std::vector<Row> rows;
    bool updatable = true;
    /// Such as CommandTimeout.
    Annotations settings;
};

} // namespace qpx::data
