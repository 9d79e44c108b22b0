/*
 * Converts between calendar parts and a serial number of days from 30 December 1899. Parts are
 * validated before they become a serial, and a serial is checked for range before it is split. The
 * calendar parts and the weekday share one rounding to the nearest second, so they agree on the
 * day for a moment just before midnight.
 */
#include "platform/automation/date.h"

#include "platform/automation/error.h"

#include <array>
#include <chrono>
#include <cmath>

namespace qpx::inline automation {

namespace {

using namespace std::chrono;

constexpr sys_days dayZero = 1899y / December / 30;
constexpr int secondsPerDay = 24 * 60 * 60;
constexpr int firstDay = -657'434; // 1 January 100
constexpr int lastDay = 2'958'465; // 31 December 9999

year_month_day calendarDay(const DateParts& parts)
{
    return year(parts.year) / parts.month / parts.day;
}

struct DayAndSecond {
    sys_days day;
    int second;
};

DayAndSecond toNearestSecond(const Date& date)
{
    double whole = 0;
    // The fraction drops its sign because time counts forward on negative days too: -1.25 is 06:00
    // on 29 December 1899.
    const double fraction = std::abs(std::modf(Date::fromSerial(date.serial).serial, &whole));
    const int day = static_cast<int>(whole);
    const int second = static_cast<int>(std::lround(fraction * secondsPerDay));
    if (second < secondsPerDay)
        return {dayZero + days(day), second};
    // A time that rounds up to 86400 seconds is midnight of the next day. The last day has no next
    // one, so it stays at 23:59:59.
    return day < lastDay ? DayAndSecond{dayZero + days(day + 1), 0} : DayAndSecond{dayZero + days(day), second - 1};
}

} // namespace

bool DateParts::valid() const
{
    const auto within = [](int value, int lowest, int highest) { return value >= lowest && value <= highest; };
    // The ranges come first because chrono's month and day hold only small numbers. Then ok()
    // rejects days such as 30 February.
    return within(year, 100, 9999) && within(month, 1, 12) && within(day, 1, 31) && calendarDay(*this).ok() &&
           within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

Date Date::from(const DateParts& parts)
{
    if (!parts.valid())
        throw Error(ErrorCode::InvalidCall);
    const auto day = static_cast<double>((sys_days(calendarDay(parts)) - dayZero).count());
    const double time = (parts.hour * 3600 + parts.minute * 60 + parts.second) / double{secondsPerDay};
    // On a negative day the time is subtracted, which mirrors how the fraction is read back.
    return {day < 0 ? day - time : day + time};
}

Date Date::fromSerial(double serial)
{
    // Both bounds are exclusive: -657434.75 is still 18:00 on the first day. The negated form also
    // turns NaN into an overflow.
    if (!(serial > firstDay - 1 && serial < lastDay + 1))
        throw Error(ErrorCode::Overflow);
    return {serial};
}

DateParts Date::parts() const
{
    const auto [day, second] = toNearestSecond(*this);
    const year_month_day date(day);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = second / 3600,
            .minute = second / 60 % 60,
            .second = second % 60};
}

int Date::weekday() const
{
    return static_cast<int>(std::chrono::weekday(toNearestSecond(*this).day).c_encoding());
}

std::string_view monthName(int month)
{
    static constexpr std::array<std::string_view, 12> names{"January",   "February", "March",    "April",
                                                            "May",       "June",     "July",     "August",
                                                            "September", "October",  "November", "December"};
    return names.at(static_cast<std::size_t>(month - 1));
}

} // namespace qpx::inline automation
