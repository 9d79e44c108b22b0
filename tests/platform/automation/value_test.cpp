/*
 * Checks how Variant values turn into text, numbers, dates and Booleans, and how they are compared
 * and formatted. Most tests run a table of inputs and expected results through one conversion,
 * followed by inputs that must be refused with a particular error. Rounding gets the closest
 * attention, because text, Double, Single, Currency and Decimal reach a halfway case by different
 * routes. The tests at the end cover exact decimals, array positions and bounds, and text measured
 * in characters rather than bytes.
 */
#include "platform/automation/array.h"
#include "platform/automation/convert.h"
#include "platform/automation/format.h"
#include "platform/automation/text.h"
#include "tests/support/automation.h"

#include <cmath>
#include <iomanip>
#include <limits>

namespace qpx {
namespace {

// Starts from text so that digits beyond a double's precision reach the Decimal.
Decimal decimal(const char* text)
{
    return Decimal::parse(text);
}

TEST(Conversion, WritesEverySubtypeAsText)
{
    // A Double shows at most 15 significant digits, so 0.1 + 0.2 reads 0.3, and a Single shows 7.
    // In a negative date the fraction still counts forward from midnight: -2.25 is two days before
    // 12/30/1899, at 6:00 AM. Times round to the second, so 45000.999999, 0.0864 seconds short of
    // midnight, becomes the next day and prints without a time.
    const struct {
        Variant value;
        const char* text;
    } cases[] = {
        {{}, ""},
        {true, "True"},
        {-3, "-3"},
        {0.25, "0.25"},
        {-0.0, "0"},
        {123456789012345.0, "123456789012345"},
        {4e15, "4E+15"},
        {-2.5e120, "-2.5E+120"},
        {0.00002, "0.00002"},
        {1.0 / 70, "1.42857142857143E-02"},
        {0.1 + 0.2, "0.3"},
        {87654321.F, "8.765432E+07"},
        {0.3F, "0.3"},
        {double{0.3F}, "0.300000011920929"},
        {Currency{185000}, "18.5"},
        {Currency{INT64_MIN}, "-922337203685477.5808"},
        {decimal("-.750"), "-0.75"},
        {Date{45000}, "3/15/2023"},
        {Date{45000.75}, "3/15/2023 6:00:00 PM"},
        {Date{0}, "12:00:00 AM"},
        {Date{-2.25}, "12/28/1899 6:00:00 AM"},
        {Date{-0.75}, "6:00:00 PM"},
        {Date{45000.999999}, "3/16/2023"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toString(c.value), c.text);
}

TEST(Conversion, ReadsNumbersAsPeopleTypeThem)
{
    // A minus may trail and parentheses negate. &H2A is 2 * 16 + 10 and &O52 is 5 * 8 + 2, both
    // 42. The letter d marks an exponent just as e does, and an exponent far too small gives 0
    // rather than an error.
    const struct {
        const char* text;
        double value;
    } accepted[] = {
        {" 8 ", 8},   {"+8", 8},    {"8-", -8},   {"(8)", -8},    {"4,300.5", 4300.5}, {"$8", 8}, {"-$8", -8},
        {"&H2A", 42}, {"&O52", 42}, {"3e2", 300}, {"3d-2", 0.03}, {".5", 0.5},         {"5.", 5}, {"1e-999", 0},
    };
    for (const auto& c : accepted) {
        EXPECT_EQ(toDouble(c.text), c.value) << c.text;
        // Decimal has to accept the same spellings and arrive at the same number.
        EXPECT_EQ(toDecimal(c.text).toDouble(), c.value) << c.text;
    }
    for (const char* refused :
         {"", " ", "8 kg", "8%", "8&", ",8", "True", "4 300", "-", ".", "1e", "--8", "&H", "nan"}) {
        SCOPED_TRACE(refused);
        // isNumeric must agree with the conversions, since callers may ask it before they convert.
        EXPECT_FALSE(isNumeric(refused));
        EXPECT_ERROR(ErrorCode::TypeMismatch, toLong(refused));
    }
}

TEST(Conversion, RoundsHalvesToEvenAndRefusesWhatDoesNotFit)
{
    EXPECT_EQ(toLong(6.5), 6);
    EXPECT_EQ(toLong("7.5"), 8);
    // The Currency holds -6.5, which lies between -7 and -6 and goes to the even -6.
    EXPECT_EQ(toInteger(Currency{-65000}), -6);
    // A detour through a double would lose the last digit, leaving exactly 6.5 and the answer 6.
    EXPECT_EQ(toLong(decimal("6.5000000000000000000000001")), 7);
    EXPECT_EQ(toLong(true), -1);
    // Text is read as a decimal, so this is exactly 2.5 ten-thousandths and goes to the even 2.
    // The Double 0.00025 gives 3 in the next test.
    EXPECT_EQ(toCurrency("0.00025"), Currency{2});
    EXPECT_EQ(toCurrency("922337203685477.5807"), Currency{INT64_MAX});
    // "0.1" is true because it is not zero; rounding it to a whole number first would make it
    // false.
    EXPECT_TRUE(toBoolean("tRUE") && toBoolean("0.1") && !toBoolean("#FALSE#"));

    // The range is checked after rounding: 32767.5 goes to the even 32768, one too many.
    EXPECT_ERROR(ErrorCode::Overflow, toInteger(32767.5));
    EXPECT_ERROR(ErrorCode::Overflow, toByte(-1));
    EXPECT_ERROR(ErrorCode::Overflow, toSingle(1e39));
    EXPECT_ERROR(ErrorCode::Overflow, toDouble("1e999"));
    EXPECT_ERROR(ErrorCode::Overflow, toCurrency("922337203685477.5808"));
    // The exponent itself does not fit 32 bits, so it must not wrap round into a small one while
    // it is read.
    EXPECT_ERROR(ErrorCode::Overflow, toDecimal("1e99999999999"));
    // 2958466 is the day after 12/31/9999, the last date.
    EXPECT_ERROR(ErrorCode::Overflow, toDate(2958466));
    EXPECT_ERROR(ErrorCode::TypeMismatch, toBoolean("Yes"));
    EXPECT_ERROR(ErrorCode::InvalidUseOfNull, toString(Null{}));
    EXPECT_ERROR(ErrorCode::ObjectNotSet, toLong(Variant::nothing()));
}

TEST(Conversion, TakesAFloatingNumberIntoCurrencyByItsExactValue)
{
    const struct {
        Variant value;
        std::int64_t tenThousandths;
    } cases[] = {
        {92233720368547.75, 922'337'203'685'477'500},
        {-92233720368547.75, -922'337'203'685'477'500},
        {922337203685477.5, 9'223'372'036'854'775'000},
        {-922337203685477.5, -9'223'372'036'854'775'000},
        {281474976710656.0625, 2'814'749'767'106'560'625},
        {987654321098.0625, 9'876'543'210'980'625},
        {0.1, 1000},
        {0.03125, 312}, // Halves that the double holds exactly go to the even neighbour,
        {-0.09375, -938},
        {1.00005, 10001}, // and decimal halves by the binary value, which lies above 1.00005,
        {0.00015, 1},     // or below 0.00015,
        {0.00025, 3},     // or above 0.00025.
        {5e-324, 0},
        {-0.0, 0},
        {1234567.75F, 12'345'677'500},
        {Date{45000.75}, 450'007'500},
    };
    for (const auto& c : cases) {
        // Seventeen significant digits tell any two doubles apart, where the usual text would make
        // neighbours look the same.
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << toDouble(c.value));
        EXPECT_EQ(Variant(toCurrency(c.value)), Variant(Currency{c.tenThousandths}));
    }
    // These are whole numbers of ten-thousandths, so nothing is lost on the way in and the way
    // back must return the identical double. The counts exceed 2^53 in part, where turning the
    // count into a double before dividing could round twice.
    for (const double held : {92233720368547.75, -922337203685477.5, 281474976710656.0625, 987654321098.0625})
        EXPECT_EQ(toDouble(toCurrency(held)), held) << "the way back from " << toString(toCurrency(held));
    EXPECT_TRUE(compare(Currency{922'337'203'685'477'500}, 92233720368547.75) == 0);

    // At this size doubles lie 0.125 apart, so 922337203685477.625 is the first one above the
    // Currency limit of 922337203685477.5807. NaN is reported as Overflow too.
    for (const double beyond : {922337203685477.625, -922337203685477.625, 1e300, -HUGE_VAL, std::nan("")})
        EXPECT_ERROR(ErrorCode::Overflow, toCurrency(beyond)) << beyond;
}

TEST(Conversion, RoundsToTheNearestSingleUpToHalfwayToInfinity)
{
    constexpr float largest = std::numeric_limits<float>::max();
    // The midpoint between the largest Single and 2^128. Anything below it rounds down to the
    // largest Single, while the tie itself rounds up and overflows.
    constexpr double halfway = 3.4028235677973366e38;
    const struct {
        Variant value;
        // Empty where the conversion must overflow.
        std::optional<float> single;
    } cases[] = {
        {"3.4028235E+38", largest},
        {"3.40282347E+38", largest},
        {"-3.4028235E+38", -largest},
        {double{largest}, largest},
        {std::nextafter(halfway, 0.0), largest},
        {-std::nextafter(halfway, 0.0), -largest},
        {halfway, std::nullopt},
        {"3.4028235677973366E+38", std::nullopt}, // The text is the Double halfway.
        {"-3.4028236E+38", std::nullopt},
        {1e39, std::nullopt},
        {"1.17549435E-38", std::numeric_limits<float>::min()},
        {"1.1754942E-38", std::nextafter(std::numeric_limits<float>::min(), 0.F)},
        {"1e-46", 0.F},
        {"0.3", 0.3F},
        {-2.5, -2.5F},
        {"16777217", 16777216.F},
    };
    // "16777217" is 2^24 + 1, halfway between two Singles, and goes to the even 16777216. Below
    // the smallest normal Single the results become subnormal, and "1e-46" ends at 0 without an
    // error.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << toString(c.value));
        if (c.single)
            EXPECT_EQ(Variant(toSingle(c.value)), Variant(*c.single));
        else
            EXPECT_ERROR(ErrorCode::Overflow, toSingle(c.value));
    }

    // Against a Single, a Double is that Single when it rounds to it, and otherwise it is larger.
    EXPECT_TRUE(compare(largest, std::nextafter(halfway, 0.0)) == 0);
    EXPECT_TRUE(compare(largest, halfway) < 0);
}

TEST(Conversion, RecognisesDates)
{
    // Month, day, year is tried first. As 25 is no month, 25/3/21 is read as year, month, day, but
    // in 25/3/2021 the four-digit year is last and 25 becomes the day. Two numbers with no
    // possible day, as in 6/85, mean the first of a month. Two-digit years up to 29 belong to 2000
    // and those from 30 to 1900. Full stops separate a time, so 7.9.21 is 7:09:21.
    const struct {
        const char* text;
        DateParts parts;
    } accepted[] = {
        {"7/9/2021", {2021, 7, 9}},
        {"7 9 2021", {2021, 7, 9}},
        {"2021-07-09", {2021, 7, 9}},
        {"July 9, 2021", {2021, 7, 9}},
        {"9-Jul-21", {2021, 7, 9}},
        {"25/3/21", {2025, 3, 21}},
        {"25/3/2021", {2021, 3, 25}},
        {"6/85", {1985, 6, 1}},
        {"1/2/29", {2029, 1, 2}},
        {"1/2/30", {1930, 1, 2}},
        {"4 pm", {.hour = 16}},
        {"12:05 AM", {.minute = 5}},
        {"7.9.21", {.hour = 7, .minute = 9, .second = 21}},
        {"2/29/1896 4:20:05 PM", {1896, 2, 29, 16, 20, 5}},
        {"45000.75", {2023, 3, 15, 18}},
    };
    for (const auto& c : accepted)
        EXPECT_EQ(toDate(c.text).parts(), c.parts) << c.text;
    // The text names no year, so only the month and day are checked; 20 cannot be a month and is
    // taken as the day.
    EXPECT_EQ(format("20/6", "mm/dd"), "06/20");

    // A lone "7" is not a date to isDate, although toDate above takes "45000.75" as a count of
    // days. 2021 is no leap year, so its February 29 is refused.
    for (const char* refused : {"", "7", "24:00", "7:60", "2/29/2021", "13/13/2021", "7/9/", "7//9", "Friday 7/9/2021",
                                "2021-07-09T08:15:00", "1/2/3/4", "1/1/99999999999"})
        EXPECT_FALSE(isDate(refused)) << refused;
}

TEST(Decimal, CalculatesExactly)
{
    // This is 2^96 - 1, the largest whole number that a Decimal's 96 bits hold.
    const Decimal largest = decimal("79228162514264337593543950335");
    EXPECT_EQ((decimal("0.1") + decimal("0.2")).text(), "0.3");
    EXPECT_EQ((decimal("1") - decimal("1.000000000000000000000001")).text(), "-0.000000000000000000000001");
    EXPECT_EQ((decimal("-123456789012.5") * decimal("1000000000000.2")).text(), "-123456789012524691357802.5");
    // The quotient stops at 28 decimal places, with the last digit rounded up.
    EXPECT_EQ((Decimal(2) / Decimal(3)).text(), "0.6666666666666666666666666667");
    EXPECT_EQ((largest / decimal("5")).text(), "15845632502852867518708790067");
    EXPECT_LT(decimal("-2"), decimal("-1.99"));
    EXPECT_ERROR(ErrorCode::Overflow, largest + Decimal(1));
    EXPECT_ERROR(ErrorCode::Overflow, largest / decimal("1e-28"));
    EXPECT_ERROR(ErrorCode::DivisionByZero, largest / Decimal());
}

TEST(Comparison, FollowsTheVariantRules)
{
    // Null is not even equal to itself, so a caller must expect an answer that is neither less,
    // equal nor greater.
    EXPECT_TRUE(compare(Null{}, Null{}) == std::partial_ordering::unordered);
    // An empty Variant equals both 0 and the empty text, taking the kind of the other side.
    EXPECT_TRUE(compare({}, 0) == 0 && compare({}, "") == 0);
    // A number sorts below a string whatever they hold; "5" is not converted.
    EXPECT_TRUE(compare(500, "5") < 0);
    // Strings compare by character code, where "B" is 66 and "a" is 97.
    EXPECT_TRUE(compare("B", "a") < 0);
    EXPECT_TRUE(compare(0.3F, 0.3) == 0);
    // The Double is brought to Currency first, which removes the tiny excess in 0.1 + 0.2.
    EXPECT_TRUE(compare(Currency{3000}, 0.1 + 0.2) == 0);
    // 1e300 does not fit Currency, yet a comparison has to answer rather than overflow.
    EXPECT_TRUE(compare(Currency{1}, 1e300) < 0);
}

TEST(Format, FollowsThePicture)
{
    const Date afternoon = Date::from({2021, 7, 9, 16, 20, 5});
    // Halves round away from zero here, so 6.5 gives 7 where toLong gives 6. Semicolons separate
    // the pictures for positive, negative, zero and Null. A comma after the last digit place
    // divides by 1000: 1234567 becomes 1,235. "mm" means minutes when it follows hours and months
    // otherwise, and text that is no number or date comes back unchanged.
    const struct {
        Variant value;
        const char* picture;
        const char* text;
    } cases[] = {
        {9876.545, "#,##0.00", "9,876.55"},
        {0, "#,##0.00", "0.00"},
        {-4, "#,##0.00", "-4.00"},
        {999999.999, "#,##0.00", "1,000,000.00"},
        {-0.001, "0.00", "0.00"},
        {0.005, "0.00", "0.01"},
        {0.0725, "0.00%", "7.25%"},
        {0.4, "$###,###,###,###.00", "$.40"},
        {-4, "$###,###,###,###.00", "-$4.00"},
        {Currency{98765000}, "$###,###,###,###.00", "$9,876.50"},
        {6.5, "0", "7"},
        {1234567, "#,##0,", "1,235"},
        {12.5, ".0#", "12.5"},
        {"123456789", "000-00-0000", "123-45-6789"},
        {-5, "0;(0)", "(5)"},
        {0, "0;(0);\"none\"", "none"},
        {Null{}, "0;;;\\n\\/\\a", "n/a"},
        {Null{}, "0", ""},
        {"abc", "0.00", "abc"},
        {afternoon, "MM/DD/YYYY", "07/09/2021"},
        {afternoon, "h:mm AM/PM", "4:20 PM"},
        {"0:05", "h:mm am/pm", "12:05 am"},
        {afternoon, "yyyymmddhhmmss", "20210709162005"},
        {afternoon, "dddd, mmm d \"yy\" yy", "Friday, Jul 9 yy 21"},
        {"soon", "mm/dd", "soon"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format(c.value, c.picture), c.text) << c.picture;
}

TEST(Array, RunsItsFirstDimensionFastestAndRefusesAbsurdBounds)
{
    const Array array = Array::withBounds({{1, 2}, {-1, 1}});
    // The position is (i - 1) + 2 * (j + 1) for these bounds, so (2, -1) is at 1 and (1, 1) is at
    // 0 + 2 * 2 = 4.
    EXPECT_EQ(array.positionOf(std::array{2, -1}), 1u);
    EXPECT_EQ(array.positionOf(std::array{1, 1}), 4u);
    EXPECT_ERROR(ErrorCode::SubscriptOutOfRange, array.positionOf(std::array{0, 0}));
    EXPECT_ERROR(ErrorCode::SubscriptOutOfRange, Array::withBounds({{5, 1}}));
    // Both dimensions have 2^32 elements, and their product, 2^64, would wrap to 0 in 64 bits.
    EXPECT_ERROR(ErrorCode::OutOfMemory, Array::withBounds({{INT32_MIN, INT32_MAX}, {INT32_MIN, INT32_MAX}}));
    // The bounds 0 to -1 describe an empty dimension and make the product 0, but the other one,
    // 2^31 long, is still refused.
    EXPECT_ERROR(ErrorCode::OutOfMemory, Array::withBounds({{0, -1}, {0, INT32_MAX}}));
}

TEST(Text, CountsCharactersAndKnowsTheirCase)
{
    // The emoji is one character in spite of its four bytes, and the stray byte 0xFF, which is not
    // valid UTF-8, counts as one as well: six in all.
    EXPECT_EQ(text::length("Zoë 😀\xFF"), 6u);
    // Positions count from 0 in characters, so 3 is the "d".
    EXPECT_EQ(text::mid("Ñandú", 3, 2), "dú");
    EXPECT_EQ(text::right("Ñandú", 9), "Ñandú");
    EXPECT_EQ(text::upper("žofía ÿ"), "ŽOFÍA Ÿ");
    EXPECT_TRUE(text::equalsIgnoringCase("MÜLLER", "müller"));
    // The code page is Windows-1252, with the euro sign at 0x80; a character it lacks becomes a
    // question mark.
    EXPECT_EQ(text::toAnsi("€é😀"), "\x80\xE9?");
    EXPECT_EQ(text::fromAnsi("\x80\xE9"), "€é");
    EXPECT_EQ(text::fromCodePoints(text::toCodePoints("é€😀")), "é€😀");

    std::vector<std::string> names{"Zane", "Émile", "emile", "Emily", "Łukasz", "adams"};
    // The names are ordered by their keys but stay unchanged themselves. Accents only break ties,
    // so "Émile" follows "emile" and still precedes "Emily".
    std::ranges::sort(names, {}, text::sortKey);
    EXPECT_THAT(names, ::testing::ElementsAre("adams", "emile", "Émile", "Emily", "Łukasz", "Zane"));
}

} // namespace
} // namespace qpx
