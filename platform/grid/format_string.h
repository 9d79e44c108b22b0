#pragma once

#include "platform/grid/style.h"

#include <string>
#include <string_view>
#include <vector>

namespace qpx::grid {

struct Heading {
    std::string text;
    /// With its padding blanks, which count towards the column's width.
    std::string padded;
    std::optional<Alignment> alignment;
};

struct Headings {
    std::vector<Heading> columns;
    std::vector<Heading> rows;
};

/// Reads a format string such as "<Item    |^Bin|>Cost;|North|South".
Headings parseFormatString(std::string_view format);

} // namespace qpx::grid
