#include "platform/data/column.h"

#include <algorithm>

namespace qpx::data {

bool Column::hidden() const
{
    return std::ranges::any_of(origin,
                               [](const auto& each) { return each.first == "hidden" && each.second == "true"; });
}

} // namespace qpx::data
