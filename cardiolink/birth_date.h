#pragma once

#include "platform/automation/variant.h"

namespace qpx::cardiolink {

/// A birth date as a parameter, read as SQL Server would read the text: Null for "", and a type mismatch for text that
/// does not give a month, a day and a year.
Variant birthDateParameter(const std::string& text);

} // namespace qpx::cardiolink
