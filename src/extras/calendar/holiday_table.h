#pragma once

#include <array>
#include <span>
#include <string_view>

#include "settings/language.h"

namespace torlin::calendar {

enum class DateRule {
    FixedDay,        // the same day and month every year
    NthWeekday,      // the n-th given weekday of a month
    LastWeekday,     // the last given weekday of a month
    OrthodoxEaster,  // days from Orthodox Easter
    CatholicEaster,  // days from Catholic Easter
};

// When a holiday falls, read from its pattern: "dd.mm.yyyy", "****n.w.mm", "****l.w.mm",
// "pasha.p" or "pasha.k" with a signed offset of three characters ("000", "-07", "+49").
struct DatePattern {
    DateRule rule = DateRule::FixedDay;
    int day = 0;           // FixedDay
    int month = 0;         // FixedDay, NthWeekday, LastWeekday
    int eventYear = 0;     // FixedDay: the year the anniversary counts from; 0 for none
    int week = 0;          // NthWeekday: 1 to 5
    int weekday = 0;       // NthWeekday, LastWeekday: 1 = Sunday ... 7 = Saturday
    int easterOffset = 0;  // OrthodoxEaster, CatholicEaster

    friend bool operator==(const DatePattern&, const DatePattern&) = default;
};

// Throws std::invalid_argument for a pattern of none of the forms above.
DatePattern parseDatePattern(std::string_view pattern);

struct HolidayEntry {
    DatePattern date;
    std::string_view scope;    // three letters; see scopeWord
    std::string_view picture;  // the picture's name in the calendar library
    std::array<std::string_view, words::languageCount> names;  // UTF-8, in language order
};

// The holidays of data/holidays.tsv in table order, the order they are shown on one day.
// The table is built into the program: a malformed row is a build fault and throws
// std::logic_error on first use.
std::span<const HolidayEntry> holidayTable();

}  // namespace torlin::calendar
