#pragma once

#include "platform/automation/variant.h"

// Arithmetic on Variants. Null on either side gives Null. A Boolean counts as an Integer, numeric text as a Double,
// Empty as 0 and an object as its default value. A whole number or a Single that overflows takes the next wider
// subtype.

namespace qpx::inline automation {

/// Joins two strings, and adds anything else. A date plus a number is a date.
Variant add(const Variant& left, const Variant& right);
/// The difference of two dates is a number of days.
Variant subtract(const Variant& left, const Variant& right);
Variant multiply(const Variant& left, const Variant& right);
/// Dividing by zero is the division-by-zero error, but 0 / 0 is an overflow.
Variant divide(const Variant& left, const Variant& right);
/// These two round their operands to whole numbers first.
Variant divideWhole(const Variant& left, const Variant& right);
Variant modulo(const Variant& left, const Variant& right);
Variant negate(const Variant& value);

/// Joins as text. Null counts as "", unless both sides are Null.
Variant concatenate(const Variant& left, const Variant& right);

} // namespace qpx::inline automation
