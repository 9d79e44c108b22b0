/*
 * Does exact decimal arithmetic on a 96-bit whole number with a sign and a scale, the count of
 * digits behind the point. Each operation widens its operands into a 320-bit number, computes
 * there without loss or with a mark for what was lost, and goes back through one narrowing step.
 * That step does the rounding, detects overflow and keeps zero from being negative, which the
 * comparison relies on.
 */
#include "platform/automation/decimal.h"

#include "platform/automation/error.h"
#include "platform/automation/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace qpx::inline automation {

namespace {

constexpr int maxScale = 28;

/// Parsing keeps this many digits exactly, which is well past the 29 that a result can have.
constexpr int parsedDigits = 60;

} // namespace

/// An unsigned number with room for any intermediate result: 96 bits times ten to the 58th.
struct Decimal::Wide {
    std::array<std::uint32_t, 10> limbs{}; // The least significant comes first.

    bool fitsIn(std::size_t count) const
    {
        // True when the number is below 2 to the power of 32 times `count`.
        return std::all_of(limbs.begin() + count, limbs.end(), [](std::uint32_t limb) { return limb == 0; });
    }
    bool isZero() const { return fitsIn(0); }
    bool isOdd() const { return limbs[0] & 1; }
    // Ignores the higher limbs, so a caller has to test or store those itself.
    std::uint64_t low() const { return std::uint64_t{limbs[1]} << 32 | limbs[0]; }

    std::strong_ordering operator<=>(const Wide& other) const
    {
        // The limbs are compared from the top down, since the last one weighs most.
        return std::lexicographical_compare_three_way(limbs.rbegin(), limbs.rend(), other.limbs.rbegin(),
                                                      other.limbs.rend());
    }

    // `carry` is the number to add. Kept below 2^32, it leaves each step within 64 bits. What runs
    // out of the top limb is lost.
    void multiplyAndAdd(std::uint32_t factor, std::uint64_t carry)
    {
        for (auto& limb : limbs) {
            carry += std::uint64_t{limb} * factor;
            limb = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
    }

    /// Divides by ten and returns the digit that fell off.
    std::uint32_t dropDigit()
    {
        std::uint64_t remainder = 0;
        for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) {
            // The remainder is below 10, so the quotient of each step fits a limb again.
            const std::uint64_t value = remainder << 32 | *limb;
            *limb = static_cast<std::uint32_t>(value / 10);
            remainder = value % 10;
        }
        return static_cast<std::uint32_t>(remainder);
    }

    /// Drops `count` digits, rounding half to even.
    Wide rounded(int count) const
    {
        Wide result = *this;
        std::uint32_t last = 0;
        bool moreBehind = false;
        for (int i = 0; i < count; ++i) {
            // This must run before `last` is overwritten. It remembers whether a digit below the
            // last dropped one was not zero, which tells an exact half from more than a half:
            // dropping one digit of 125 gives 12, but dropping two of 1251 gives 13.
            moreBehind = moreBehind || last != 0;
            last = result.dropDigit();
        }
        if (last > 5 || (last == 5 && (moreBehind || result.isOdd())))
            result.multiplyAndAdd(1, 1);
        return result;
    }

    /// Adds `other` times `sign`. The result must not be negative.
    void add(const Wide& other, int sign)
    {
        std::int64_t carry = 0;
        for (std::size_t i = 0; i < limbs.size(); ++i) {
            carry += limbs[i] + sign * std::int64_t{other.limbs[i]};
            limbs[i] = static_cast<std::uint32_t>(carry);
            // The signed shift keeps a borrow as -1 for the next limb.
            carry >>= 32;
        }
    }

    Wide times(const Wide& other) const
    {
        Wide product;
        // Works from the top limb of `other` down: the product so far moves up one limb, then this
        // number times the next limb is added. Two 96-bit factors need only six of the ten limbs.
        for (auto limb = other.limbs.rbegin(); limb != other.limbs.rend(); ++limb) {
            std::shift_right(product.limbs.begin(), product.limbs.end(), 1);
            product.limbs[0] = 0;
            Wide part = *this;
            part.multiplyAndAdd(*limb, 0);
            product.add(part, +1);
        }
        return product;
    }

    /// The quotient with one more digit behind it, which is 1 if the division left a remainder and else 0.
    Wide dividedBy(const Wide& divisor) const
    {
        Wide quotient;
        Wide remainder;
        // Binary long division from the top bit down. The remainder stays below the divisor, so
        // after doubling it the divisor goes in at most once. The divisor must not be zero.
        for (std::size_t bit = limbs.size() * 32; bit-- > 0;) {
            remainder.multiplyAndAdd(2, limbs[bit / 32] >> bit % 32 & 1);
            const bool goesIn = remainder >= divisor;
            if (goesIn)
                remainder.add(divisor, -1);
            quotient.multiplyAndAdd(2, goesIn);
        }
        // The extra digit keeps a cut-off quotient from looking like an exact half: 7 by 2 gives
        // 31 and 6 by 2 gives 30.
        quotient.multiplyAndAdd(10, !remainder.isZero());
        return quotient;
    }
};

// Subtracting from an unsigned 0 gives the magnitude of even the lowest 64-bit number, whose
// negation would not fit the signed type.
Decimal::Decimal(std::int64_t digits, int scale)
    : low_(digits < 0 ? 0 - static_cast<std::uint64_t>(digits) : static_cast<std::uint64_t>(digits)),
      scale_(static_cast<std::uint8_t>(scale)),
      negative_(digits < 0)
{
    if (scale < 0 || scale > maxScale)
        throw Error(ErrorCode::Overflow);
}

// Gives the digits as a whole number at the wider scale. A scale at or below the present one
// changes nothing, so widened(0) gives the bare digits.
Decimal::Wide Decimal::widened(int scale) const
{
    Wide digits{{static_cast<std::uint32_t>(low_), static_cast<std::uint32_t>(low_ >> 32), high_}};
    for (int i = scale_; i < scale; ++i)
        digits.multiplyAndAdd(10, 0);
    return digits;
}

Decimal Decimal::narrowed(Wide digits, int scale, bool negative)
{
    // Drops as few digits as will make the scale at most 28 and the number fit 96 bits. Each try
    // rounds the full digits afresh, because rounding twice could go wrong: 1349 gives 13
    // directly, but 14 by way of 135. Only digits behind the point may go, so a whole part that is
    // too large is an overflow.
    for (int dropped = std::max(0, scale - maxScale); dropped <= scale; ++dropped) {
        const Wide kept = digits.rounded(dropped);
        // Tested after rounding, since rounding up can itself carry into a fourth limb.
        if (!kept.fitsIn(3))
            continue;
        Decimal result;
        result.low_ = kept.low();
        result.high_ = kept.limbs[2];
        result.scale_ = static_cast<std::uint8_t>(scale - dropped);
        // Zero never keeps a minus sign.
        result.negative_ = negative && !kept.isZero();
        return result;
    }
    throw Error(ErrorCode::Overflow);
}

Decimal Decimal::parse(std::string_view text)
{
    const auto takeSign = [](std::string_view& number) {
        const bool minus = number.starts_with('-');
        if (minus || number.starts_with('+'))
            number.remove_prefix(1);
        return minus;
    };

    std::int64_t scale = 0;
    if (const auto mark = text.find_first_of("eE"); mark != std::string_view::npos) {
        std::string_view digits = text.substr(mark + 1);
        const bool small = takeSign(digits);
        if (!text::isDigits(digits))
            throw Error(ErrorCode::TypeMismatch);
        // An exponent too large for the type leaves this maximum in place, and the size checks
        // below then settle the result as zero or an overflow.
        std::int32_t exponent = std::numeric_limits<std::int32_t>::max();
        std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        scale = small ? exponent : -exponent;
        text = text.substr(0, mark);
    }

    const bool negative = takeSign(text);
    std::string figures(text);
    if (const auto point = figures.find('.'); point != std::string::npos) {
        figures.erase(point, 1);
        // Adds the digits behind the point. "1.25e1" has -1 from the exponent plus 2, so the
        // figures 125 at scale 1 mean 12.5. A second point stays in the figures and fails the
        // digit test.
        scale += std::ssize(figures) - static_cast<std::int64_t>(point);
    }
    if (!text::isDigits(figures))
        throw Error(ErrorCode::TypeMismatch);

    figures.erase(0, figures.find_first_not_of('0'));
    // Beyond this bound the number is below 10 to the power of -29, less than half the smallest
    // step, so it is zero.
    if (figures.empty() || scale - std::ssize(figures) > maxScale)
        return {};
    // This also limits the zeros that a large exponent makes the loop below append.
    if (std::ssize(figures) - scale > parsedDigits)
        throw Error(ErrorCode::Overflow);
    if (std::ssize(figures) > parsedDigits) {
        scale -= std::ssize(figures) - parsedDigits;
        figures.resize(parsedDigits);
    }
    for (; scale < 0; ++scale)
        figures += '0';

    Wide digits;
    for (const char figure : figures)
        digits.multiplyAndAdd(10, static_cast<std::uint64_t>(figure - '0'));
    return narrowed(digits, static_cast<int>(scale), negative);
}

std::string Decimal::text() const
{
    std::string reversed;
    Wide digits = widened(scale_);
    // Digits come out last one first, and `place` reaches 0 at the units. Zeros are skipped until
    // a fraction digit appears, and the units are always written: 1250 at scale 3 gives "1.25",
    // and 5 at scale 1 gives "0.5".
    for (int place = -scale_; place <= 0 || !digits.isZero(); ++place) {
        const std::uint32_t digit = digits.dropDigit();
        if (place == 0 && !reversed.empty())
            reversed += '.';
        if (place >= 0 || digit != 0 || !reversed.empty())
            reversed += static_cast<char>('0' + digit);
    }
    if (negative_)
        reversed += '-';
    return {reversed.rbegin(), reversed.rend()};
}

double Decimal::toDouble() const
{
    // Going through the text leaves the rounding to from_chars, which gives the nearest double in
    // one step.
    const std::string digits = text();
    double value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

std::int64_t Decimal::scaled(int scale) const
{
    // Either the widening or the rounding has an effect, not both: 1.25 at scale 1 gives 12, and
    // at scale 4 gives 12500.
    const Wide digits = widened(scale).rounded(scale_ - scale);
    // A negative number may be one larger in magnitude, which admits the lowest 64-bit value.
    const std::uint64_t limit = std::uint64_t{std::numeric_limits<std::int64_t>::max()} + negative_;
    if (!digits.fitsIn(2) || digits.low() > limit)
        throw Error(ErrorCode::Overflow);
    return static_cast<std::int64_t>(negative_ ? 0 - digits.low() : digits.low());
}

Decimal Decimal::operator-() const
{
    return narrowed(widened(scale_), scale_, !negative_);
}

Decimal operator+(const Decimal& left, const Decimal& right)
{
    const int scale = std::max(left.scale_, right.scale_);
    Decimal::Wide larger = left.widened(scale);
    Decimal::Wide smaller = right.widened(scale);
    bool negative = left.negative_;
    // The smaller magnitude is subtracted from the larger, as add must not go below zero, and the
    // larger one gives the sign: 1.5 plus -2.25 is 225 less 150 at scale 2, so -0.75.
    if (larger < smaller) {
        std::swap(larger, smaller);
        negative = right.negative_;
    }
    larger.add(smaller, left.negative_ == right.negative_ ? +1 : -1);
    return Decimal::narrowed(larger, scale, negative);
}

Decimal operator*(const Decimal& left, const Decimal& right)
{
    // The product of the bare digits is exact, with a scale of up to 56, and is rounded only once.
    return Decimal::narrowed(left.widened(0).times(right.widened(0)), left.scale_ + right.scale_,
                             left.negative_ != right.negative_);
}

Decimal operator/(const Decimal& left, const Decimal& right)
{
    const Decimal::Wide divisor = right.widened(0);
    if (divisor.isZero())
        throw Error(ErrorCode::DivisionByZero);
    // One digit more than can be kept, and the mark of a remainder behind it, are enough to round correctly.
    const Decimal::Wide quotient = left.widened(maxScale + 1 + right.scale_).dividedBy(divisor);
    return Decimal::narrowed(quotient, maxScale + 2, left.negative_ != right.negative_);
}

std::strong_ordering operator<=>(const Decimal& left, const Decimal& right)
{
    // Differing signs decide alone, which is right only because zero is never negative.
    if (left.negative_ != right.negative_)
        return right.negative_ <=> left.negative_;
    // At a common scale, 1.5 and 1.50 have the same digits and compare equal.
    const int scale = std::max(left.scale_, right.scale_);
    const auto byMagnitude = left.widened(scale) <=> right.widened(scale);
    return left.negative_ ? 0 <=> byMagnitude : byMagnitude;
}

} // namespace qpx::inline automation
