#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers to text and back, for the conversions and the format pictures.

namespace qpx::inline automation {

constexpr int singleDigits = 7;
constexpr int doubleDigits = 15;

/// A number as its decimal digits: 0.`digits` times ten to the power of `point`. Zero has no digits.
struct DecimalDigits {
    bool negative = false;
    /// Without leading or trailing zeros.
    std::string digits;
    int point = 0;

    /// From plain notation with an optional exponent, such as "-0.25" or "4E+15".
    static DecimalDigits of(std::string_view plain);

    /// Keeps this many decimals, rounding half away from zero.
    void round(int decimals);
    /// "" for a number below one.
    std::string whole() const;
    /// "" for a whole number.
    std::string fraction() const;
};

/// The standard text of a floating-point number with so many significant digits.
std::string floatingText(double value, int significantDigits);

/// Rewrites what a person may type for a number, such as "$4,300.5", "(8)" or "&H2A", in plain notation.
std::optional<std::string> recogniseNumber(std::string_view text);

} // namespace qpx::inline automation
