#pragma once

#include "platform/reportkit/engine/rows.h"
#include "platform/reportkit/model/section.h"

namespace qpx::reportkit {

/// One level of grouping, and the rows at which its groups begin.
struct GroupLevel {
    /// Either may be missing.
    const Section* header = nullptr;
    const Section* footer = nullptr;
    /// In rising order, followed by the number of rows.
    std::vector<std::size_t> starts;

    RowRange groupOf(std::size_t row) const;
    bool breaksAt(std::size_t row) const { return std::ranges::binary_search(starts, row); }
    /// Whether this is the name of the header or of the footer.
    bool isNamed(std::string_view name) const;
};

/// From the outermost level inwards. A group ends where its key changes, and where a group around it ends.
std::vector<GroupLevel> groupRows(const SectionList& sections, Rows& rows);

} // namespace qpx::reportkit
