/*
 * Checks which holidays fall on a day, how their dates are worked out each year and how their
 * hints are built. holidaysOn returns pointers into the table in table order. holidayHint appends,
 * in one bracket, the anniversary counted from the pattern's event year and the scope's text.
 * holidayDate gives the holiday's date in a year, or none. Test entries from entryFor carry only
 * English and Russian names.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "extras/calendar/easter.h"
#include "extras/calendar/holidays.h"
#include "settings/language.h"

namespace torlin::calendar {
namespace {

using words::englishLanguage;
using words::russianLanguage;

// Gives the year, month and day without padding, used only to label failures.
std::string describe(const CalendarDate& date) {
    return std::to_string(date.year) + '-' + std::to_string(date.month) + '-' + std::to_string(date.day);
}

std::vector<std::string> englishHintsOn(const CalendarDate& today) {
    std::vector<std::string> hints;
    for (const HolidayEntry* holiday : holidaysOn(today))
        hints.push_back(holidayHint(*holiday, today.year, englishLanguage));
    return hints;
}

// Finds a table entry by its English name and scope code, since one name such as Easter can appear
// under several scopes. Throws std::out_of_range if no entry matches.
const HolidayEntry& holidayNamed(std::string_view englishName, std::string_view scope) {
    for (const HolidayEntry& holiday : holidayTable())
        if (holiday.names[englishLanguage] == englishName && holiday.scope == scope) return holiday;
    throw std::out_of_range("no holiday " + std::string(englishName));
}

// Wraps a parsed pattern in an entry with a fixed picture and the default scope ALL.
HolidayEntry entryFor(std::string_view pattern, std::string_view scope = "ALL") {
    return {parseDatePattern(pattern), scope, "R_TEST000",
            {"Test day", "Тестовый день", "", "", "", "", "", "", "", ""}};
}

TEST(Holidays, ShowOnTheirDaysInTableOrderWithTheirHints) {
    struct Case {
        CalendarDate day;
        std::vector<std::string> hints;
    };
    // Anniversaries count the year minus the pattern's event year, so the 83-th in 2026 belongs to
    // a pattern year of 1943.
    const Case cases[] = {
        {{2026, 1, 1}, {"New Year"}},
        {{2026, 3, 15}, {}},
        {{2026, 1, 7}, {"Christmas (The Orthodox holiday)"}},
        {{2026, 6, 22}, {"Day of remembrance and mourning"}},
        {{2026, 7, 14}, {"Bastille Day (French holiday)"}},
        {{2026, 10, 21}, {"Apple day (Holiday UK)"}},
        {{2026, 12, 25}, {"Christmas (Catholic feast)"}},
        {{2026, 2, 2},
         {"The day of the victory of Soviet forces in the battle of Stalingrad (83-th anniversary, Russian Festival)",
          "Candlemas (Catholic feast)"}},
        {{2026, 9, 21},
         {"The day of the victory of Russian regiments in the battle of Kulikovo (646-th anniversary, Russian Festival)",
          "Nativity Of The Virgin (The Orthodox holiday)"}},
        // Easter days follow the moon: in 2026 Orthodox Easter meets the day of cosmonautics
        // and Palm Sunday meets Catholic Easter; in 2025 both Easters fall together.
        {{2026, 4, 12}, {"Day of cosmonautics (Russian Festival)", "Easter (The Orthodox holiday)"}},
        {{2026, 4, 5}, {"The entry into Jerusalem (The Orthodox holiday)", "Easter (Catholic feast)"}},
        {{2025, 4, 20}, {"Easter (The Orthodox holiday)", "Easter (Catholic feast)"}},
        {{2026, 5, 21}, {"Ascension Of Our Lord (The Orthodox holiday)"}},
        {{2026, 5, 31}, {"Trinity Sunday (The Orthodox holiday)"}},
        {{2026, 1, 19}, {"Martin Luther King Day (Holiday United States)", "Epiphany (The Orthodox holiday)"}},
        {{2026, 11, 26}, {"Thanksgiving (Holiday United States)"}},
    };
    for (const Case& c : cases) EXPECT_EQ(englishHintsOn(c.day), c.hints) << describe(c.day);
}

TEST(Holidays, VictoryDayOf2025IsThe80thAnniversary) {
    const CalendarDate victoryDay{2025, 5, 9};
    const auto holidays = holidaysOn(victoryDay);
    // Only one holiday falls on 9 May 2025. 2025 minus 1945 gives the 80th anniversary, and the
    // Russian hint uses its own anniversary and scope words.
    ASSERT_EQ(holidays.size(), 1u);
    EXPECT_EQ(holidayHint(*holidays[0], victoryDay.year, englishLanguage),
              "Victory day in Great Patriotic war (80-th anniversary, Russian Festival)");
    EXPECT_EQ(holidayHint(*holidays[0], victoryDay.year, russianLanguage),
              "День Победы в Великой Отечественной войне (80-летие, Российский праздник)");
}

TEST(Holidays, HintsBracketOnlyTheRemarksThatExist) {
    // 2025 minus 2000 gives 25, and scope ALL adds no text, so the bracket holds only the
    // anniversary.
    EXPECT_EQ(holidayHint(entryFor("01.06.2000"), 2025, englishLanguage), "Test day (25-th anniversary)");
    EXPECT_EQ(holidayHint(entryFor("01.06.0000", "DEU"), 2025, englishLanguage), "Test day (German holiday)");
    // RU- has no scope text and the pattern has no event year, so no bracket is written at all.
    EXPECT_EQ(holidayHint(entryFor("01.06.0000", "RU-"), 2025, englishLanguage), "Test day");
    EXPECT_EQ(holidayHint(entryFor("01.06.2000", "ISP"), 2025, russianLanguage),
              "Тестовый день (25-летие, Праздник Испании)");
    // A clock set before the event gives no anniversary rather than a negative one.
    EXPECT_EQ(holidayHint(entryFor("01.06.2000", "RUS"), 1999, englishLanguage), "Test day (Russian Festival)");
    // An anniversary of 0 is left out too, and with no other remark nothing is bracketed.
    EXPECT_EQ(holidayHint(entryFor("01.06.2000"), 2000, englishLanguage), "Test day");
}

TEST(Holidays, ProgrammersDayIsThe256thDayOfTheYear) {
    // The name is matched exactly as the table spells it, backquote included.
    const HolidayEntry& programmersDay = holidayNamed("Programmer`s day", "ALL");
    // Day 256 is 12 September in leap 2024 and 13 September in 2025, and the hint shows only on
    // that day.
    EXPECT_EQ(holidayDate(programmersDay, 2024), (CalendarDate{2024, 9, 12}));
    EXPECT_EQ(holidayDate(programmersDay, 2025), (CalendarDate{2025, 9, 13}));
    EXPECT_EQ(englishHintsOn({2024, 9, 12}), std::vector<std::string>{"Programmer`s day"});
    EXPECT_TRUE(englishHintsOn({2024, 9, 13}).empty());
    EXPECT_EQ(englishHintsOn({2025, 9, 13}), std::vector<std::string>{"Programmer`s day"});
}

TEST(Holidays, WeekdayPatternsFindTheirDay) {
    struct Case {
        std::string_view pattern;
        int year;
        std::optional<CalendarDate> day;
    };
    // Weekdays run from 1 for Sunday to 7 for Saturday. A fifth occurrence that the month lacks
    // gives no date rather than a day of another month.
    const Case cases[] = {
        {"****3.2.01", 2025, CalendarDate{2025, 1, 20}},  // third Monday of January
        {"****3.2.01", 2026, CalendarDate{2026, 1, 19}},
        {"****4.5.11", 2024, CalendarDate{2024, 11, 28}},  // fourth Thursday of November
        {"****4.5.11", 2026, CalendarDate{2026, 11, 26}},
        {"****1.1.03", 2026, CalendarDate{2026, 3, 1}},  // a month that begins on the weekday
        {"****5.2.03", 2026, CalendarDate{2026, 3, 30}},
        {"****5.1.02", 2026, std::nullopt},  // February 2026 has four Sundays
        {"****5.5.02", 2024, CalendarDate{2024, 2, 29}},
        {"****l.2.05", 2026, CalendarDate{2026, 5, 25}},  // last Monday of May
        {"****l.5.02", 2024, CalendarDate{2024, 2, 29}},  // the leap day is February's last
        {"****l.5.02", 2026, CalendarDate{2026, 2, 26}},
        {"****l.3.09", 2026, CalendarDate{2026, 9, 29}},  // a 30-day month
    };
    for (const Case& c : cases)
        EXPECT_EQ(holidayDate(entryFor(c.pattern), c.year), c.day) << c.pattern << ' ' << c.year;
}

// The day-by-day rule: a day is the n-th weekday w when it is a w and (day - 1) div 7 + 1 = n,
// the last when it lies in the month's last seven days.
TEST(Holidays, WeekdayPatternsMatchExactlyTheDaysOfTheDayByDayRule) {
    for (const int year : {2024, 2025, 2026}) {
        for (int month = 1; month <= 12; ++month) {
            for (int wanted = sunday; wanted <= saturday; ++wanted) {
                const std::string monthText = (month < 10 ? "0" : "") + std::to_string(month);
                for (const char week : std::string_view("12345l")) {
                    const std::string pattern =
                        std::string("****") + week + '.' + std::to_string(wanted) + '.' + monthText;
                    // Every week and weekday of every month in three years, including leap 2024,
                    // is checked against a scan of the month's days.
                    const auto found = holidayDate(entryFor(pattern), year);
                    int matches = 0;
                    for (int day = 1; day <= daysInMonth(year, month); ++day) {
                        const CalendarDate date{year, month, day};
                        // week - '0' turns the digit character into a number from 1 to 5, and l
                        // stands for the month's last seven days.
                        const bool inWeek = week == 'l' ? day > daysInMonth(year, month) - 7
                                                        : (day - 1) / 7 + 1 == week - '0';
                        if (weekday(date) != wanted || !inWeek) continue;
                        ++matches;
                        // At most one day can match, so found must equal it. When no day matches,
                        // found must be empty.
                        EXPECT_EQ(found, date) << pattern << ' ' << year;
                    }
                    if (matches == 0) {
                        EXPECT_EQ(found, std::nullopt) << pattern << ' ' << year;
                    }
                }
            }
        }
    }
}

TEST(Holidays, MovableFeastsKeepTheirWeekdays) {
    const HolidayEntry& palmSunday = holidayNamed("The entry into Jerusalem", "PRA");
    const HolidayEntry& ascension = holidayNamed("Ascension Of Our Lord", "PRA");
    const HolidayEntry& trinity = holidayNamed("Trinity Sunday", "PRA");
    for (int year = 1900; year <= 2100; ++year) {
        const CalendarDate easter = orthodoxEaster(year);
        // Palm Sunday is seven days before Orthodox Easter. Ascension and Trinity are checked by
        // weekday only, Thursday being 5, for every year from 1900 to 2100.
        EXPECT_EQ(holidayDate(palmSunday, year), addDays(easter, -7)) << year;
        EXPECT_EQ(weekday(*holidayDate(ascension, year)), 5) << "Thursday, " << year;
        EXPECT_EQ(weekday(*holidayDate(trinity, year)), sunday) << year;
        EXPECT_EQ(holidayDate(holidayNamed("Easter", "KAT"), year), catholicEaster(year)) << year;
    }
}

TEST(Holidays, ALeapDayHolidayShowsInLeapYearsOnly) {
    // A fixed 29 February exists only in leap years. In other years holidayDate gives no date
    // rather than moving the holiday to another day.
    const HolidayEntry leapDay = entryFor("29.02.0000");
    EXPECT_EQ(holidayDate(leapDay, 2024), (CalendarDate{2024, 2, 29}));
    EXPECT_EQ(holidayDate(leapDay, 2025), std::nullopt);
}

TEST(Holidays, ScopeCodesWithoutAScopeText) {
    // None of ALL, RU-, an unknown code or an empty code has scope text, so hints for them carry
    // no scope remark.
    for (const std::string_view code : {"ALL", "RU-", "XYZ", ""}) EXPECT_EQ(scopeWord(code), std::nullopt) << code;
}

}  // namespace
}  // namespace torlin::calendar
