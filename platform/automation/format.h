#pragma once

#include "platform/automation/variant.h"

namespace qpx::inline automation {

/// Writes a value by a number picture ("#,##0.00", "0.00%") or a date picture ("MM/DD/YYYY", "h:mm AM/PM").
/// Halves round away from zero. Text that is neither a number nor a date comes back unchanged, and Null as "".
std::string format(const Variant& value, std::string_view picture);

} // namespace qpx::inline automation
