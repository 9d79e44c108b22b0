/*
 * Converts between written numbers and decimal digits. recogniseNumber reduces what a user may
 * type to plain notation, which DecimalDigits::of splits into significant digits and the position
 * of the point. On that form rounding works digit by digit, without binary error, and whole() and
 * fraction() give the two sides of the point. floatingText takes a double the same way and chooses
 * between plain and exponent notation.
 */
#include "platform/automation/number_text.h"

#include "platform/automation/error.h"
#include "platform/automation/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace qpx::inline automation {

namespace {

std::string_view withoutOuterSpace(std::string_view text)
{
    constexpr std::string_view space = " \t\r\n";
    const auto first = text.find_first_not_of(space);
    // Blank text has no first character to cut from, so it is answered separately.
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(space) - first + 1);
}

/// Reads what follows the ampersand of "&H2A" or "&O52". Thirty-two bits are read as a signed number.
std::optional<std::string> recogniseRadixNumber(std::string_view text)
{
    if (text.size() < 2)
        return std::nullopt;
    const char letter = text.front();
    const int base = letter == 'H' || letter == 'h' ? 16 : letter == 'O' || letter == 'o' ? 8 : 0;
    if (base == 0)
        return std::nullopt;

    std::uint32_t bits = 0;
    const auto [end, problem] = std::from_chars(text.data() + 1, text.data() + text.size(), bits, base);
    // The digits must reach the end of the text and fit into 32 bits, or it is no number. The cast
    // then gives "&HFFFFFFFF" as "-1" and "&HFFFF" as "65535".
    if (problem != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return std::to_string(static_cast<std::int32_t>(bits));
}

/// Removes a sign before or after the number, or the brackets around it, and tells whether it is negative.
bool takeSign(std::string_view& text)
{
    // A lone sign stays in place, and the caller then rejects it for want of a digit. Only one
    // sign is taken, so "(-5)" is rejected too.
    if (text.size() < 2)
        return false;
    const char first = text.front();
    const char last = text.back();
    if (first == '(' && last == ')') {
        text = text.substr(1, text.size() - 2);
        return true;
    }
    if (first == '+' || first == '-') {
        text.remove_prefix(1);
        return first == '-';
    }
    if (last == '+' || last == '-') {
        text.remove_suffix(1);
        return last == '-';
    }
    return false;
}

void dropTrailingZeros(DecimalDigits& number)
{
    // With nothing but zeros, npos + 1 wraps to 0 and all digits go. The reset then also clears
    // sign and point, so zero has a single form and is never negative.
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
    if (number.digits.empty())
        number = {};
}

} // namespace

// The value is 0.DIGITS times ten to the power of point: "12.5" gives "125" and 2, "0.05" gives
// "5" and -1. The text must already be plain, since a character that is not a point or exponent
// letter is taken as a digit.
DecimalDigits DecimalDigits::of(std::string_view plain)
{
    DecimalDigits number{.negative = plain.starts_with('-')};
    bool afterPoint = false;
    for (std::size_t at = number.negative; at < plain.size(); ++at) {
        const char character = plain[at];
        if (character == 'e' || character == 'E') {
            number.point += std::stoi(std::string(plain.substr(at + 1)));
            break;
        }
        if (character == '.') {
            afterPoint = true;
        } else if (character == '0' && number.digits.empty()) {
            // Leading zeros are not stored; after the point each moves the first digit one place
            // further right.
            number.point -= afterPoint;
        } else {
            number.digits += character;
            number.point += !afterPoint;
        }
    }
    dropTrailingZeros(number);
    return number;
}

void DecimalDigits::round(int decimals)
{
    // How many digits survive. A negative count means that the number is below a tenth of the last
    // place, so it becomes zero.
    const int kept = point + decimals;
    if (kept >= std::ssize(digits))
        return;
    const bool up = kept >= 0 && digits[static_cast<std::size_t>(kept)] >= '5';
    digits.resize(static_cast<std::size_t>(std::max(kept, 0)));
    if (up) {
        // Carries by dropping the nines and raising the digit before them: 1.296 to two decimals
        // goes from "129" to "13", which is 1.3. If only nines were kept, or nothing, a new
        // leading 1 moves the point: 9.95 to one decimal becomes 10.
        digits.erase(digits.find_last_not_of('9') + 1);
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }
    dropTrailingZeros(*this);
}

std::string DecimalDigits::whole() const
{
    std::string result = digits;
    // Cuts or pads as needed: "125" with point 2 gives "12", "5" with point 3 gives "500". Below
    // one the result is empty, not "0".
    result.resize(static_cast<std::size_t>(std::max(point, 0)), '0');
    return result;
}

std::string DecimalDigits::fraction() const
{
    if (point < 0)
        return std::string(static_cast<std::size_t>(-point), '0') + digits;
    // The min matters when the point lies beyond the last digit, where substr would throw.
    return digits.substr(std::min(static_cast<std::size_t>(point), digits.size()));
}

std::string floatingText(double value, int significantDigits)
{
    if (!std::isfinite(value))
        throw Error(ErrorCode::Overflow);

    char buffer[32];
    // The precision counts digits after the point, and scientific notation has one before it,
    // hence the minus one.
    const auto written = std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::scientific,
                                       significantDigits - 1);
    const auto number = DecimalDigits::of({buffer, written.ptr});

    std::string result = number.negative ? "-" : "";
    const std::string fraction = number.fraction();
    // Plain notation is used while neither side of the point needs more than the allowed digits.
    // With 15, 1E14 is written out, 1E15 becomes "1E+15" and 1/30 becomes "3.33333333333333E-02".
    // Zero always ends here, so front() below has a digit.
    if (number.point <= significantDigits && std::ssize(fraction) <= significantDigits) {
        result += number.point > 0 ? number.whole() : "0";
        return fraction.empty() ? result : result + '.' + fraction;
    }

    const int exponent = number.point - 1;
    result += number.digits.front();
    if (number.digits.size() > 1)
        result += '.' + number.digits.substr(1);
    result += exponent < 0 ? "E-" : "E+";
    return result + (std::abs(exponent) < 10 ? "0" : "") + std::to_string(std::abs(exponent));
}

std::optional<std::string> recogniseNumber(std::string_view text)
{
    text = withoutOuterSpace(text);
    if (text.starts_with('&'))
        return recogniseRadixNumber(text.substr(1));

    // The dollar sign may stand before or after the sign, as in "$-5" and "-$5", but only once.
    // "($1,200.50)" becomes "-1200.50".
    const bool currencyFirst = text.starts_with('$');
    text.remove_prefix(currencyFirst);
    std::string plain = takeSign(text) ? "-" : "";
    text.remove_prefix(!currencyFirst && text.starts_with('$'));

    bool hasDigit = false;
    bool afterPoint = false;
    for (; !text.empty(); text.remove_prefix(1)) {
        const char character = text.front();
        // Commas are dropped after the first digit and before the point, wherever they stand:
        // "1,2,3" reads as 123.
        if (text::isDigit(character))
            hasDigit = true;
        else if (character == '.' && !afterPoint)
            afterPoint = true;
        else if (character == ',' && hasDigit && !afterPoint)
            continue;
        else
            break;
        plain += character;
    }
    if (!hasDigit)
        return std::nullopt;
    if (text.empty())
        return plain;

    // What stopped the loop must be an exponent letter. A d is accepted like an e and written as
    // e, the form DecimalDigits::of knows: "1D+3" becomes "1e+3".
    const std::string_view exponent = text.substr(1);
    const bool hasSign = exponent.starts_with('+') || exponent.starts_with('-');
    if (!text::contains("eEdD", text.substr(0, 1)) || !text::isDigits(exponent.substr(hasSign)))
        return std::nullopt;
    return plain + 'e' + std::string(exponent);
}

} // namespace qpx::inline automation
