#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace torlin::records {

inline constexpr double RatingLimit = 99.99;
inline constexpr std::size_t RatingFieldWidth = 10;

// The rating after a game: the average of (game result / 10) over all games, kept to
// six decimals (halves to even) and held within +-99.99.
double newRating(std::int64_t gamesBefore, double ratingBefore, std::int64_t gameResult);

// Millionths of a rating, rounded halves to even; ratings are compared in these units
// so that a value read back from a file equals the value that was written.
std::int64_t ratingMicros(double rating);

// "  1,500000": six decimals after a comma, right-aligned in 10 characters.
std::string ratingField(double rating);

// Reads a rating field: the first character other than a blank, "-" or a digit is the
// decimal separator. Nothing when the field holds no such number.
std::optional<std::int64_t> parseRatingMicros(std::string_view field);
std::optional<double> parseRating(std::string_view field);

// The rating rounded to two decimals (halves away from zero) with a comma, right-aligned.
std::string ratingTwoDecimals(double rating, std::size_t width);

// The rating rounded to a whole number, halves to even (the online account's ratings).
std::string ratingWhole(double rating);

}  // namespace torlin::records
