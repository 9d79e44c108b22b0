#pragma once

#include "platform/reportkit/model/controls.h"
#include "platform/reportkit/script/environment.h"

namespace qpx::reportkit {

/// From `begin` up to `end`.
struct RowRange {
    std::size_t begin = 0;
    std::size_t end = 0;
};

/// The rows of one run, counted from 0, and the one that is being printed. A report without a recordset has one row
/// without columns. The recordset's cursor is put back at the end.
class Rows {
public:
    /// `source` may be a null pointer.
    explicit Rows(DataControl* source);
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;
    ~Rows();

    const std::shared_ptr<data::Recordset>& recordset() const { return recordset_; }
    std::size_t count() const { return count_; }

    /// Reads a column or an "=" expression in the current row. A name that is no column reads as Null.
    script::Reader readerOf(std::string_view dataField);
    /// What `reader` gives in another row than the current one.
    Variant readAt(std::size_t row, const script::Reader& reader);

    /// Moves the recordset's own cursor to the current row, for a script to read.
    void showToScripts();

    std::size_t current = 0;

private:
    script::Reader columnReader(std::string_view name);

    std::shared_ptr<data::Recordset> recordset_;
    std::size_t first_ = 0;
    std::size_t count_ = 1;
    std::size_t foundAt_ = 0;
    bool moved_ = false;
};

} // namespace qpx::reportkit
