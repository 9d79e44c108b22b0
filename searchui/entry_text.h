#pragma once

#include "platform/automation/variant.h"

#include <optional>

// The forms into which typed dates and phone numbers are rewritten.

namespace qpx::searchui {

/// "MM/DD/" and the year, which is not padded.
std::string FormatQPXDateHTC(Date date);

/// The same for any typed date, and the empty text for anything else.
std::string GetFormattedDate(std::string_view typed);

/// Whether the text holds nothing but digits, blanks and the punctuation of phone numbers, dates and times.
bool validateInt(std::string_view typed);

/// Groups a number of 7, 10 or 11 characters, and leaves one of any other length as it is. There is no result for a
/// text that is no number or is grouped already.
std::optional<std::string> groupedPhone(const std::string& typed);

} // namespace qpx::searchui
