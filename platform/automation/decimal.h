#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace qpx::inline automation {

/// An exact number: 96 bits of digits, up to 28 of them after the point. Leaving that range is the overflow error.
class Decimal {
public:
    Decimal() = default;
    /// `digits` divided by ten to the power of `scale`.
    explicit Decimal(std::int64_t digits, int scale = 0);

    /// Reads plain notation such as "-12.5", ".75" or "1E-3". Anything else is a type mismatch.
    static Decimal parse(std::string_view text);

    /// Without exponent or trailing zeros: "0.75", "-3".
    std::string text() const;
    double toDouble() const;
    /// The number times ten to the power of `scale`, rounded half to even.
    std::int64_t scaled(int scale) const;

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& left, const Decimal& right);
    friend Decimal operator-(const Decimal& left, const Decimal& right) { return left + -right; }
    friend Decimal operator*(const Decimal& left, const Decimal& right);
    friend Decimal operator/(const Decimal& left, const Decimal& right);
    friend std::strong_ordering operator<=>(const Decimal& left, const Decimal& right);
    friend bool operator==(const Decimal& left, const Decimal& right) { return (left <=> right) == 0; }

private:
    struct Wide;
    Wide widened(int scale) const;
    static Decimal narrowed(Wide digits, int scale, bool negative);

    std::uint64_t low_ = 0;
    std::uint32_t high_ = 0;
    std::uint8_t scale_ = 0;
    bool negative_ = false;
};

/// An exact amount with four decimals.
struct Currency {
    static constexpr int scale = 4;

    std::int64_t tenThousandths = 0;

    auto operator<=>(const Currency&) const = default;
};

} // namespace qpx::inline automation
