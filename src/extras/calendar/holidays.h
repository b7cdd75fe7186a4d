#pragma once

#include <optional>
#include <string>
#include <vector>

#include "extras/calendar/calendar_date.h"
#include "extras/calendar/holiday_table.h"
#include "settings/word.h"

namespace torlin::calendar {

// The day the holiday falls on in the year, or nothing when the year has no such day
// (a fifth weekday the month lacks). The programmers' day is the 256th day of the year.
std::optional<CalendarDate> holidayDate(const HolidayEntry& holiday, int year);

// Today's holidays in table order.
std::vector<const HolidayEntry*> holidaysOn(const CalendarDate& today);

// The text that names the scope of a holiday in the hint; nothing for "ALL" and any code
// without one.
std::optional<words::Word> scopeWord(std::string_view scope);

// The holiday's name in the language, followed in brackets by the anniversary
// ("80-th anniversary") for an event of a given year and by the scope text, when either exists:
// "Victory day in Great Patriotic war (80-th anniversary, Russian Festival)".
std::string holidayHint(const HolidayEntry& holiday, int year, int languageIndex);

}  // namespace torlin::calendar
