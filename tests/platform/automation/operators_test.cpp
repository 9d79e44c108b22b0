/*
 * Checks the Variant operators for both the value and the subtype of their results. One table of
 * operation, operands and expected result covers the successful cases, among them widening when a
 * subtype is too small, Null, Empty and rounding. A second test lists operands that must raise an
 * error instead.
 */
#include "platform/automation/operators.h"

#include "tests/support/automation.h"

#include <limits>

namespace qpx {
namespace {

using Byte = std::uint8_t;
using Integer = std::int16_t;

TEST(Arithmetic, GivesTheValueInTheRightSubtype)
{
    // The literal's C++ type states the expected subtype, as 9.0 asks for a Double where 9 would
    // be a Long. Currency is given in ten-thousandths: 1000 is 0.1, and adding 0.2 gives 3000, or
    // 0.3. A sum that outgrows its subtype moves up, so the Bytes 200 and 100 give the Integer
    // 300.
    const struct {
        Variant (*operation)(const Variant&, const Variant&);
        Variant left, right, result;
    } cases[] = {
        {add, "4", "5", "45"},
        {add, "4", 5, 9.0},
        {add, {}, "x", "x"},
        {add, {}, {}, Integer{0}},
        {add, {}, Null{}, Null{}},
        {add, true, true, Integer{-2}},
        {add, Byte{200}, Byte{100}, Integer{300}},
        {add, Integer{32767}, Integer{1}, 32768},
        {add, 2147483647, 1, 2147483648.0},
        {add, 0.5F, 1, 1.5},
        {add, Currency{1000}, 0.2, Currency{3000}},
        {add, 0.00025, Currency{0}, Currency{3}},         // By the Double's exact value, which lies above 0.00025,
        {subtract, Currency{1}, 0.03125, Currency{-312}}, // rounding once, half to even.
        {subtract, 92233720368547.75, Currency{10'000}, Currency{922'337'203'685'467'500}},
        {add, Decimal(1, 1), Currency{2000}, Decimal(3, 1)},
        {add, Date{45000}, 1, Date{45001}},
        {add, Date{2958465}, 1, 2958466.0},
        {subtract, Date{45002}, Date{45000}, 2.0},
        {subtract, Byte{1}, Byte{2}, Integer{-1}},
        {multiply, Currency{125000}, 3, Currency{375000}},
        {multiply, Currency{125000}, 0.5, 6.25},
        {multiply, 0x1p100F, 0x1p100F, 0x1p200},
        {add, std::numeric_limits<float>::max(), 0x1p102F, std::numeric_limits<float>::max()}, // A Single still,
        {add, std::numeric_limits<float>::max(), 0x1p103F, 0x1.ffffffp127}, // until it lies halfway to infinity.
        {divide, Integer{1}, Integer{4}, 0.25},
        {divide, 1.0F, Integer{4}, 0.25F},
        {divide, Currency{10000}, Currency{80000}, 0.125},
        {divide, Decimal(1), 8, Decimal(125, 3)},
        {divide, Null{}, 0, Null{}},
        {divideWhole, 7.5, Integer{3}, 2},
        {modulo, -7, 3, -1},
        {concatenate, Null{}, 5, "5"},
        {concatenate, Null{}, Null{}, Null{}},
    };
    // Taken by reference so that the address difference in the message gives the row's index in
    // the table.
    for (const auto& c : cases)
        EXPECT_EQ(c.operation(c.left, c.right), c.result) << "case " << &c - cases;
}

TEST(Arithmetic, RefusesWhatHasNoResult)
{
    // An empty Variant counts as 0 here.
    EXPECT_ERROR(ErrorCode::DivisionByZero, divide(1, Variant()));
    // Zero divided by zero is reported as Overflow, unlike other divisions by zero.
    EXPECT_ERROR(ErrorCode::Overflow, divide(0, 0));
    // modulo rounds its operands to whole numbers first, so 0.4 becomes a divisor of 0.
    EXPECT_ERROR(ErrorCode::DivisionByZero, modulo(1, 0.4));
    EXPECT_ERROR(ErrorCode::Overflow, multiply(1e200, 1e200));
    EXPECT_ERROR(ErrorCode::Overflow, add(Currency{INT64_MAX}, 1));
    // Half a ten-thousandth is enough to push the lowest Currency amount out of range.
    EXPECT_ERROR(ErrorCode::Overflow, subtract(Currency{INT64_MIN}, 0.00005));
    EXPECT_ERROR(ErrorCode::TypeMismatch, add("four", 5));
}

} // namespace
} // namespace qpx
