/*
 * Does calendar arithmetic on CalendarDate through std::chrono. A date is turned into a count of
 * days, shifted or subtracted there, and turned back. Leap years and month lengths are worked out
 * directly.
 */
#include "extras/calendar/calendar_date.h"

#include <array>
#include <chrono>

namespace torlin::calendar {
namespace {

std::chrono::sys_days toDays(const CalendarDate& date) {
    return std::chrono::year_month_day{std::chrono::year{date.year},
                                       std::chrono::month{static_cast<unsigned>(date.month)},
                                       std::chrono::day{static_cast<unsigned>(date.day)}};
}

CalendarDate fromDays(std::chrono::sys_days days) {
    const std::chrono::year_month_day date{days};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

}  // namespace

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // at() throws std::out_of_range for a month outside 1..12.
    const int length = days.at(static_cast<std::size_t>(month - 1));
    return month == 2 && isLeapYear(year) ? length + 1 : length;
}

int weekday(const CalendarDate& date) {
    // c_encoding gives 0 for Sunday, so adding 1 yields the table's numbering: Sunday = 1 through
    // Saturday = 7.
    return static_cast<int>(std::chrono::weekday{toDays(date)}.c_encoding()) + 1;
}

int dayOfYear(const CalendarDate& date) {
    // Counts the days since January 1 of the same year, plus one; February 1 lies 31 days on,
    // giving day 32.
    return static_cast<int>((toDays(date) - toDays({date.year, 1, 1})).count()) + 1;
}

// A negative count moves back, and std::chrono carries the result across month and year ends.
CalendarDate addDays(const CalendarDate& date, int days) { return fromDays(toDays(date) + std::chrono::days{days}); }

}  // namespace torlin::calendar
