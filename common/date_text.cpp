#include "common/date_text.h"

#include "platform/automation/convert.h"
#include "platform/automation/format.h"
#include "platform/automation/text.h"
#include "platform/system/clock.h"

namespace qpx::common {

namespace {

constexpr int lastMonth = 12;

std::string withSlashes(std::string_view digits)
{
    // Without a year, "0230" would pass for February 1930.
    const std::string year =
        text::length(digits) > 4 ? text::mid(digits, 4) : std::to_string(system::clock().now().parts().year);
    return text::left(digits, 2) + "/" + text::mid(digits, 2, 2) + "/" + year;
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

    const std::size_t length = text::length(typed);
    if (isNumeric(typed) && (length == 8 || length == 6 || length == 4))
        return Date::parse(withSlashes(typed));
    return Date::parse(typed);
}

} // namespace qpx::common
