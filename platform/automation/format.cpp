/*
 * Formats a value by a picture. The picture is split into sections of symbols, and the first
 * section decides between a date and a number. Dates go through DateWriter, which replaces runs of
 * equal letters by parts of the date. Numbers become decimal digits; formatNumber picks the
 * section, shifts and rounds the digits to its NumberShape, and writeNumber then walks the section
 * symbol by symbol. Rounding has to come before writing, because the writer drops decimals that
 * have no placeholder.
 */
#include "platform/automation/format.h"

#include "platform/automation/convert.h"
#include "platform/automation/number_text.h"
#include "platform/automation/text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qpx::inline automation {

namespace {

/// One byte of a picture. A quoted or escaped one has no meaning, and so no code.
struct Symbol {
    char written;
    /// In lower case; 0 for a literal.
    char code;

    bool isPlaceholder() const { return code == '0' || code == '#'; }
};

using Section = std::vector<Symbol>;

/// The picture's sections: for positive numbers, negative numbers, zero and Null.
std::vector<Section> sectionsOf(std::string_view picture)
{
    // Starts with one section, so that front() is valid even for an empty picture.
    std::vector<Section> sections(1);
    sections.back().reserve(picture.size());
    bool quoted = false;
    for (std::size_t at = 0; at < picture.size(); ++at) {
        const char character = picture[at];
        // Quotes are tested first, so a semicolon or backslash between them is plain text. A quote
        // that is never closed runs to the end of the picture, and a backslash at the very end is
        // written as itself.
        if (character == '"')
            quoted = !quoted;
        else if (quoted)
            sections.back().push_back({character, 0});
        else if (character == '\\' && at + 1 < picture.size())
            sections.back().push_back({picture[++at], 0});
        else if (character == ';')
            sections.emplace_back();
        else
            sections.back().push_back({character, character >= 'A' && character <= 'Z'
                                                      ? static_cast<char>(character + 'a' - 'A')
                                                      : character});
    }
    return sections;
}

// A single 0 or # makes it a number picture, whatever letters it holds: "0 d" is one. Literals
// have code 0 and match neither test.
bool isDatePicture(const Section& section)
{
    const auto isDateLetter = [](Symbol symbol) {
        return std::string_view("dmyhns").find(symbol.code) != std::string_view::npos;
    };
    return std::ranges::any_of(section, isDateLetter) && std::ranges::none_of(section, &Symbol::isPlaceholder);
}

std::string padded(int number, std::size_t width)
{
    const std::string digits = std::to_string(number);
    // The min keeps the unsigned subtraction from wrapping when the number is already wider than
    // the width.
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

/// Writes a date by a section of a picture.
class DateWriter {
public:
    // Keeps a reference to the section, which must outlive the writer. The codes are gathered in a
    // string with the same indexes as the section, so that runs can be searched there and the
    // written form looked up here.
    DateWriter(Date date, const Section& section) : date_(date), parts_(date.parts()), section_(section)
    {
        for (const Symbol& symbol : section)
            codes_ += symbol.code;
    }

    std::string text()
    {
        std::string result;
        for (std::size_t at = 0; at < codes_.size();) {
            // Tested as a whole before single letters, or its m would be taken for a month. The
            // two letters are copied from the picture and keep its case: offset 0 is the morning
            // half, offset 3 the afternoon half.
            if (codes_.compare(at, halfOfDay.size(), halfOfDay) == 0) {
                const std::size_t word = at + (parts_.hour < 12 ? 0 : 3);
                result += {section_[word].written, section_[word + 1].written};
                at += halfOfDay.size();
                continue;
            }
            const std::size_t end = std::min(codes_.find_first_not_of(codes_[at], at), codes_.size());
            if (const auto part = field(codes_[at], end - at)) {
                result += *part;
                // Updated only after a field, so separators between hours and minutes do not
                // matter: in "h:mm" the colon leaves it set and mm gives minutes, while in "h:nn
                // mm" the nn clears it and mm gives the month.
                afterHour_ = codes_[at] == 'h';
                at = end;
            } else {
                result += section_[at++].written;
            }
        }
        return result;
    }

private:
    static constexpr std::string_view halfOfDay = "am/pm";
    static constexpr std::array<std::string_view, 7> dayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                              "Thursday", "Friday", "Saturday"};

    /// What a run of one letter stands for, if it is a date letter.
    std::optional<std::string> field(char letter, std::size_t count) const
    {
        const std::size_t width = std::min<std::size_t>(count, 2);
        // Three letters give the first three of the name, four or more the full name.
        const auto named = [&](std::string_view name) { return std::string(count == 3 ? name.substr(0, 3) : name); };
        switch (letter) {
        case 'd':
            return count > 2 ? named(dayNames[static_cast<std::size_t>(date_.weekday())]) : padded(parts_.day, width);
        case 'm':
            return count > 2 ? named(monthName(parts_.month))
                             : padded(afterHour_ ? parts_.minute : parts_.month, width);
        // One or two letters both give two digits: 2005 becomes "05".
        case 'y': return count > 2 ? std::to_string(parts_.year) : padded(parts_.year % 100, 2);
        // With an am/pm mark anywhere in the section the clock has twelve hours: 0 becomes (0 +
        // 11) % 12 + 1 = 12, and 13 becomes 1.
        case 'h': return padded(text::contains(codes_, halfOfDay) ? (parts_.hour + 11) % 12 + 1 : parts_.hour, width);
        case 'n': return padded(parts_.minute, width);
        case 's': return padded(parts_.second, width);
        default: return std::nullopt;
        }
    }

    Date date_;
    DateParts parts_;
    const Section& section_;
    std::string codes_;
    bool afterHour_ = false;
};

/// What a section of a number picture asks for.
struct NumberShape {
    int wholePlaces = 0;
    // Counted from the first 0 to the last whole placeholder: "#0##" requires three digits.
    int requiredWholePlaces = 0;
    int decimals = 0;
    int requiredDecimals = 0;
    /// The power of ten by which the number is multiplied first.
    int shift = 0;
    bool grouped = false;
};

NumberShape shapeOf(const Section& section)
{
    NumberShape shape;
    bool afterPoint = false;
    // Whole-part commas since the last whole placeholder. A further placeholder turns them into
    // grouping; those still open at the end each divide by a thousand, so "0,.0" writes 1234567 as
    // "1234.6".
    int openCommas = 0;
    for (const Symbol& symbol : section) {
        if (symbol.code == '%') {
            shape.shift += 2;
        } else if (symbol.code == '.') {
            afterPoint = true;
        } else if (symbol.code == ',' && !afterPoint && shape.wholePlaces > 0) {
            ++openCommas;
        } else if (symbol.isPlaceholder() && afterPoint) {
            ++shape.decimals;
            // The last 0 decides, so in "0.#0" both decimals are required.
            if (symbol.code == '0')
                shape.requiredDecimals = shape.decimals;
        } else if (symbol.isPlaceholder()) {
            ++shape.wholePlaces;
            shape.requiredWholePlaces += symbol.code == '0' || shape.requiredWholePlaces > 0;
            shape.grouped = shape.grouped || openCommas > 0;
            openCommas = 0;
        }
    }
    shape.shift -= 3 * openCommas;
    return shape;
}

/// Writes the magnitude of a number that is already rounded to the shape.
std::string writeNumber(const DecimalDigits& number, const Section& section, const NumberShape& shape)
{
    std::string whole = number.whole();
    whole.insert(
        0, static_cast<std::size_t>(std::max<std::ptrdiff_t>(shape.requiredWholePlaces - std::ssize(whole), 0)), '0');
    std::string fraction = number.fraction();
    fraction.resize(std::max(fraction.size(), static_cast<std::size_t>(shape.requiredDecimals)), '0');

    std::string result;
    // Digits of the whole part still to be written. Counting from the right puts a grouping comma
    // wherever a multiple of three remains.
    std::size_t wholeLeft = whole.size();
    // The first placeholder also takes the digits for which there is no place.
    const auto writeWholeDownTo = [&](std::size_t places) {
        while (wholeLeft > places) {
            result += whole[whole.size() - wholeLeft--];
            if (shape.grouped && wholeLeft > 0 && wholeLeft % 3 == 0)
                result += ',';
        }
    };

    auto placesLeft = static_cast<std::size_t>(shape.wholePlaces);
    std::size_t decimal = 0;
    bool afterPoint = false;
    for (const Symbol& symbol : section) {
        if (symbol.isPlaceholder() && !afterPoint) {
            // With "#,##0" and 1234567, the first of four placeholders writes down to three digits
            // left, "1,234,", and the others add one digit each. With 5, only the last one writes.
            writeWholeDownTo(--placesLeft);
        } else if (symbol.isPlaceholder()) {
            // An optional decimal without a digit writes nothing, but the point stays: "0.##"
            // writes 1 as "1.".
            if (decimal < fraction.size())
                result += fraction[decimal++];
        } else if (symbol.code == '.' && !afterPoint && shape.wholePlaces + shape.decimals > 0) {
            // Needed for a picture without whole placeholders: ".00" writes 12.5 as "12.50".
            writeWholeDownTo(0);
            result += '.';
            // Commas before the first whole placeholder or after the point are literal; the others
            // have already been counted by shapeOf and are skipped here.
            afterPoint = true;
        } else if (symbol.code != ',' || afterPoint || std::cmp_equal(placesLeft, shape.wholePlaces)) {
            result += symbol.written;
        }
    }
    return result;
}

std::string formatNumber(DecimalDigits number, const std::vector<Section>& sections)
{
    // A section that is missing or empty falls back to the first one.
    const auto given = [&](std::size_t index) { return index < sections.size() && !sections[index].empty(); };
    // Decided before rounding: -0.001 with "0.00;(0.00)" gives "(0.00)".
    const bool hasOwnSign = number.negative && given(1);
    const Section& section = sections[hasOwnSign ? 1 : number.digits.empty() && given(2) ? 2 : 0];

    const NumberShape shape = shapeOf(section);
    // Zero has no digits and must keep its point at 0, or "0%" would write it as "00%".
    if (!number.digits.empty())
        number.point += shape.shift;
    number.round(shape.decimals);
    // The sign is read after rounding, which clears it when nothing is left: -0.001 with "0.00"
    // gives "0.00".
    return (number.negative && !hasOwnSign ? "-" : "") + writeNumber(number, section, shape);
}

} // namespace

std::string format(const Variant& value, std::string_view picture)
{
    if (value.isObject())
        return format(plainValue(value), picture);

    const auto sections = sectionsOf(picture);
    // Null is settled before any conversion to text or number, and only a fourth section can give
    // it a text.
    if (value.isNull())
        return sections.size() > 3 ? writeNumber({}, sections[3], shapeOf(sections[3])) : "";
    if (picture.empty() || value.isEmpty())
        return toString(value);

    if (isDatePicture(sections.front()))
        return isDate(value) || isNumeric(value) ? DateWriter(toDate(value), sections.front()).text() : toString(value);
    if (value.isString() && !isNumeric(value))
        return toString(value);

    // Strings, dates and booleans are turned into a double first, because their own text need not
    // be the plain notation that DecimalDigits::of reads. Other values use their own text and are
    // not narrowed to a double here.
    const bool writtenAsNumber =
        !value.isString() && value.type() != Variant::Type::Date && value.type() != Variant::Type::Boolean;
    return formatNumber(DecimalDigits::of(writtenAsNumber ? toString(value) : toString(toDouble(value))), sections);
}

} // namespace qpx::inline automation
