/*
 * Checks the calendar pages for a date in a given language index. The date page carries the day, a
 * Sunday flag, the month name and its point size, a zodiac picture and a hint. The first turning
 * page names the eastern year, and the next one holds the day's holiday. zodiacSign maps a month
 * and day to a sign index.
 */
#include <gtest/gtest.h>

#include <string>

#include "extras/calendar/calendar_pages.h"
#include "settings/language.h"

namespace torlin::calendar {
namespace {

using words::englishLanguage;
using words::russianLanguage;

// Passed below as a language index, for which calendarPages is expected to answer in Japanese.
constexpr int japaneseLanguage = 8;

TEST(CalendarPages, ZodiacSignsChangeOnTheirFirstDays) {
    struct Case {
        int month;
        int day;
        int sign;
    };
    // Signs are numbered 0 to 11 from the one that starts on 21 March. Each neighbouring pair of
    // cases straddles the first day of a sign, and 29 February shows that a leap day stays in sign
    // 11.
    const Case cases[] = {
        {3, 20, 11}, {3, 21, 0},  {4, 20, 0},  {4, 21, 1},  {5, 21, 2},  {6, 21, 2},  {6, 22, 3},
        {7, 23, 4},  {8, 23, 4},  {8, 24, 5},  {9, 24, 6},  {10, 24, 7}, {11, 22, 7}, {11, 23, 8},
        {12, 21, 8}, {12, 22, 9}, {12, 31, 9}, {1, 1, 9},   {1, 20, 9},  {1, 21, 10}, {2, 20, 10},
        {2, 21, 11}, {2, 29, 11},
    };
    for (const Case& c : cases) EXPECT_EQ(zodiacSign(c.month, c.day), c.sign) << c.month << '/' << c.day;
}

TEST(CalendarPages, VictoryDay2025) {
    const CalendarPages pages = calendarPages({2025, 5, 9}, englishLanguage);
    EXPECT_EQ(pages.date.day, 9);
    EXPECT_FALSE(pages.date.sunday);
    EXPECT_EQ(pages.date.monthName, "May");
    EXPECT_EQ(pages.date.monthNamePointSize, 8);
    EXPECT_EQ(pages.date.zodiacPicture, "R_02");
    EXPECT_EQ(pages.date.hint, "Taurus");
    // One turning page is for the eastern year and one for the day's holiday, whose hint carries
    // the anniversary and scope remark.
    ASSERT_EQ(pages.turning.size(), 2u);
    EXPECT_EQ(pages.turning[0].picture, "R_VOSSNAK");
    EXPECT_EQ(pages.turning[0].hint, "Year Of The Snake");
    EXPECT_EQ(pages.turning[1].picture, "R_RUSORDN");
    EXPECT_EQ(pages.turning[1].hint, "Victory day in Great Patriotic war (80-th anniversary, Russian Festival)");
}

TEST(CalendarPages, TextsFollowTheLanguage) {
    const CalendarPages russian = calendarPages({2026, 12, 13}, russianLanguage);
    EXPECT_TRUE(russian.date.sunday);
    EXPECT_EQ(russian.date.monthName, "декабря");
    EXPECT_EQ(russian.date.hint, "Стрелец");
    EXPECT_EQ(russian.turning.at(0).hint, "Год Лошади");
    const CalendarPages japanese = calendarPages({2026, 1, 1}, japaneseLanguage);
    EXPECT_EQ(japanese.date.monthName, "1月");
    EXPECT_EQ(japanese.turning.at(1).hint, "元日");
}

TEST(CalendarPages, LongMonthNamesAreSetSmallerCountingCharactersNotBytes) {
    // September has nine characters and is set at 7 points. The Russian name has eight characters
    // but sixteen UTF-8 bytes, so counting bytes would shrink it too.
    EXPECT_EQ(calendarPages({2026, 9, 1}, englishLanguage).date.monthNamePointSize, 7);  // "September"
    EXPECT_EQ(calendarPages({2026, 8, 1}, englishLanguage).date.monthNamePointSize, 8);  // "August"
    EXPECT_EQ(calendarPages({2026, 9, 1}, russianLanguage).date.monthNamePointSize, 8);  // "сентября"
}

TEST(CalendarPages, EasternYearsRunInTwelveYearCycles) {
    struct Case {
        int year;
        std::string_view picture;
        std::string_view hint;
    };
    // The years sample the twelve-year cycle, and the same day, 15 March, is used for each of
    // them.
    const Case cases[] = {
        {2016, "R_VOSMONK", "Year Of The Monkey"}, {2017, "R_VOSPETU", "Year Of The Rooster"},
        {2020, "R_VOSKRIS", "Year Of The Rat"},    {2021, "R_VOSBULL", "Year Of The Ox"},
        {2024, "R_VOSDRAG", "Year Of The Dragon"}, {2026, "R_VOSHORS", "Year Of The Horse"},
        {2027, "R_VOSKOZA", "Year Of The Goat"},   {2031, "R_VOSPIG0", "Year Of The Pig"},
    };
    for (const Case& c : cases) {
        const CalendarPages pages = calendarPages({c.year, 3, 15}, englishLanguage);
        EXPECT_EQ(pages.turning.at(0).picture, c.picture) << c.year;
        EXPECT_EQ(pages.turning.at(0).hint, c.hint) << c.year;
    }
}

}  // namespace
}  // namespace torlin::calendar
