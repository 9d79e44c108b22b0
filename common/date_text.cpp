#include "common/date_text.h"

#include "platform/automation/convert.h"
#include "platform/automation/format.h"
#include "platform/automation/text.h"
#include "platform/system/clock.h"

#include <algorithm>

namespace qpx::common {

namespace {

constexpr int lastMonth = 12;

/// Eight, six or four digits get their slashes. Anything else stays as it is.
std::string withSlashes(std::string_view typed)
{
    const std::size_t length = text::length(typed);
    if (!isNumeric(typed) || (length != 8 && length != 6 && length != 4))
        return std::string(typed);
    const std::string monthAndDay = text::left(typed, 2) + "/" + text::mid(typed, 2, 2);
    return length == 4 ? monthAndDay : monthAndDay + "/" + text::mid(typed, 4);
}

/// Without a year, "2/30" would pass for February 1930.
std::string withYear(const std::string& entry)
{
    const bool monthAndDay = std::ranges::count(entry, '/') == 1 && entry.size() <= std::string_view("MM/DD").size();
    return monthAndDay ? entry + "/" + std::to_string(system::clock().now().parts().year) : entry;
}

} // namespace

std::string dateText(const Variant& date)
{
    return format(date, "MM/DD/YYYY");
}

std::optional<Date> typedDate(std::string_view typed)
{
    // Date recognition alone would also take a date that starts with its day, or a time of day.
    const Variant start = text::left(typed, 2);
    if ((isNumeric(start) && toInteger(start) > lastMonth) || typed.find_first_of(".:") != std::string_view::npos)
        return std::nullopt;
    return Date::parse(withYear(withSlashes(typed)));
}

} // namespace qpx::common
