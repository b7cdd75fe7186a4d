/*
 * Keeps ratings as fixed-point millionths: newRating averages game results, ratingMicros turns a
 * double into whole millionths, and the text functions write and read those millionths with a
 * comma before the decimals. Going through the same millionths in both directions keeps a re-read
 * rating equal to the written one.
 */
#include "records/rating.h"

#include "records/fixed_width.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace torlin::records {

namespace {

constexpr std::int64_t MicrosPerUnit = 1'000'000;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "-12,345678" style text of a fixed-point number with `decimals` digits after the comma.
std::string fixedPointText(std::int64_t units, int decimals) {
    std::int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const std::int64_t magnitude = std::llabs(units);
    // The sign comes from units, not from the quotient, so -500000 with six decimals still gives
    // "-0,500000".
    std::string text = units < 0 ? "-" : "";
    text += std::to_string(magnitude / scale);
    text += ',';
    // Example: units -12345678 with 6 decimals gives whole part 12 and remainder "345678", so
    // "-12,345678".
    text += zeroPadded(magnitude % scale, static_cast<std::size_t>(decimals));
    return text;
}

std::optional<std::int64_t> digitsValue(std::string_view digits) {
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigit)) return std::nullopt;
    return parseInteger(digits);
}

}  // namespace

double newRating(std::int64_t gamesBefore, double ratingBefore, std::int64_t gameResult) {
    // The old sum gamesBefore*ratingBefore plus result/10 is divided by the new game count.
    // Example: 1 game at 2.0 and a result of 40 give (2+4)*1000000/2 = 3000000, so the new rating
    // is 3.0.
    const long double games = static_cast<long double>(gamesBefore) + 1;
    const long double scaled = (static_cast<long double>(gamesBefore) * ratingBefore +
                                static_cast<long double>(gameResult) / 10) *
                               MicrosPerUnit / games;
    const double rating = static_cast<double>(std::nearbyint(scaled) / MicrosPerUnit);
    return std::clamp(rating, -RatingLimit, RatingLimit);
}

std::int64_t ratingMicros(double rating) {
    return static_cast<std::int64_t>(std::nearbyint(static_cast<long double>(rating) * MicrosPerUnit));
}

std::string ratingField(double rating) {
    return alignRight(fixedPointText(ratingMicros(rating), 6), RatingFieldWidth);
}

std::optional<std::int64_t> parseRatingMicros(std::string_view field) {
    std::string_view text = trimSpaces(field);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    const auto separator = std::find_if(text.begin(), text.end(), [](char c) { return !isDigit(c); });
    // Blanks and "-" are never the separator, so one of them inside the number spoils it.
    if (separator != text.end() && (*separator == ' ' || *separator == '-')) return std::nullopt;
    const auto whole = digitsValue(text.substr(0, static_cast<std::size_t>(separator - text.begin())));
    if (!whole) return std::nullopt;
    std::int64_t micros = *whole * MicrosPerUnit;
    if (separator != text.end()) {
        std::string fraction(separator + 1, text.end());
        // An empty fraction, as in "12,", fails here too, because digitsValue needs at least one
        // digit.
        if (!digitsValue(fraction)) return std::nullopt;
        // A short fraction is padded and a long one cut to six digits: "5" becomes 500000 and
        // "1234567" becomes 123456, so "  -1,5" reads as -1500000.
        fraction.resize(6, '0');
        micros += *parseInteger(fraction);
    }
    return negative ? -micros : micros;
}

std::optional<double> parseRating(std::string_view field) {
    const auto micros = parseRatingMicros(field);
    if (!micros) return std::nullopt;
    return static_cast<double>(*micros) / MicrosPerUnit;
}

std::string ratingTwoDecimals(double rating, std::size_t width) {
    constexpr std::int64_t microsPerHundredth = MicrosPerUnit / 100;
    const std::int64_t micros = ratingMicros(rating);
    const std::int64_t hundredths =
        (std::llabs(micros) + microsPerHundredth / 2) / microsPerHundredth * (micros < 0 ? -1 : 1);
    return alignRight(fixedPointText(hundredths, 2), width);
}

std::string ratingWhole(double rating) { return std::to_string(static_cast<std::int64_t>(std::nearbyint(rating))); }

}  // namespace torlin::records
