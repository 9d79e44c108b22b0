#pragma once

#include "platform/data/column.h"

// A value's text in the XML form.

namespace qpx::data {

/// Text that does not fit the type is a type mismatch or an overflow.
using ValueParser = Variant (*)(std::string_view text);

ValueParser parserFor(FieldType type);

/// Of a value that is not Null, and before any escaping.
std::string valueText(const Variant& value, const Column& column);

/// "2021-07-09T08:15:00", with any fraction of a second, a blank for the "T" or a closing "Z"; or either half of it.
Date parseIsoDate(std::string_view text);

} // namespace qpx::data
