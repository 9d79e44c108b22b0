#pragma once

#include "platform/data/recordset.h"

#include <deque>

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

/// The rows of a table, in their original order. An unmodified row without a value is kept as nothing but its place:
/// a server may send a great many of those for a wide table, or for one without columns, in a few bytes each.
class RowList {
public:
    std::size_t size() const { return rows_.size(); }
    /// A blank row reads as Nulls.
    const Row& operator[](std::size_t index) const { return rows_[index] ? *rows_[index] : blank_; }
    bool isBlank(std::size_t index) const { return !rows_[index]; }
    /// The row as one of its own, which a change can be made to.
    Row& changeable(std::size_t index)
    {
        if (!rows_[index])
            rows_[index] = std::make_unique<Row>(blank_);
        return *rows_[index];
    }

    void push_back(Row row) { rows_.push_back(std::make_unique<Row>(std::move(row))); }
    /// An unmodified row of Nulls, one for each of the table's `columns`.
    void pushBlank(std::size_t columns)
    {
        if (blank_.values.size() != columns)
            blank_.values.assign(columns, Null());
        rows_.emplace_back();
    }
    void erase(std::size_t index) { rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index)); }

private:
    /// A deque, so that a long table never stands twice in memory while it grows.
    std::deque<std::unique_ptr<Row>> rows_;
    Row blank_;
};

/// A recordset's content.
struct Table {
    /// The hidden ones stand last.
    std::vector<Column> columns;
    RowList rows;
    bool updatable = true;
    /// Such as CommandTimeout.
    Annotations settings;
};

} // namespace qpx::data
