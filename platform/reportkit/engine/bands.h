#pragma once

#include "platform/reportkit/model/report.h"

namespace qpx::reportkit {

/// How a report's width is shared out over pages that stand side by side. A band begins where a column does.
class Bands {
public:
    Bands(const Report& layout, const Sheet& sheet);

    std::size_t count() const { return starts_.size(); }
    /// Where a band begins and ends within the report's width.
    Twips startOf(std::size_t band) const { return starts_[band]; }
    Twips endOf(std::size_t band) const;
    /// The band that holds what begins here.
    std::size_t at(Twips left) const;

    /// The box of a text, narrowed to what its band can show, so that the text wraps there.
    Rect narrowed(Rect bounds) const;

private:
    Twips printWidth_;
    Twips printable_;
    /// From the left margin to the edge of the paper.
    Twips toEdge_;
    std::vector<Twips> starts_{0};
};

} // namespace qpx::reportkit
