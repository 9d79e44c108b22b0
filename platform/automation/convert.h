#pragma once

#include "platform/automation/variant.h"

#include <optional>

// The standard conversions, always in United States English. What cannot be converted is a type mismatch, what does
// not fit is an overflow, and Null is the invalid-use-of-Null error. An object stands for its default value.

namespace qpx::inline automation {

std::string toString(const Variant& value);
/// As toString, but Null gives the empty text.
std::string toStringOrEmpty(const Variant& value);
bool toBoolean(const Variant& value);
/// The whole-number conversions round halves to even.
std::uint8_t toByte(const Variant& value);
std::int16_t toInteger(const Variant& value);
std::int32_t toLong(const Variant& value);
/// Rounds to the nearest Single.
float toSingle(const Variant& value);
/// The Single nearest to the number, or nothing where that would be infinite, which is from halfway between the
/// largest Single and 2^128 on.
std::optional<float> nearestSingle(double number);
double toDouble(const Variant& value);
/// A Single, Double or Date counts by its exact binary value, rounded half to even at the fourth decimal.
Currency toCurrency(const Variant& value);
/// The amount plus the number, rounded once, half to even, by the number's exact binary value.
Currency currencySum(Currency amount, double number);
Decimal toDecimal(const Variant& value);
/// Text may be date text or a serial number.
Date toDate(const Variant& value);
/// Any array of one dimension whose elements convert to bytes.
Bytes toBytes(const Variant& value);
/// An object or Nothing; any other value is a type mismatch.
ObjectPtr toObject(const Variant& value);

/// The conversion above that gives `type`.
Variant convert(const Variant& value, Variant::Type type);
/// The subtype that has this name, such as "Currency", in exactly this letter case.
std::optional<Variant::Type> subtypeNamed(std::string_view name);
/// An object's default value, and any other value as it is.
Variant plainValue(const Variant& value);

bool isNumeric(const Variant& value);
bool isDate(const Variant& value);

/// Orders two Variants: numbers by value, strings by character code, and any number before any string.
/// Empty counts as 0 or "". The result is unordered when either side is Null.
std::partial_ordering compare(const Variant& left, const Variant& right);

} // namespace qpx::inline automation
