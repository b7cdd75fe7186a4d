/*
 * Works out the date each built-in holiday falls on in a given year, and builds the hint shown for
 * it. holidayDate turns an entry's DatePattern into a date by its rule. holidaysOn runs
 * holidayDate over the whole table and keeps the entries that land on the asked day. holidayHint
 * joins the name in the chosen language with the anniversary count and the scope text that
 * scopeWord finds.
 */
#include "extras/calendar/holidays.h"

#include <array>
#include <utility>

#include "extras/calendar/easter.h"
#include "settings/words.h"

namespace torlin::calendar {
namespace {

// The holiday table marks the programmers' day by its name, since its date moves.
constexpr std::string_view programmersDayRussianName = "День программиста";
constexpr int programmersDayOfYear = 256;

// An entry is recognised only by exact equality of its Russian-column name.
bool isProgrammersDay(const HolidayEntry& holiday) {
    return holiday.names[words::russianLanguage] == programmersDayRussianName;
}

std::optional<CalendarDate> nthWeekday(int year, int month, int week, int wantedWeekday) {
    const int firstWeekday = weekday({year, month, 1});
    // Weekdays run 1 (Sunday) to 7 (Saturday), and adding 7 keeps the modulo operand non-negative.
    // Example: when the 1st is a Wednesday (4), the second Monday (2) is 1 + 5 + 7 = 13.
    const int day = 1 + (wantedWeekday - firstWeekday + 7) % 7 + 7 * (week - 1);
    // A week-5 request that runs past the month's end gives no date for that year.
    if (day > daysInMonth(year, month)) return std::nullopt;
    return CalendarDate{year, month, day};
}

CalendarDate lastWeekday(int year, int month, int wantedWeekday) {
    const CalendarDate monthEnd{year, month, daysInMonth(year, month)};
    // Steps back 0 to 6 days from the month's last day. A month ending on Thursday (5), asked for
    // Sunday (1), goes back 4 days, from the 31st to the 27th.
    return addDays(monthEnd, -((weekday(monthEnd) - wantedWeekday + 7) % 7));
}

}  // namespace

std::optional<CalendarDate> holidayDate(const HolidayEntry& holiday, int year) {
    const DatePattern& date = holiday.date;
    switch (date.rule) {
    case DateRule::FixedDay:
        // Adds 255 days to January 1, so the date moves with leap years: 13 September in a common
        // year, 12 September in a leap year.
        if (isProgrammersDay(holiday)) return addDays({year, 1, 1}, programmersDayOfYear - 1);
        // A 29 February holiday is skipped in a common year, not moved to another day.
        if (date.month == 2 && date.day == 29 && !isLeapYear(year)) return std::nullopt;
        return CalendarDate{year, date.month, date.day};
    case DateRule::NthWeekday:
        return nthWeekday(year, date.month, date.week, date.weekday);
    case DateRule::LastWeekday:
        return lastWeekday(year, date.month, date.weekday);
    case DateRule::OrthodoxEaster:
        return addDays(orthodoxEaster(year), date.easterOffset);
    case DateRule::CatholicEaster:
        return addDays(catholicEaster(year), date.easterOffset);
    }
    return std::nullopt;
}

std::vector<const HolidayEntry*> holidaysOn(const CalendarDate& today) {
    std::vector<const HolidayEntry*> holidays;
    for (const HolidayEntry& holiday : holidayTable())
        if (holidayDate(holiday, today.year) == today) holidays.push_back(&holiday);
    return holidays;
}

std::optional<words::Word> scopeWord(std::string_view scope) {
    using words::Word;
    constexpr std::array<std::pair<std::string_view, Word>, 8> scopes = {{
        {"ENG", Word::ScopeHolidayUk},
        {"RUS", Word::ScopeRussianFestival},
        {"DEU", Word::ScopeGermanHoliday},
        {"FRA", Word::ScopeFrenchHoliday},
        {"ISP", Word::ScopeSpanishHoliday},
        {"USA", Word::ScopeHolidayUnitedStates},
        {"PRA", Word::ScopeOrthodoxHoliday},
        {"KAT", Word::ScopeCatholicFeast},
    }};
    for (const auto& [code, word] : scopes)
        if (code == scope) return word;
    return std::nullopt;
}

std::string holidayHint(const HolidayEntry& holiday, int year, int languageIndex) {
    std::string remarks;
    const int years = year - holiday.date.eventYear;
    // An event of the future (a clock set far back) has no anniversary yet.
    if (holiday.date.eventYear != 0 && years > 0)
        remarks = std::to_string(years) + std::string(words::text(words::Word::AnniversarySuffix, languageIndex));
    if (const auto scope = scopeWord(holiday.scope)) {
        if (!remarks.empty()) remarks += ", ";
        remarks += words::text(*scope, languageIndex);
    }
    std::string hint(holiday.names[static_cast<std::size_t>(words::languageOrDefault(languageIndex))]);
    if (!remarks.empty()) hint += " (" + remarks + ")";
    return hint;
}

}  // namespace torlin::calendar
