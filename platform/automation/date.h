#pragma once

#include <compare>
#include <optional>
#include <string_view>

namespace qpx::inline automation {

/// A moment as the calendar and the wall clock name it. It has no time zone.
struct DateParts {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// Whether this day and time exist, in the years 100 to 9999.
    bool valid() const;
    bool operator==(const DateParts&) const = default;
};

/// Days since 30 December 1899. The fraction is the time of day, and counts forward on earlier days too.
struct Date {
    double serial = 0;

    /// Parts that are not valid are the invalid-call error.
    static Date from(const DateParts& parts);
    /// A number outside the years 100 to 9999 is the overflow error.
    static Date fromSerial(double serial);
    /// Recognises United States date text, a time of day, or both.
    static std::optional<Date> parse(std::string_view text);

    /// To the nearest second.
    DateParts parts() const;
    /// 0 for Sunday to 6 for Saturday.
    int weekday() const;

    auto operator<=>(const Date&) const = default;
};

/// "January" for 1.
std::string_view monthName(int month);

} // namespace qpx::inline automation
