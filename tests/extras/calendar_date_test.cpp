/*
 * Checks the calendar helpers: leap years, month lengths, weekday numbers, day of the year and
 * adding days across month and year ends. Weekdays are numbered from 1 for Sunday, so Monday 1
 * January 1900 is 2 and Thursday 29 February 2024 is 5.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "extras/calendar/calendar_date.h"

namespace torlin::calendar {
namespace {

TEST(CalendarDate, LeapYearsAreTheFourthYearsButNotCenturiesUnlessDivisibleBy400) {
    struct Case {
        int year;
        bool leap;
    };
    for (const Case c : {Case{1900, false}, Case{2000, true}, Case{2023, false}, Case{2024, true},
                         Case{2025, false}, Case{2100, false}, Case{2400, true}}) {
        EXPECT_EQ(isLeapYear(c.year), c.leap) << c.year;
        EXPECT_EQ(daysInMonth(c.year, 2), c.leap ? 29 : 28) << c.year;
    }
    // Every year from 1600 to 2400 is compared with std::chrono's own leap rule. This covers the
    // century years 1700, 1800, 2200 and 2300, which the list above does not sample.
    for (int year = 1600; year <= 2400; ++year)
        EXPECT_EQ(isLeapYear(year), std::chrono::year{year}.is_leap()) << year;
}

TEST(CalendarDate, MonthLengths) {
    const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) EXPECT_EQ(daysInMonth(2025, month), lengths[month - 1]) << month;
}

TEST(CalendarDate, WeekdaysCountFromSunday) {
    struct Case {
        CalendarDate date;
        int weekday;
    };
    for (const Case c : {Case{{1900, 1, 1}, 2}, Case{{2000, 1, 1}, saturday}, Case{{2024, 2, 29}, 5},
                         Case{{2026, 12, 13}, sunday}, Case{{2100, 3, 1}, 2}})
        EXPECT_EQ(weekday(c.date), c.weekday) << c.date.year << '-' << c.date.month << '-' << c.date.day;
}

TEST(CalendarDate, DaysOfTheYearAndDayArithmeticFollowLeapYears) {
    EXPECT_EQ(dayOfYear({2025, 1, 1}), 1);
    EXPECT_EQ(dayOfYear({2024, 3, 1}), 61);
    EXPECT_EQ(dayOfYear({2025, 3, 1}), 60);
    EXPECT_EQ(dayOfYear({2024, 12, 31}), 366);
    // 255 days after 1 January is day 256. That is September 12 in a leap year and September 13
    // otherwise, because the extra February day comes first.
    EXPECT_EQ(addDays({2024, 1, 1}, 255), (CalendarDate{2024, 9, 12}));
    EXPECT_EQ(addDays({2025, 1, 1}, 255), (CalendarDate{2025, 9, 13}));
    EXPECT_EQ(addDays({2024, 2, 28}, 1), (CalendarDate{2024, 2, 29}));
    EXPECT_EQ(addDays({2025, 12, 31}, 1), (CalendarDate{2026, 1, 1}));
    // A negative count goes back in time.
    EXPECT_EQ(addDays({2026, 4, 12}, -7), (CalendarDate{2026, 4, 5}));
}

}  // namespace
}  // namespace torlin::calendar
