/*
 * Converts Variants from one subtype to another and compares them across subtypes. Where a plain
 * value is needed, plainValue first replaces an object by what its default member yields. Whole
 * numbers go through toWhole, and numeric text through recogniseNumber, whose plain notation is
 * then read as a double or a Decimal. compare settles objects, arrays, Null and strings itself and
 * leaves the rest to compareNumbers. isNumeric and isDate use the same parsers but answer false
 * where a conversion would raise an error.
 */
#include "platform/automation/convert.h"

#include "platform/automation/array.h"
#include "platform/automation/format.h"
#include "platform/automation/number_text.h"
#include "platform/automation/object.h"
#include "platform/automation/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace qpx::inline automation {

namespace {

using Type = Variant::Type;

/// Default members may yield objects in turn, but not for ever.
constexpr int maxDefaultMemberDepth = 8;

// Null has an error of its own; any other value that cannot be converted, such as an array, is a
// type mismatch.
[[noreturn]] void refuse(const Variant& value)
{
    throw Error(value.isNull() ? ErrorCode::InvalidUseOfNull : ErrorCode::TypeMismatch);
}

// Only the form of the number is judged here. One that is too large for its target passes and
// fails later as an overflow.
std::string plainNotation(const std::string& text)
{
    auto plain = recogniseNumber(text);
    if (!plain)
        throw Error(ErrorCode::TypeMismatch);
    return std::move(*plain);
}

/// A double takes every whole number up to 2^53 exactly, so that one division rounds such an amount correctly. A
/// larger one goes by its exact text, since rounding it to a double before the division would round twice.
double doubleOf(Currency amount)
{
    constexpr std::int64_t exact = std::int64_t{1} << 53;
    if (amount.tenThousandths >= -exact && amount.tenThousandths <= exact)
        return static_cast<double>(amount.tenThousandths) / 10'000;
    return Decimal(amount.tenThousandths, Currency::scale).toDouble();
}

/// Nothing for a number that is too large. One that is too small is 0.
std::optional<double> fittingDouble(const std::string& plain)
{
    double value = 0;
    // from_chars reports both ends of the range with the same error and leaves value at 0. The
    // negative exponent tells them apart: 1e-400 gives 0, and 1e400 gives nothing.
    const bool outOfRange = std::from_chars(plain.data(), plain.data() + plain.size(), value).ec != std::errc();
    if (outOfRange && !text::contains(plain, "e-"))
        return std::nullopt;
    return value;
}

double parseDouble(const std::string& text)
{
    const auto value = fittingDouble(plainNotation(text));
    if (!value)
        throw Error(ErrorCode::Overflow);
    return *value;
}

// For the yes-or-no questions: a default member that fails becomes Null, which isNumeric and
// isDate both answer with false.
Variant plainValueOrNull(const Variant& value)
{
    try {
        return plainValue(value);
    } catch (const Error&) {
        return Null{};
    }
}

std::string dateText(Date date)
{
    const DateParts parts = date.parts();
    // The same day with its time fields at their defaults. If it equals parts there is no time to
    // show; if it equals a default DateParts there is no day to show.
    const DateParts day{parts.year, parts.month, parts.day};
    if (day == DateParts{})
        return format(date, "h:nn:ss AM/PM");
    return format(date, day == parts ? "m/d/yyyy" : "m/d/yyyy h:nn:ss AM/PM");
}

template <typename Whole>
Whole toWhole(const Variant& value)
{
    if (const auto* same = value.getIf<Whole>())
        return *same;
    // A Decimal is rounded from its own digits, since a double would first turn
    // 2.50000000000000000001 into the tie 2.5. For the others nearbyint sends ties to the even
    // neighbour by default: 2.5 gives 2 and 3.5 gives 4.
    const double rounded = value.type() == Type::Decimal ? static_cast<double>(toDecimal(value).scaled(0))
                                                         : std::nearbyint(toDouble(value));
    // The range is tested after rounding, so 255.4 still fits a byte and 255.5 does not. The
    // negated form also catches NaN, for which both comparisons are false.
    if (!(rounded >= std::numeric_limits<Whole>::min() && rounded <= std::numeric_limits<Whole>::max()))
        throw Error(ErrorCode::Overflow);
    return static_cast<Whole>(rounded);
}

bool isExact(const Variant& value)
{
    return value.type() == Type::Currency || value.type() == Type::Decimal;
}

std::partial_ordering compareNumbers(const Variant& left, const Variant& right)
{
    const auto either = [&](Type type) { return left.type() == type || right.type() == type; };
    const double leftNumber = toDouble(left);
    const double rightNumber = toDouble(right);
    const double size = std::max(std::abs(leftNumber), std::abs(rightNumber));

    // A floating value is first brought to the other side's precision, as long as it fits there.
    if ((isExact(left) && isExact(right)) || (either(Type::Decimal) && size < 7.9e28))
        return toDecimal(left) <=> toDecimal(right);
    // Currency 0.3 thus equals the Double sum 0.1 + 0.2, which rounds to 0.3000. Larger values
    // would overflow the conversion and are compared as doubles.
    if (either(Type::Currency) && size < 9.2e14)
        return toCurrency(left) <=> toCurrency(right);
    // Single 0.1 equals Double 0.1 this way, although the widened Single is about 0.1000000015. If
    // either does not fit a Single, both are compared as doubles.
    if (either(Type::Single) && either(Type::Double)) {
        const auto leftSingle = nearestSingle(leftNumber);
        const auto rightSingle = nearestSingle(rightNumber);
        if (leftSingle && rightSingle)
            return *leftSingle <=> *rightSingle;
    }
    return leftNumber <=> rightNumber;
}

} // namespace

// Follows default members until the value is no longer an object, for at most eight calls. The
// result may still be Null or an array, which the caller has to deal with.
Variant plainValue(const Variant& value)
{
    Variant plain = value;
    for (int depth = 0; plain.isObject(); ++depth) {
        if (depth == maxDefaultMemberDepth)
            throw Error(ErrorCode::TypeMismatch);
        plain = required(toObject(plain)).call(Object::defaultMember);
    }
    return plain;
}

std::string toString(const Variant& value)
{
    switch (value.type()) {
    case Type::Empty: return "";
    case Type::Boolean: return *value.getIf<bool>() ? "True" : "False";
    case Type::Byte:
    case Type::Integer:
    case Type::Long: return std::to_string(toLong(value));
    case Type::Single: return floatingText(toDouble(value), singleDigits);
    case Type::Double: return floatingText(toDouble(value), doubleDigits);
    // Both go through Decimal so that large amounts keep all their digits, which a double could
    // not hold.
    case Type::Currency:
    case Type::Decimal: return toDecimal(value).text();
    case Type::Date: return dateText(*value.getIf<Date>());
    case Type::String: return *value.getIf<std::string>();
    case Type::Object: return toString(plainValue(value));
    default: refuse(value);
    }
}

std::string toStringOrEmpty(const Variant& value)
{
    // The object is resolved before the test for Null, because its default member may yield Null,
    // which toString refuses.
    if (value.isObject())
        return toStringOrEmpty(plainValue(value));
    return value.isNull() ? "" : toString(value);
}

bool toBoolean(const Variant& value)
{
    if (value.isObject())
        return toBoolean(plainValue(value));
    // The plain words match in any letter case, the forms with # only in capitals. Other text must
    // be a number: "0" is False and "2" is True.
    if (const auto* word = value.getIf<std::string>()) {
        if (text::equalsIgnoringCase(*word, "true") || *word == "#TRUE#")
            return true;
        if (text::equalsIgnoringCase(*word, "false") || *word == "#FALSE#")
            return false;
    }
    return toDouble(value) != 0;
}

// A Boolean is handled apart because toWhole would see True as -1 and raise an overflow.
std::uint8_t toByte(const Variant& value)
{
    // True is all ones, which a byte holds as 255.
    if (const auto* flag = value.getIf<bool>())
        return *flag ? 255 : 0;
    return toWhole<std::uint8_t>(value);
}

std::int16_t toInteger(const Variant& value)
{
    return toWhole<std::int16_t>(value);
}

std::int32_t toLong(const Variant& value)
{
    return toWhole<std::int32_t>(value);
}

float toSingle(const Variant& value)
{
    const auto single = nearestSingle(toDouble(value));
    if (!single)
        throw Error(ErrorCode::Overflow);
    return *single;
}

std::optional<float> nearestSingle(double number)
{
    constexpr double largest = std::numeric_limits<float>::max();
    // Halfway from 0x1.fffffep127 to 0x1p128: a tie goes to the even neighbour, which is the infinite one.
    constexpr double roundsToInfinity = 0x1.ffffffp127;
    if (std::abs(number) >= roundsToInfinity)
        return std::nullopt;
    // A number just beyond the largest Single rounds down to it. The clamp says so without leaving it to the cast.
    return static_cast<float>(std::clamp(number, -largest, largest));
}

double toDouble(const Variant& value)
{
    switch (value.type()) {
    case Type::Empty: return 0;
    // True is -1 here, and therefore also in toInteger and toLong, which come through this
    // function.
    case Type::Boolean: return *value.getIf<bool>() ? -1 : 0;
    case Type::Byte: return *value.getIf<std::uint8_t>();
    case Type::Integer: return *value.getIf<std::int16_t>();
    case Type::Long: return *value.getIf<std::int32_t>();
    case Type::Single: return *value.getIf<float>();
    case Type::Double: return *value.getIf<double>();
    case Type::Currency: return doubleOf(*value.getIf<Currency>());
    case Type::Decimal: return value.getIf<Decimal>()->toDouble();
    case Type::Date: return value.getIf<Date>()->serial;
    case Type::String: return parseDouble(*value.getIf<std::string>());
    case Type::Object: return toDouble(plainValue(value));
    default: refuse(value);
    }
}

Currency toCurrency(const Variant& value)
{
    switch (value.type()) {
    case Type::Currency: return *value.getIf<Currency>();
    case Type::Single:
    case Type::Double:
    // Floating values are rounded once from their exact binary value. Through toDecimal they would
    // be rounded to text first.
    case Type::Date: return currencySum({}, toDouble(value));
    case Type::Object: return toCurrency(plainValue(value));
    // Whole numbers and text arrive as Decimals and are rounded to four decimals from there. Null
    // and arrays are refused on the way.
    default: return {toDecimal(value).scaled(Currency::scale)};
    }
}

// Adds first and rounds once, with ties to even. For 0.03125, or 312.5 ten-thousandths, an amount
// of 0 gives 0.0312, while an amount of 0.0001 makes 313.5 and gives 0.0314.
Currency currencySum(Currency amount, double number)
{
    if (!std::isfinite(number))
        throw Error(ErrorCode::Overflow);
    // The number is mantissa / 2^shift exactly. Its 15 digits of text, or a product with 10000 in a double, would
    // each round before the sum does, and move an amount that a double holds exactly to four decimals.
    int exponent = 0;
    // frexp gives a fraction from 0.5 up to 1, and 2^53 times that is a whole number with every
    // bit of the double kept.
    const auto mantissa = static_cast<std::int64_t>(std::ldexp(std::frexp(number, &exponent), 53));
    const int shift = 53 - exponent;
    // From 2^52 on, no sum stays within the range.
    if (shift <= 0)
        throw Error(ErrorCode::Overflow);

    using Wide = __int128;
    // The mantissa has up to 53 bits and 10000 adds 14 more, which is too much for 64 bits.
    const Wide scaled = Wide{mantissa} * 10'000;
    // Beyond 100 the number is less than half a ten-thousandth either way, and a smaller one would round alike.
    const int kept = std::min(shift, 100);
    // The shift rounds down for negative numbers too, so rest is never negative. For -0.03125
    // whole is -313 and rest is exactly half; the odd sum then goes up to -312.
    const Wide whole = scaled >> kept;
    const Wide rest = scaled - (whole << kept);
    const Wide half = Wide{1} << (kept - 1);
    // The sum is formed in 128 bits, so it cannot wrap before the range test below.
    Wide sum = amount.tenThousandths + whole;
    if (rest > half || (rest == half && (sum & 1) != 0))
        ++sum;
    if (sum < std::numeric_limits<std::int64_t>::min() || sum > std::numeric_limits<std::int64_t>::max())
        throw Error(ErrorCode::Overflow);
    return {static_cast<std::int64_t>(sum)};
}

Decimal toDecimal(const Variant& value)
{
    switch (value.type()) {
    case Type::Single:
    // Through text, so that Double 0.1 becomes the decimal 0.1 and not the long expansion of its
    // binary value.
    case Type::Double: return Decimal::parse(toString(value));
    case Type::Date: return toDecimal(toDouble(value));
    case Type::Currency: return Decimal(value.getIf<Currency>()->tenThousandths, Currency::scale);
    case Type::Decimal: return *value.getIf<Decimal>();
    case Type::String: return Decimal::parse(plainNotation(*value.getIf<std::string>()));
    case Type::Object: return toDecimal(plainValue(value));
    // Empty becomes 0 and True -1. Null and arrays also come this way, and toLong refuses them.
    default: return Decimal(toLong(value));
    }
}

Date toDate(const Variant& value)
{
    if (value.isObject())
        return toDate(plainValue(value));
    // Text that is not a date gets a second chance as a number, which is then taken as a serial.
    if (const auto* text = value.getIf<std::string>()) {
        if (const auto date = Date::parse(*text))
            return *date;
    }
    return Date::fromSerial(toDouble(value));
}

Bytes toBytes(const Variant& value)
{
    if (value.isObject())
        return toBytes(plainValue(value));
    // isArray comes first because only an array has a rank to ask for. Null gets its own error
    // through refuse.
    if (!value.isArray() || value.array().rank() != 1)
        refuse(value);

    const Array& array = value.array();
    if (array.bytes())
        return *array.bytes();
    Bytes bytes(array.size());
    // Elements are converted one by one, so a single one outside 0 to 255 fails the whole
    // conversion.
    for (std::size_t position = 0; position < bytes.size(); ++position)
        bytes[position] = toByte(array.at(position));
    return bytes;
}

// Does not look at default members. A null pointer held as an object is returned as it is, and
// only a value of another subtype is refused.
ObjectPtr toObject(const Variant& value)
{
    const auto* object = value.getIf<ObjectPtr>();
    if (!object)
        throw Error(ErrorCode::TypeMismatch);
    return *object;
}

Variant convert(const Variant& value, Variant::Type type)
{
    switch (type) {
    // Empty and Null as targets ignore the value, so these two conversions cannot fail.
    case Type::Empty: return {};
    case Type::Null: return Null{};
    case Type::Boolean: return toBoolean(value);
    case Type::Byte: return toByte(value);
    case Type::Integer: return toInteger(value);
    case Type::Long: return toLong(value);
    case Type::Single: return toSingle(value);
    case Type::Double: return toDouble(value);
    case Type::Currency: return toCurrency(value);
    case Type::Decimal: return toDecimal(value);
    case Type::Date: return toDate(value);
    case Type::String: return toString(value);
    case Type::Object: return toObject(value);
    case Type::Array: return value.array();
    }
    refuse(value);
}

bool isNumeric(const Variant& value)
{
    if (value.isObject())
        return isNumeric(plainValueOrNull(value));
    if (const auto* text = value.getIf<std::string>()) {
        const auto plain = recogniseNumber(*text);
        return plain && fittingDouble(*plain);
    }
    return !value.isNull() && !value.isArray() && value.type() != Type::Date;
}

bool isDate(const Variant& value)
{
    if (value.isObject())
        return isDate(plainValueOrNull(value));
    const auto* text = value.getIf<std::string>();
    // A number is not a date here, although toDate would take it as a serial.
    return text ? Date::parse(*text).has_value() : value.type() == Type::Date;
}

std::partial_ordering compare(const Variant& left, const Variant& right)
{
    if (left.isObject() || right.isObject())
        return compare(plainValue(left), plainValue(right));
    // Arrays are refused before Null is looked at, so an array against Null is an error and not
    // unordered.
    if (left.isArray() || right.isArray())
        throw Error(ErrorCode::TypeMismatch);
    // Unordered makes ==, < and > all false, even for Null against Null.
    if (left.isNull() || right.isNull())
        return std::partial_ordering::unordered;
    if (!left.isString() && !right.isString())
        return compareNumbers(left, right);

    // Empty counts as "" beside a string. The comparison goes by character codes, so letter case
    // matters.
    const auto isText = [](const Variant& value) { return value.isString() || value.isEmpty(); };
    if (isText(left) && isText(right))
        return toString(left) <=> toString(right);
    // One side is a string and the other a number, a Boolean or a date. The string is always the
    // greater, and its text is not read: "1" is greater than 2.
    return left.isString() <=> right.isString();
}

} // namespace qpx::inline automation
