/*
 * Builds the calendar window's pages for one day. The date page holds the day number, the month
 * name in the chosen language at a point size fitted to its length, and the zodiac sign's picture
 * and name. The turning pages start with the Eastern year's picture and name, followed by the
 * day's holidays up to maxHolidayPages. calendarPictureNames lists the same pictures for loading
 * ahead, naming each one only once.
 */
#include "extras/calendar/calendar_pages.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "extras/calendar/holidays.h"
#include "settings/words.h"

namespace torlin::calendar {
namespace {

using words::Word;

constexpr std::array<Word, 12> monthWords = {
    Word::MonthJanuary, Word::MonthFebruary, Word::MonthMarch,     Word::MonthApril,
    Word::MonthMay,     Word::MonthJune,     Word::MonthJuly,      Word::MonthAugust,
    Word::MonthSeptember, Word::MonthOctober, Word::MonthNovember, Word::MonthDecember};

constexpr std::array<Word, 12> zodiacWords = {
    Word::ZodiacAries,       Word::ZodiacTaurus,    Word::ZodiacGemini,   Word::ZodiacCancer,
    Word::ZodiacLeo,         Word::ZodiacVirgo,     Word::ZodiacLibra,    Word::ZodiacScorpio,
    Word::ZodiacSagittarius, Word::ZodiacCapricorn, Word::ZodiacAquarius, Word::ZodiacPisces};

// The day each month's new sign begins, January first: Aquarius on January 21, ...
constexpr std::array<int, 12> signStartDays = {21, 21, 21, 21, 21, 22, 23, 24, 24, 24, 23, 22};

struct EasternYear {
    std::string_view picture;
    Word name;
};

// By year mod 12: the year 2016 (mod 12 = 0) was a year of the Monkey.
constexpr std::array<EasternYear, 12> easternYears = {{
    {"R_VOSMONK", Word::EasternYearMonkey},  {"R_VOSPETU", Word::EasternYearRooster},
    {"R_VOSDOG0", Word::EasternYearDog},     {"R_VOSPIG0", Word::EasternYearPig},
    {"R_VOSKRIS", Word::EasternYearRat},     {"R_VOSBULL", Word::EasternYearOx},
    {"R_VOSTIGR", Word::EasternYearTiger},   {"R_VOSRABB", Word::EasternYearRabbit},
    {"R_VOSDRAG", Word::EasternYearDragon},  {"R_VOSSNAK", Word::EasternYearSnake},
    {"R_VOSHORS", Word::EasternYearHorse},   {"R_VOSKOZA", Word::EasternYearGoat},
}};

// A month name longer than eight characters is set at seven points instead of eight.
constexpr int monthNamePoints = 8;
constexpr int longMonthNamePoints = 7;
constexpr std::size_t longestFullSizeMonthName = 8;

// Characters, not bytes: a Cyrillic month name is as long as it looks.
std::size_t characterCount(std::string_view utf8) {
    // Counts every byte that is not a UTF-8 continuation byte (bit pattern 10xxxxxx), which gives
    // one count per character.
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string zodiacPicture(int sign) {
    char name[8];
    // Sign 0 becomes "R_01" and sign 11 "R_12"; the buffer holds those five characters and the
    // terminator.
    std::snprintf(name, sizeof name, "R_%02d", sign + 1);
    return name;
}

DatePage datePage(const CalendarDate& today, int languageIndex) {
    DatePage page;
    page.day = today.day;
    page.sunday = weekday(today) == sunday;
    // at() throws for a month outside 1..12.
    page.monthName = words::text(monthWords.at(static_cast<std::size_t>(today.month - 1)), languageIndex);
    page.monthNamePointSize =
        characterCount(page.monthName) > longestFullSizeMonthName ? longMonthNamePoints : monthNamePoints;
    const int sign = zodiacSign(today.month, today.day);
    page.zodiacPicture = zodiacPicture(sign);
    page.hint = words::text(zodiacWords[static_cast<std::size_t>(sign)], languageIndex);
    return page;
}

}  // namespace

int zodiacSign(int month, int day) {
    // Aries, sign 0, begins in March, so month 3 maps to 0, month 1 to 10 and month 12 to 9.
    const int signBeginningThisMonth = (month + 9) % 12;  // March begins Aries, sign 0
    const bool begun = day >= signStartDays.at(static_cast<std::size_t>(month - 1));
    // Before the month's start day the previous sign still holds: March 20 gives (0 + 11) % 12 =
    // 11, Pisces, while March 21 gives 0, Aries.
    return begun ? signBeginningThisMonth : (signBeginningThisMonth + 11) % 12;
}

CalendarPages calendarPages(const CalendarDate& today, int languageIndex) {
    CalendarPages pages;
    pages.date = datePage(today, languageIndex);
    // Adding 12 before the second modulo keeps the index in 0..11 for a negative year as well.
    const EasternYear& year = easternYears[static_cast<std::size_t>((today.year % 12 + 12) % 12)];
    // The Eastern year's page always comes first, so the turning list never holds more than 1 +
    // maxHolidayPages pages.
    pages.turning.push_back({year.picture, std::string(words::text(year.name, languageIndex))});
    for (const HolidayEntry* holiday : holidaysOn(today)) {
        // Stops at seven pages; holidays after the sixth, in the order holidaysOn gives them, are
        // dropped.
        if (pages.turning.size() == 1 + maxHolidayPages) break;
        pages.turning.push_back({holiday->picture, holidayHint(*holiday, today.year, languageIndex)});
    }
    return pages;
}

std::vector<std::string> calendarPictureNames() {
    std::vector<std::string> names{std::string(pageBackground)};
    for (int sign = 0; sign < 12; ++sign) names.push_back(zodiacPicture(sign));
    for (const EasternYear& year : easternYears) names.emplace_back(year.picture);
    for (const HolidayEntry& holiday : holidayTable()) {
        // Pictures shared by several holidays are kept at their first appearance only, as is any
        // holiday picture already named earlier in the list.
        if (std::find(names.begin(), names.end(), holiday.picture) == names.end()) names.emplace_back(holiday.picture);
    }
    return names;
}

}  // namespace torlin::calendar
