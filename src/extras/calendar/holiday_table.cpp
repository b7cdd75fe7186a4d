/*
 * Parses the embedded holiday table once, on the first call of holidayTable, and keeps the entries
 * for the program's life. Each row that is neither empty nor a "#" comment is split on tabs: a
 * date pattern, a three-character scope, a nine-character picture name, then one name per
 * language. A pattern is ten characters long and takes one of three forms: a fixed day
 * "dd.mm.yyyy", a weekday rule starting "****", or an offset from Orthodox or Catholic Easter. A
 * bad pattern throws std::invalid_argument and a badly shaped row throws std::logic_error, both
 * out of that first call.
 */
#include "extras/calendar/holiday_table.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

#include "extras/calendar/calendar_date.h"

namespace torlin::embedded {
extern const std::string_view holidayTable;
}

namespace torlin::calendar {
namespace {

constexpr std::string_view weekdayPrefix = "****";
constexpr std::string_view orthodoxPrefix = "pasha.p";
constexpr std::string_view catholicPrefix = "pasha.k";
constexpr std::size_t patternLength = 10;
constexpr std::size_t scopeLength = 3;
constexpr std::size_t pictureLength = 9;

// Every pattern error ends here, and the message quotes the pattern so the bad row can be found.
[[noreturn]] void reject(std::string_view pattern) {
    throw std::invalid_argument("not a holiday date pattern: \"" + std::string(pattern) + "\"");
}

// Digits only: from_chars alone would take a minus sign, or stop at a stray character.
int digitsIn(std::string_view field, std::string_view pattern) {
    // An empty field or any non-digit, a sign included, rejects the pattern. The fields hold at
    // most four digits, so the value always fits in an int.
    if (field.empty() || field.find_first_not_of("0123456789") != std::string_view::npos) reject(pattern);
    int value = 0;
    std::from_chars(field.data(), field.data() + field.size(), value);
    return value;
}

int inRange(int value, int first, int last, std::string_view pattern) {
    if (value < first || value > last) reject(pattern);
    return value;
}

DatePattern parseFixedDay(std::string_view pattern) {
    // Layout: two day digits, '.', two month digits, '.', four year digits. A day is checked
    // against its month, so "31.04" is rejected because April has 30 days.
    if (pattern[2] != '.' || pattern[5] != '.') reject(pattern);
    DatePattern date;
    date.month = inRange(digitsIn(pattern.substr(3, 2), pattern), 1, 12, pattern);
    // February keeps its 29th: a leap-day holiday shows in leap years only.
    date.day = inRange(digitsIn(pattern.substr(0, 2), pattern), 1, daysInMonth(2000, date.month), pattern);
    // The four year digits are kept as eventYear without a range check.
    date.eventYear = digitsIn(pattern.substr(6, 4), pattern);
    return date;
}

DatePattern parseWeekday(std::string_view pattern) {
    // Layout: "****", then the week (1..5) or 'l' for the last, '.', the weekday (1 = Sunday .. 7
    // = Saturday), '.', and the two-digit month.
    if (pattern[5] != '.' || pattern[7] != '.') reject(pattern);
    DatePattern date;
    // With 'l' the week field keeps its default.
    if (pattern[4] == 'l') {
        date.rule = DateRule::LastWeekday;
    } else {
        date.rule = DateRule::NthWeekday;
        date.week = inRange(digitsIn(pattern.substr(4, 1), pattern), 1, 5, pattern);
    }
    date.weekday = inRange(digitsIn(pattern.substr(6, 1), pattern), sunday, saturday, pattern);
    date.month = inRange(digitsIn(pattern.substr(8, 2), pattern), 1, 12, pattern);
    return date;
}

DatePattern parseEaster(std::string_view pattern, DateRule rule) {
    DatePattern date;
    date.rule = rule;
    // These are the three characters after the seven-character prefix. They can be a sign and two
    // digits, so "-07" gives -7, or three unsigned digits. The length check in parseDatePattern
    // keeps this never empty.
    const std::string_view offset = pattern.substr(7);
    if (offset.front() == '+' || offset.front() == '-') {
        date.easterOffset = digitsIn(offset.substr(1), pattern);
        if (offset.front() == '-') date.easterOffset = -date.easterOffset;
    } else {
        date.easterOffset = digitsIn(offset, pattern);
    }
    return date;
}

// Yields one more field than there are tabs: "a\tb\t" gives "a", "b" and an empty last field.
std::vector<std::string_view> splitOnTabs(std::string_view row) {
    std::vector<std::string_view> fields;
    for (;;) {
        const auto tab = row.find('\t');
        fields.push_back(row.substr(0, tab));
        if (tab == std::string_view::npos) return fields;
        row.remove_prefix(tab + 1);
    }
}

// Rows "date, scope, picture, then the name in each language"; "#" starts a comment line.
HolidayEntry parseRow(std::string_view row) {
    const auto fields = splitOnTabs(row);
    // Needs three leading fields plus one name per language; a stray or missing tab makes the
    // count wrong and fails the row here.
    if (fields.size() != 3 + words::languageCount)
        throw std::logic_error("holiday table: a row needs a date, a scope, a picture and ten names");
    if (fields[1].size() != scopeLength || fields[2].size() != pictureLength)
        throw std::logic_error("holiday table: the scope has three characters and the picture name nine");
    // The pattern is parsed before the names are copied, so a bad date throws
    // std::invalid_argument out of this line.
    HolidayEntry entry{parseDatePattern(fields[0]), fields[1], fields[2], {}};
    for (std::size_t language = 0; language < entry.names.size(); ++language)
        entry.names[language] = fields[3 + language];
    return entry;
}

std::vector<HolidayEntry> parseTable(std::string_view table) {
    std::vector<HolidayEntry> entries;
    // Rows end at '\n'. A last row without a newline is still read, and empty rows are skipped.
    while (!table.empty()) {
        const auto end = table.find('\n');
        const auto row = table.substr(0, end);
        if (!row.empty() && row.front() != '#') entries.push_back(parseRow(row));
        if (end == std::string_view::npos) break;
        table.remove_prefix(end + 1);
    }
    return entries;
}

}  // namespace

DatePattern parseDatePattern(std::string_view pattern) {
    // Every form is exactly ten characters, so this one check bounds all the fixed-position reads
    // in the parsers.
    if (pattern.size() != patternLength) reject(pattern);
    if (pattern.starts_with(weekdayPrefix)) return parseWeekday(pattern);
    if (pattern.starts_with(orthodoxPrefix)) return parseEaster(pattern, DateRule::OrthodoxEaster);
    if (pattern.starts_with(catholicPrefix)) return parseEaster(pattern, DateRule::CatholicEaster);
    // Anything without a known prefix is taken as a fixed day, so a mistyped prefix fails there on
    // its dots or digits.
    return parseFixedDay(pattern);
}

std::span<const HolidayEntry> holidayTable() {
    // The language initializes this function-local static once, even if several threads make the
    // first call at the same time. If parsing throws, the next call tries again.
    static const std::vector<HolidayEntry> entries = parseTable(embedded::holidayTable);
    // The span views the static vector, so it stays valid for the rest of the program.
    return entries;
}

}  // namespace torlin::calendar
