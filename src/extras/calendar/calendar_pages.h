#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "extras/calendar/calendar_date.h"

namespace torlin::calendar {

// Every page is drawn on this picture of the calendar library.
inline constexpr std::string_view pageBackground = "R_BASE";
// The page store holds eight pages: today's date, the Eastern year and six holidays.
// On a day with more holidays the first six in table order are shown.
inline constexpr std::size_t maxHolidayPages = 6;

// 0 = Aries ... 11 = Pisces, in the order of the zodiac pictures "R_01" ... "R_12".
int zodiacSign(int month, int day);

// The left picture: today's day number above the month name, and the zodiac sign.
struct DatePage {
    int day = 0;
    bool sunday = false;  // the day number is drawn in red
    std::string_view monthName;
    int monthNamePointSize = 0;  // a long month name is drawn a point smaller
    std::string zodiacPicture;
    std::string_view hint;  // the zodiac sign
};

// A page of the right picture: one picture on the background, and its hint.
struct TurningPage {
    std::string_view picture;
    std::string hint;
};

struct CalendarPages {
    DatePage date;
    std::vector<TurningPage> turning;  // the year of the Eastern calendar, then today's holidays
};

CalendarPages calendarPages(const CalendarDate& today, int languageIndex);

// Every picture the pages may ask the calendar library for: the background, the twelve zodiac
// signs, the twelve Eastern years and each holiday picture of the table once, in that order.
std::vector<std::string> calendarPictureNames();

}  // namespace torlin::calendar
