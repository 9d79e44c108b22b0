/*
 * Most operators pass through onPlainValues(), which resolves objects and Null, and then choose a
 * result subtype from both operands. calculate() works in double, Currency, Decimal or 64-bit
 * integers according to that subtype, and wholeDivision() serves the two whole-number operators.
 * The result helpers then widen the answer where it does not fit. The choice compares enumerators
 * of Variant::Type, so their order is part of the arithmetic.
 */
#include "platform/automation/operators.h"

#include "platform/automation/convert.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

namespace qpx::inline automation {
namespace {

using Type = Variant::Type;

/// The subtype in which a value takes part in arithmetic.
Type numberType(const Variant& value)
{
    switch (value.type()) {
    case Type::Empty:
    case Type::Boolean: return Type::Integer;
    case Type::String:
    case Type::Date: return Type::Double;
    case Type::Array: throw Error(ErrorCode::TypeMismatch);
    default: return value.type();
    }
}

/// The subtype of a sum. Variant::Type lists the numbers from narrow to wide.
Type widerType(const Variant& left, const Variant& right)
{
    const Type first = numberType(left);
    const Type second = numberType(right);
    const auto [narrow, wide] = std::minmax(first, second);
    // A Single has 24 significant bits, so a Long such as 16777217 would lose its last digit in
    // it. This pair goes to Double instead.
    return narrow == Type::Long && wide == Type::Single ? Type::Double : wide;
}

// The given subtype is a lower limit, and the value moves up until it fits. Integer 30000 + 30000
// is 60000, which misses 16 bits and comes back as a 32-bit number; Byte 3 - 5 is -2 and becomes
// an Integer.
Variant wholeResult(std::int64_t value, Type narrowest)
{
    if (narrowest <= Type::Byte && std::in_range<std::uint8_t>(value))
        return static_cast<std::uint8_t>(value);
    if (narrowest <= Type::Integer && std::in_range<std::int16_t>(value))
        return static_cast<std::int16_t>(value);
    if (std::in_range<std::int32_t>(value))
        return static_cast<std::int32_t>(value);
    return static_cast<double>(value);
}

// Infinity and NaN both end as the overflow error. A Single result for which nearestSingle() has
// no answer stays a Double.
Variant floatingResult(double value, Type narrowest)
{
    if (!std::isfinite(value))
        throw Error(ErrorCode::Overflow);
    if (narrowest == Type::Single) {
        if (const auto single = nearestSingle(value))
            return *single;
    }
    return value;
}

bool isFloating(const Variant& value)
{
    return value.type() == Type::Single || value.type() == Type::Double;
}

/// Only a sum or a difference has a floating operand and a Currency result. That operand counts by its exact value,
/// which neither its 15 digits of text nor a Decimal can always hold.
template <typename Operation>
Currency currencyResult(Operation operation, const Variant& left, const Variant& right)
{
    constexpr bool adds = std::is_same_v<Operation, std::plus<>>;
    if constexpr (adds || std::is_same_v<Operation, std::minus<>>) {
        if (isFloating(right))
            return currencySum(toCurrency(left), adds ? toDouble(right) : -toDouble(right));
        // With the floating number on the left, the difference is taken the other way round and
        // negated: 1.5 - 4 becomes -(4 + -1.5) = -2.5. The negate() call comes back here with an
        // Integer and a Currency, neither floating, so it ends in the Decimal path below.
        if (isFloating(left))
            return adds ? currencySum(toCurrency(right), toDouble(left))
                        : toCurrency(negate(currencySum(toCurrency(right), -toDouble(left))));
    }
    return {operation(toDecimal(left), toDecimal(right)).scaled(Currency::scale)};
}

template <typename Operation>
Variant calculate(Operation operation, const Variant& left, const Variant& right, Type type)
{
    switch (type) {
    case Type::Single:
    case Type::Double: return floatingResult(operation(toDouble(left), toDouble(right)), type);
    case Type::Currency: return currencyResult(operation, left, right);
    case Type::Decimal: return operation(toDecimal(left), toDecimal(right));
    // Two 32-bit operands cannot overflow a 64-bit sum, difference or product, so wholeResult()
    // sees the exact value.
    default: return wholeResult(operation(std::int64_t{toLong(left)}, std::int64_t{toLong(right)}), type);
    }
}

bool isDateValue(const Variant& value)
{
    return value.type() == Type::Date;
}

/// A result beyond the calendar stays a number.
Variant dateResult(double serial)
{
    static const double first = Date::from({100, 1, 1}).serial;
    static const double last = Date::from({9999, 12, 31}).serial;
    // The limits leave less than a day beyond the first and the last date, so that a serial with a
    // fraction for the time of day still counts as a date there.
    if (serial > first - 1 && serial < last + 1)
        return Date{serial};
    return floatingResult(serial, Type::Double);
}

/// Applies what all the operators share: objects give their default values, and Null spreads.
Variant onPlainValues(const Variant& left, const Variant& right, Variant (*operation)(const Variant&, const Variant&))
{
    // The Null test has to see what the objects gave: an object whose default value is Null makes
    // the result Null too.
    if (left.isObject() || right.isObject())
        return onPlainValues(plainValue(left), plainValue(right), operation);
    return left.isNull() || right.isNull() ? Null{} : operation(left, right);
}

template <typename Operation>
Variant wholeDivision(const Variant& left, const Variant& right)
{
    const std::int64_t dividend = toLong(left);
    const std::int64_t divisor = toLong(right);
    // The test comes after the rounding, so a divisor of 0.4 counts as zero.
    if (divisor == 0)
        throw Error(ErrorCode::DivisionByZero);
    // Floating operands give a Long, as their subtype rules out the narrower ones. In 64 bits even
    // -2147483648 by -1 has an answer, 2147483648, which is returned as a Double. A remainder
    // takes the sign of the dividend: -7 and 3 give -1.
    return wholeResult(Operation()(dividend, divisor), widerType(left, right));
}

} // namespace

Variant add(const Variant& left, const Variant& right)
{
    return onPlainValues(left, right, [](const Variant& a, const Variant& b) -> Variant {
        // A lone Empty hands back the other operand unchanged, so Empty plus text stays text
        // instead of being read as a number. Two Empties go on and add up as Integers.
        if (a.isEmpty() != b.isEmpty())
            return a.isEmpty() ? b : a;
        // Both sides must be strings to be joined. "2" + 3 goes on to calculate() and gives the
        // Double 5.
        if (a.isString() && b.isString())
            return toString(a) + toString(b);
        if (isDateValue(a) || isDateValue(b))
            return dateResult(toDouble(a) + toDouble(b));
        return calculate(std::plus(), a, b, widerType(a, b));
    });
}

Variant subtract(const Variant& left, const Variant& right)
{
    return onPlainValues(left, right, [](const Variant& a, const Variant& b) {
        // Exactly one date gives a date. Two dates skip this branch and are subtracted as Doubles,
        // which yields the days between them.
        if (isDateValue(a) != isDateValue(b))
            return dateResult(toDouble(a) - toDouble(b));
        return calculate(std::minus(), a, b, widerType(a, b));
    });
}

Variant multiply(const Variant& left, const Variant& right)
{
    return onPlainValues(left, right, [](const Variant& a, const Variant& b) {
        // In a product, unlike in a sum, a floating number outranks Currency.
        const Type narrow = std::min(numberType(a), numberType(b));
        const Type wide = widerType(a, b);
        // widerType() ranks Currency above Single and Double, so the narrower operand has to be
        // looked at as well. Numeric text counts as Double here: Currency 3 times "2.5" is the
        // Double 7.5.
        const bool floats = wide == Type::Currency && (narrow == Type::Single || narrow == Type::Double);
        return calculate(std::multiplies(), a, b, floats ? Type::Double : wide);
    });
}

Variant divide(const Variant& left, const Variant& right)
{
    return onPlainValues(left, right, [](const Variant& a, const Variant& b) {
        const Type wide = widerType(a, b);
        if (toDouble(b) == 0)
            throw Error(toDouble(a) == 0 ? ErrorCode::Overflow : ErrorCode::DivisionByZero);
        // Whole numbers and Currency divide as Doubles, so 7 / 2 is 3.5. Only Decimal and Single
        // keep their subtype.
        return calculate(std::divides(), a, b, wide == Type::Decimal || wide == Type::Single ? wide : Type::Double);
    });
}

Variant divideWhole(const Variant& left, const Variant& right)
{
    return onPlainValues(left, right, wholeDivision<std::divides<>>);
}

Variant modulo(const Variant& left, const Variant& right)
{
    return onPlainValues(left, right, wholeDivision<std::modulus<>>);
}

Variant negate(const Variant& value)
{
    // The Integer zero sets the lower limit of the result: Byte 5 becomes Integer -5, and Integer
    // -32768 becomes Long 32768.
    return subtract(std::int16_t{0}, value);
}

Variant concatenate(const Variant& left, const Variant& right)
{
    // onPlainValues() would let a single Null spread, so the objects are resolved here and Null is
    // tested on both sides together.
    const Variant a = plainValue(left);
    const Variant b = plainValue(right);
    if (a.isNull() && b.isNull())
        return Null{};
    return toStringOrEmpty(a) + toStringOrEmpty(b);
}

} // namespace qpx::inline automation
