#include "cardiolink/birth_date.h"

#include "platform/automation/error.h"
#include "platform/automation/text.h"

#include <cctype>

namespace qpx::cardiolink {

namespace {

/// Rewrites "19610412", "1961-04-12T00:00:00" and "1961-04-12 00:00:00.000", which only the database knows.
std::string inOrdinaryForm(std::string date)
{
    constexpr std::size_t compactLength = 8;
    constexpr std::size_t isoLength = 10;
    if (date.size() == compactLength && text::isDigits(date))
        return date.insert(6, "-").insert(4, "-");
    if (date.size() > isoLength && date[isoLength] == 'T' && text::isDigit(date[isoLength - 1]))
        date[isoLength] = ' ';
    return date.substr(0, date.find('.', date.find(':')));
}

/// The numbers and words that stand before any time of day.
std::vector<std::string> fieldsOf(const std::string& date)
{
    std::vector<std::string> fields(1);
    for (const char character : date) {
        if (character == ':') {
            fields.pop_back();
            break;
        }
        if (std::isalnum(static_cast<unsigned char>(character)))
            fields.back() += character;
        else if (!fields.back().empty())
            fields.emplace_back();
    }
    std::erase(fields, "");
    return fields;
}

/// Date::parse supplies what is missing from "4/12" and turns "13/4/1961" round. Such a guess must not reach a record.
bool isGuess(const std::string& date, Date parsed)
{
    const std::vector<std::string> fields = fieldsOf(date);
    if (fields.size() < 3)
        return true;
    const bool startsWithMonth = fields[0].size() <= 2 && text::isDigits(fields[0]) && text::isDigits(fields[1]);
    return startsWithMonth && std::stoi(fields[0]) != parsed.parts().month;
}

} // namespace

Variant birthDateParameter(const std::string& text)
{
    const std::string date = inOrdinaryForm(text::trim(text));
    if (date.empty())
        return Null();
    const auto parsed = Date::parse(date);
    if (!parsed || isGuess(date, *parsed))
        throw Error(ErrorCode::TypeMismatch);
    return *parsed;
}

} // namespace qpx::cardiolink
