/*
 * Checks both Easter computations against a table of dates for 1900 to 2100 and against a few
 * known dates. The table's path comes from the TORLIN_EASTER_DATES macro. Each line that is not a
 * comment holds a year and two ISO dates, Orthodox first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "extras/calendar/easter.h"

namespace torlin::calendar {
namespace {

// Formats a date as YYYY-MM-DD so that it compares directly with the table's text.
std::string iso(const CalendarDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

// The dates of tests/extras/easter_dates.tsv, computed by python3-dateutil for 1900 to 2100.
TEST(Easter, BothChurchesAgreeWithAnIndependentComputationFrom1900To2100) {
    std::ifstream fixture(TORLIN_EASTER_DATES);
    ASSERT_TRUE(fixture) << TORLIN_EASTER_DATES;
    int expectedYear = 1900;
    std::string line;
    while (std::getline(fixture, line)) {
        // Lines beginning with # are comments in the table.
        if (line.starts_with('#')) continue;
        std::istringstream fields(line);
        int year = 0;
        std::string orthodox, catholic;
        fields >> year >> orthodox >> catholic;
        // Years must run one by one from 1900. A gap or a repeat stops the test, because later
        // lines would otherwise be compared with the wrong year.
        ASSERT_EQ(year, expectedYear) << "the fixture skips or repeats a year";
        EXPECT_EQ(iso(orthodoxEaster(year)), orthodox) << year;
        EXPECT_EQ(iso(catholicEaster(year)), catholic) << year;
        ++expectedYear;
    }
    // The counter reaches 2101 only if every year up to 2100 was read.
    EXPECT_EQ(expectedYear, 2101) << "the fixture ends early";
}

TEST(Easter, KnownDates) {
    EXPECT_EQ(orthodoxEaster(2026), (CalendarDate{2026, 4, 12}));
    EXPECT_EQ(orthodoxEaster(2024), (CalendarDate{2024, 5, 5}));
    EXPECT_EQ(catholicEaster(2024), (CalendarDate{2024, 3, 31}));
    // From March 2100 the Julian calendar runs 14 days behind, not 13.
    EXPECT_EQ(orthodoxEaster(2100), (CalendarDate{2100, 5, 2}));
}

}  // namespace
}  // namespace torlin::calendar
