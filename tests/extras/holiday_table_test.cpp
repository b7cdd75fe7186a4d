/*
 * Checks how holiday date patterns are read and that the built-in holiday table is complete.
 * Patterns take three forms. DD.MM.YYYY uses 0000 for no event year. ****W.D.MM is the W-th
 * weekday D of month MM, with l for the last. pasha. is followed by p or k and a day offset.
 * Malformed patterns throw std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "extras/calendar/holiday_table.h"
#include "settings/language.h"

namespace torlin::calendar {
namespace {

// Builds the expected pattern for a fixed day. The other fields keep DatePattern's defaults, which
// the parser must also leave unchanged for this form, since whole patterns are compared.
DatePattern fixedDay(int day, int month, int eventYear) {
    DatePattern date;
    date.day = day;
    date.month = month;
    date.eventYear = eventYear;
    return date;
}

DatePattern weekdayRule(DateRule rule, int week, int weekday, int month) {
    DatePattern date;
    date.rule = rule;
    date.week = week;
    date.weekday = weekday;
    date.month = month;
    return date;
}

DatePattern easterRule(DateRule rule, int offset) {
    DatePattern date;
    date.rule = rule;
    date.easterOffset = offset;
    return date;
}

TEST(HolidayTable, ReadsEveryFormOfDatePattern) {
    struct Case {
        std::string_view pattern;
        DatePattern expected;
    };
    // An offset of 000 has no sign; any other offset is a sign and two digits after p or k.
    const Case cases[] = {
        {"01.01.0000", fixedDay(1, 1, 0)},
        {"09.05.1945", fixedDay(9, 5, 1945)},
        {"28.07.0988", fixedDay(28, 7, 988)},
        {"29.02.0000", fixedDay(29, 2, 0)},
        {"****3.2.01", weekdayRule(DateRule::NthWeekday, 3, 2, 1)},
        {"****4.5.11", weekdayRule(DateRule::NthWeekday, 4, 5, 11)},
        {"****l.1.05", weekdayRule(DateRule::LastWeekday, 0, 1, 5)},
        {"pasha.p000", easterRule(DateRule::OrthodoxEaster, 0)},
        {"pasha.p-07", easterRule(DateRule::OrthodoxEaster, -7)},
        {"pasha.p+49", easterRule(DateRule::OrthodoxEaster, 49)},
        {"pasha.k000", easterRule(DateRule::CatholicEaster, 0)},
        {"pasha.k+01", easterRule(DateRule::CatholicEaster, 1)},
    };
    for (const Case& c : cases) EXPECT_EQ(parseDatePattern(c.pattern), c.expected) << c.pattern;
}

TEST(HolidayTable, RejectsMalformedDatePatterns) {
    // 29 February is accepted but 30 February is not. Weeks must be 1 to 5 or l, weekdays 1 to 7
    // and months 1 to 12.
    for (const std::string_view pattern :
         {"", "1.1.0000", "01.01.00000", "01-01-0000", "32.01.0000", "30.02.0000", "00.05.0000", "01.13.0000",
          "0a.01.0000", "01.01.-001", "****0.2.01", "****6.2.01", "****3.0.01", "****3.8.01", "****3.2.13",
          "****x.2.01", "****3,2.01", "pasha.x000", "pasha.p+4a", "pasha.p 40", "pasha.p++4"})
        EXPECT_THROW(parseDatePattern(pattern), std::invalid_argument) << '"' << pattern << '"';
}

TEST(HolidayTable, EveryHolidayHasANameInEveryLanguageAndAPicture) {
    const auto table = holidayTable();
    ASSERT_FALSE(table.empty());
    for (const HolidayEntry& holiday : table) {
        // names is indexed by language number, and the English name labels any failure.
        const std::string english(holiday.names[words::englishLanguage]);
        for (int language = 0; language < words::languageCount; ++language)
            EXPECT_FALSE(holiday.names[static_cast<std::size_t>(language)].empty())
                << english << " in " << words::languageName(language);
        EXPECT_TRUE(holiday.picture.starts_with("R_")) << english;
    }
}

}  // namespace
}  // namespace torlin::calendar
