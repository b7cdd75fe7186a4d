#pragma once

namespace torlin::calendar {

// A day of the civil (Gregorian) calendar; months and days count from 1.
struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;

    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// Days of the week as the holiday table numbers them.
inline constexpr int sunday = 1;
inline constexpr int saturday = 7;

// Divisible by 4 and not by 100, or divisible by 400.
bool isLeapYear(int year);

int daysInMonth(int year, int month);

// 1 = Sunday ... 7 = Saturday.
int weekday(const CalendarDate& date);

// January 1 is day 1.
int dayOfYear(const CalendarDate& date);

// The day that many days later (earlier when negative), across months and years.
CalendarDate addDays(const CalendarDate& date, int days);

}  // namespace torlin::calendar
