/*
 * Tests the rating helpers. newRating averages a tenth of each result over all games played, holds
 * the value within ±99.99 and rounds it to six decimals, and ratingField writes it in ten
 * characters with a comma. parseRatingMicros reads such fields back as millionths, and
 * ratingTwoDecimals gives the shorter display form.
 */
#include "records/rating.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace torlin::records {
namespace {

TEST(NewRating, AveragesTenthsOfResultsOverAllGames) {
    // With no earlier games the rating is 36 / 10 = 3.6. After a second game of -12 it becomes
    // (3.6 - 1.2) / 2 = 1.2.
    const double first = newRating(0, 0.0, 36);
    EXPECT_EQ(ratingField(first), "  3,600000");
    const double second = newRating(1, first, -12);
    EXPECT_EQ(ratingField(second), "  1,200000");
}

TEST(NewRating, KeepsSixDecimalsWithHalvesToEven) {
    // 0.1 / 64 and 0.3 / 64 fall exactly halfway between two millionths.
    EXPECT_EQ(ratingField(newRating(63, 0.0, 1)), "  0,001562");
    // 0.0046875 rounds up to the even 0.004688, while 0.0015625 rounds down to 0.001562.
    EXPECT_EQ(ratingField(newRating(63, 0.0, 3)), "  0,004688");
    EXPECT_EQ(ratingField(newRating(2, 0.0, 1)), "  0,033333");
}

TEST(NewRating, IsHeldWithinTheLimit) {
    EXPECT_EQ(ratingField(newRating(0, 0.0, 1500)), " 99,990000");
    // (3 × 99.99 + 120) / 4 is about 105, so the limit is applied after averaging too.
    EXPECT_EQ(ratingField(newRating(3, 99.99, 1200)), " 99,990000");
    EXPECT_EQ(ratingField(newRating(0, 0.0, -1000)), "-99,990000");
}

TEST(RatingField, WritesSixDecimalsWithACommaInTenCharacters) {
    const struct {
        double rating;
        const char* field;
    } cases[] = {
        {0.0, "  0,000000"},  {1.5, "  1,500000"},  {-0.000005, " -0,000005"},
        {-12.25, "-12,250000"}, {99.99, " 99,990000"},
    };
    for (const auto& c : cases) EXPECT_EQ(ratingField(c.rating), c.field) << c.rating;
}

TEST(RatingField, ReadsAnyDecimalSeparator) {
    // A comma, point or semicolon may separate the decimals, and fewer than six decimals are
    // filled out to millionths. Any other form gives no value.
    const struct {
        const char* field;
        std::optional<std::int64_t> micros;
    } cases[] = {
        {"  1,500000", 1'500'000}, {"  1.500000", 1'500'000}, {"-12;25", -12'250'000},
        {" -0,000005", -5},        {"  0", 0},                {"  3,6", 3'600'000},
        {"##########", std::nullopt}, {"", std::nullopt},     {"1 5", std::nullopt},
        {"1,5,0", std::nullopt},   {"--1", std::nullopt},     {"-", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseRatingMicros(c.field), c.micros) << c.field;
}

TEST(RatingTwoDecimals, RoundsHalvesAwayFromZero) {
    const struct {
        double rating;
        const char* text;
    } cases[] = {
        {3.6, "  3,60"}, {1.125, "  1,13"}, {-1.125, " -1,13"}, {-0.004, "  0,00"}, {-99.99, "-99,99"},
    };
    // Halves round away from zero; -0.004 becomes zero and shows no minus sign. Each text is six
    // characters wide.
    for (const auto& c : cases) EXPECT_EQ(ratingTwoDecimals(c.rating, 6), c.text) << c.rating;
}

}  // namespace
}  // namespace torlin::records
