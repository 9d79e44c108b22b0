#pragma once

#include "platform/automation/variant.h"

#include <optional>

namespace qpx::common {

/// "MM/DD/YYYY", as the search controls show and exchange dates. Null gives the empty text.
std::string dateText(const Variant& date);

/// A date as staff type it: month first, with separators or as eight, six or four digits.
std::optional<Date> typedDate(std::string_view typed);

} // namespace qpx::common
