#pragma once

#include "platform/reportkit/engine/groups.h"

#include <unordered_set>

namespace qpx::reportkit {

/// The total of a summary field. It is worked out from the rows themselves and not gathered while they print, so it is
/// right wherever the field stands: in a header, or before the last row.
class Summary {
public:
    /// A subtotal whose group is not among the levels is that of its own section, or else of the whole report.
    Summary(const Field& field, const Section& section, std::span<const GroupLevel> levels, Rows& rows);

    /// For the current row.
    Variant value();

private:
    RowRange range() const;
    void include(const Variant& value);

    Rows& rows_;
    const GroupLevel* group_ = nullptr;
    SummaryFunction function_;
    bool running_;
    /// Empty for a field that counts the rows themselves.
    script::Reader read_;

    // What has been included so far. A running total goes on from here.
    RowRange included_;
    Variant sum_ = 0;
    std::int32_t count_ = 0;
    std::unordered_set<std::string> distinct_;
};

} // namespace qpx::reportkit
