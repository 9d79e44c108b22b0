#include "platform/data/internal/value_text.h"

#include "platform/automation/array.h"
#include "platform/automation/convert.h"
#include "platform/automation/text.h"
#include "platform/data/internal/field_types.h"

#include <array>
#include <charconv>
#include <cmath>

namespace qpx::data {
namespace {

constexpr double secondsPerDay = 86'400;
constexpr std::string_view hexDigits = "0123456789abcdef";

void require(bool wellFormed)
{
    if (!wellFormed)
        throw Error(ErrorCode::TypeMismatch);
}

template <typename Number>
Number parseNumber(std::string_view text)
{
    if (text.starts_with('+'))
        text.remove_prefix(1);
    Number number{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    require(error == std::errc() && stop == text.data() + text.size() && std::isfinite(number));
    return number;
}

template <typename Number>
Variant numberFrom(std::string_view text)
{
    return parseNumber<Number>(text);
}

Variant booleanFrom(std::string_view text)
{
    if (text::equalsIgnoringCase(text, "true"))
        return true;
    return !text::equalsIgnoringCase(text, "false") && parseNumber<double>(text) != 0;
}

constexpr std::uint8_t whiteSpace = 0x10;
constexpr std::uint8_t noHexDigit = 0x20;

/// Each character's value as a hexadecimal digit, or one of the two above.
constexpr auto hexValues = [] {
    std::array<std::uint8_t, 256> values;
    values.fill(noHexDigit);
    for (std::uint8_t digit = 0; digit < hexDigits.size(); ++digit)
        values[hexDigits[digit]] = values["0123456789ABCDEF"[digit]] = digit;
    values[' '] = values['\t'] = values['\r'] = values['\n'] = whiteSpace;
    return values;
}();

Variant bytesFrom(std::string_view text)
{
    Bytes bytes(text.size() / 2);
    std::size_t digits = 0;
    std::uint8_t pair = 0;
    for (const unsigned char character : text) {
        const std::uint8_t value = hexValues[character];
        if (value == whiteSpace)
            continue;
        require(value != noHexDigit);
        pair = static_cast<std::uint8_t>(pair << 4 | value);
        if (++digits % 2 == 0)
            bytes[digits / 2 - 1] = pair;
    }
    require(digits % 2 == 0);
    bytes.resize(digits / 2);
    return bytes;
}

bool take(std::string_view& text, char wanted)
{
    const bool found = text.starts_with(wanted);
    text.remove_prefix(found);
    return found;
}

int takeDigits(std::string_view& text, std::size_t count)
{
    require(text.size() >= count);
    int number = 0;
    for (const char digit : text.substr(0, count)) {
        require(text::isDigit(digit));
        number = number * 10 + (digit - '0');
    }
    text.remove_prefix(count);
    return number;
}

int takeDigitsAfter(std::string_view& text, char separator)
{
    require(take(text, separator));
    return takeDigits(text, 2);
}

/// The time of day counts forward on days before day 0 too.
Date later(Date date, double seconds)
{
    return {date.serial + (date.serial < 0 ? -seconds : seconds) / secondsPerDay};
}

std::string isoText(Date date)
{
    const DateParts parts = date.parts();
    std::array<char, 32> text;
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02dT%02d:%02d:%02d", parts.year, parts.month, parts.day,
                  parts.hour, parts.minute, parts.second);
    return text.data();
}

/// The server compares an original's milliseconds with the stored ones, so they must get back as they came. The whole
/// seconds count from the start of the day: a time just after midnight before day 0 could otherwise land on another.
std::string timestampText(Date date)
{
    const double day = std::trunc(date.serial);
    const long long milliseconds = std::llround(std::abs(date.serial - day) * secondsPerDay * 1000);
    if (milliseconds % 1000 == 0)
        return isoText(date);
    const Date wholeSecond = later(Date{day}, static_cast<double>(milliseconds / 1000));
    return isoText(wholeSecond) + "." + std::to_string(1000 + milliseconds % 1000).substr(1) + "000000";
}

template <typename Number, typename... Precision>
std::string floatingText(Number number, Precision... digits)
{
    std::array<char, 32> text;
    char* const end = std::to_chars(text.begin(), text.end(), number, std::chars_format::general, digits...).ptr;
    return text::upper({text.data(), end});
}

std::string numericText(const Decimal& number, const Column& column)
{
    constexpr std::uint8_t notSet = 255;
    const std::uint8_t scale = column.scale.value_or(notSet);
    if (number == Decimal())
        return scale == 0 || scale == notSet ? "0" : "." + std::string(scale, '0');
    std::string text = number.text();
    if (text.starts_with("0.") || text.starts_with("-0."))
        text.erase(text.find('0'), 1);
    return text;
}

std::string hexText(const Bytes& bytes)
{
    std::string text(2 * bytes.size(), '\0');
    char* next = text.data();
    for (const std::uint8_t byte : bytes) {
        *next++ = hexDigits[byte >> 4];
        *next++ = hexDigits[byte & 0xF];
    }
    return text;
}

} // namespace

Date parseIsoDate(std::string_view text)
{
    if (text.ends_with('Z'))
        text.remove_suffix(1);
    DateParts parts;
    const bool hasDay = text.size() > 4 && text[4] == '-';
    if (hasDay) {
        parts.year = takeDigits(text, 4);
        parts.month = takeDigitsAfter(text, '-');
        parts.day = takeDigitsAfter(text, '-');
    }
    if (!hasDay || take(text, 'T') || take(text, ' ')) {
        parts.hour = takeDigits(text, 2);
        parts.minute = takeDigitsAfter(text, ':');
        parts.second = text.empty() ? 0 : takeDigitsAfter(text, ':');
    }
    require(parts.valid() && (text.empty() || (text.starts_with('.') && text::isDigits(text.substr(1)))));
    return text.empty() ? Date::from(parts) : later(Date::from(parts), parseNumber<double>(text));
}

ValueParser parserFor(FieldType type)
{
    if (type == FieldType::Guid)
        return [](std::string_view text) -> Variant { return checkedGuid(text); };
    if (type == FieldType::BigInt)
        return [](std::string_view text) -> Variant { return Decimal(parseNumber<std::int64_t>(text)); };

    switch (infoOf(type).subtype) {
    case Variant::Type::Boolean: return booleanFrom;
    case Variant::Type::Byte: return numberFrom<std::uint8_t>;
    case Variant::Type::Integer: return numberFrom<std::int16_t>;
    case Variant::Type::Long: return numberFrom<std::int32_t>;
    case Variant::Type::Single: return numberFrom<float>;
    case Variant::Type::Double: return numberFrom<double>;
    case Variant::Type::Currency:
        return [](std::string_view text) -> Variant { return Currency{Decimal::parse(text).scaled(Currency::scale)}; };
    case Variant::Type::Decimal: return [](std::string_view text) -> Variant { return Decimal::parse(text); };
    case Variant::Type::Date: return [](std::string_view text) -> Variant { return parseIsoDate(text); };
    case Variant::Type::Array: return bytesFrom;
    default: return [](std::string_view text) -> Variant { return text; };
    }
}

std::string valueText(const Variant& value, const Column& column)
{
    constexpr std::size_t dayLength = std::string_view("2021-07-09").size();
    constexpr int doubleDigits = 17;

    switch (column.type) {
    case FieldType::Single: return floatingText(toSingle(value));
    case FieldType::Double: return floatingText(toDouble(value), doubleDigits);
    case FieldType::Numeric: return numericText(toDecimal(value), column);
    case FieldType::Date: return isoText(toDate(value));
    case FieldType::DBTimeStamp: return timestampText(toDate(value));
    case FieldType::DBDate: return isoText(toDate(value)).substr(0, dayLength);
    case FieldType::DBTime: return isoText(toDate(value)).substr(dayLength + 1);
    default: return value.isArray() ? hexText(*value.array().bytes()) : toString(value);
    }
}

} // namespace qpx::data
