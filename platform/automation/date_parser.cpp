/*
 * Reads date text in stages, each of which can reject the whole text. The text becomes tokens, the
 * time of day is taken out of them, and what is left must be nothing but date fields and the marks
 * between them. Those fields are then tried in a fixed list of orders, and the first order that
 * gives an existing day wins. The time has to be removed first, since its numbers would otherwise
 * count as date fields.
 */
#include "platform/automation/date.h"
#include "platform/automation/text.h"

#include <ctime>
#include <initializer_list>
#include <vector>

namespace qpx::inline automation {

namespace {

/// Two-digit years below this one are in the present century.
constexpr int centuryPivot = 30;

struct Token {
    enum class Kind { Number, Month, Morning, Afternoon, TimeMark, DateMark };

    Kind kind;
    int value = 0;
};

using Kind = Token::Kind;
using Tokens = std::vector<Token>;

// Expects lower case. A month matches by its full name or its first three letters, so "sept" is
// unknown and makes the whole text unreadable.
std::optional<Token> wordToken(const std::string& word)
{
    if (word == "am" || word == "a")
        return Token{Kind::Morning};
    if (word == "pm" || word == "p")
        return Token{Kind::Afternoon};
    for (int month = 1; month <= 12; ++month) {
        const std::string name = text::lower(monthName(month));
        if (word == name || word == name.substr(0, 3))
            return Token{Kind::Month, month};
    }
    return std::nullopt;
}

std::optional<Tokens> tokenise(std::string_view text)
{
    Tokens tokens;
    tokens.reserve(12);
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const char character = text[at++];
        if (text::isDigit(character)) {
            int value = character - '0';
            // The loop stops once the value passes 9999, so a long run of digits cannot overflow
            // the int. Leading zeros do no harm: "0007" is 7.
            for (; at < text.size() && text::isDigit(text[at]) && value <= 9999; ++at)
                value = value * 10 + (text[at] - '0');
            if (value > 9999)
                return std::nullopt;
            tokens.push_back({Kind::Number, value});
        } else if (text::isLetter(character)) {
            while (at < text.size() && text::isLetter(text[at]))
                ++at;
            const auto word = wordToken(text::lower(text.substr(start, at - start)));
            if (!word)
                return std::nullopt;
            tokens.push_back(*word);
        } else if (character == ':' || character == '.') {
            // A point counts as a colon, so "4.30" is half past four and not a date or a fraction.
            tokens.push_back({Kind::TimeMark});
        } else if (character == '/' || character == '-') {
            tokens.push_back({Kind::DateMark});
        } else if (character != ' ' && character != ',' && character != '\t') {
            return std::nullopt;
        }
    }
    return tokens;
}

/// Moves the time of day, if there is one, from the tokens to `parts`.
bool takeTime(Tokens& tokens, DateParts& parts)
{
    const auto is = [&](std::size_t at, Kind kind) { return at < tokens.size() && tokens[at].kind == kind; };
    const auto isHalfOfDay = [&](std::size_t at) { return is(at, Kind::Morning) || is(at, Kind::Afternoon); };

    // The time starts at the first number that has a time mark or a half of the day right behind
    // it. It may stand before or after the date.
    for (std::size_t start = 0; start < tokens.size(); ++start) {
        if (!is(start, Kind::Number) || !(is(start + 1, Kind::TimeMark) || isHalfOfDay(start + 1)))
            continue;

        parts.hour = tokens[start].value;
        std::size_t end = start + 1;
        // Minutes fill before seconds, and either may be missing. A mark without a number behind
        // it is not consumed, so it stays in the tokens and dateFields rejects the text.
        for (int* part : {&parts.minute, &parts.second}) {
            if (is(end, Kind::TimeMark) && is(end + 1, Kind::Number)) {
                *part = tokens[end + 1].value;
                end += 2;
            }
        }
        if (isHalfOfDay(end)) {
            // 12 am becomes 0 and 12 pm stays 12, while 1 pm becomes 13. An hour above 12 is
            // already on the 24-hour clock and is kept.
            if (parts.hour <= 12)
                parts.hour = parts.hour % 12 + (is(end, Kind::Afternoon) ? 12 : 0);
            ++end;
        }
        // Only one time is taken out. The marks of a second one stay behind and make the date
        // unreadable.
        tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(start),
                     tokens.begin() + static_cast<std::ptrdiff_t>(end));
        return true;
    }
    return false;
}

/// The numbers and month names of a date. Nothing else may be left, and a mark must stand between two of them.
std::optional<Tokens> dateFields(const Tokens& tokens)
{
    Tokens fields;
    fields.reserve(3);
    bool markAllowed = false;
    for (const Token& token : tokens) {
        const bool isField = token.kind == Kind::Number || token.kind == Kind::Month;
        if (isField)
            fields.push_back(token);
        else if (token.kind != Kind::DateMark || !markAllowed)
            return std::nullopt;
        // A mark is allowed only straight after a field, which rules out a leading mark and two in
        // a row.
        markAllowed = isField;
    }
    // This is false after a trailing mark and also when there were no tokens at all, so empty text
    // ends here.
    if (!markAllowed)
        return std::nullopt;
    return fields;
}

int currentYear()
{
    const std::time_t now = std::time(nullptr);
    return std::localtime(&now)->tm_year + 1900;
}

/// Reads the fields in an order such as "mdy". A month's name can only be the month.
std::optional<DateParts> readInOrder(const Tokens& fields, std::string_view order, DateParts parts)
{
    if (fields.size() != order.size())
        return std::nullopt;
    // The time arrives with the default day of 30 December 1899. Orders without a day mean the
    // first of the month, and orders without a year mean the current one.
    parts.day = 1;
    if (!text::contains(order, "y"))
        parts.year = currentYear();

    // A year below 100 gets its century here: 29 becomes 2029 and 30 becomes 1930.
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int value = fields[i].value;
        if (order[i] == 'm')
            parts.month = value;
        else if (fields[i].kind == Kind::Month)
            return std::nullopt;
        else if (order[i] == 'd')
            parts.day = value;
        else
            parts.year = value >= 100 ? value : value + (value < centuryPivot ? 2000 : 1900);
    }
    // This checks the time as well, so an hour of 25 fails in every order.
    return parts.valid() ? std::optional(parts) : std::nullopt;
}

std::optional<Date> firstReading(const Tokens& fields, std::initializer_list<std::string_view> orders,
                                 const DateParts& time)
{
    // An order with a different number of fields is passed over, so a single field or more than
    // three give no date.
    for (const auto order : orders) {
        if (const auto parts = readInOrder(fields, order, time))
            return Date::from(*parts);
    }
    return std::nullopt;
}

} // namespace

std::optional<Date> Date::parse(std::string_view text)
{
    auto tokens = tokenise(text);
    if (!tokens)
        return std::nullopt;

    DateParts time;
    // A time alone keeps the default day, which is day zero, so "6:00" gives the serial 0.25.
    if (takeTime(*tokens, time) && tokens->empty())
        return time.valid() ? std::optional(from(time)) : std::nullopt;

    const auto fields = dateFields(*tokens);
    if (!fields)
        return std::nullopt;
    // Before a month's name stands the day, as in "9-Jul-21", unless only a year fits there.
    if (fields->size() == 3 && (*fields)[1].kind == Kind::Month)
        return firstReading(*fields, {"dmy", "ymd"}, time);
    // The sequence decides ambiguous text. "13/2/20" fails as mdy because there is no month 13,
    // and then reads as ymd, 20 February 2013. "2/30" fails as md and dm, and becomes 1 February
    // 1930 through my.
    return firstReading(*fields, {"mdy", "ymd", "dmy", "md", "dm", "my", "ym"}, time);
}

} // namespace qpx::inline automation
