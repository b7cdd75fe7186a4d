/*
 * Helpers for the fixed-column text of the record files: padding, right-alignment, zero-filling,
 * trimming blanks, reading integers and taking 1-based character ranges.
 */
#include "records/fixed_width.h"

#include <charconv>

namespace torlin::records {

std::string padRight(std::string_view text, std::size_t width) {
    // Cutting first makes longer text exactly width: at 5, "abcdef" gives "abcde" and "ab" gives
    // "ab   ".
    std::string padded(text.substr(0, width));
    padded.resize(width, ' ');
    return padded;
}

std::string alignRight(std::string_view text, std::size_t width) {
    // Never cuts: "1234" at width 3 stays "1234".
    if (text.size() >= width) return std::string(text);
    return std::string(width - text.size(), ' ') + std::string(text);
}

std::string zeroPadded(std::int64_t value, std::size_t digits) {
    const std::string number = std::to_string(value);
    if (number.size() >= digits) return number;
    return std::string(digits - number.size(), '0') + number;
}

std::string_view trimSpaces(std::string_view text) {
    // Only the blank character is trimmed; tabs and other whitespace stay.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::optional<std::int64_t> parseInteger(std::string_view field) {
    const std::string_view digits = trimSpaces(field);
    std::int64_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // stop != end rejects trailing characters as in "12a"; values out of range come back as an
    // error; an all-blank field trims to empty; all three give nothing.
    if (digits.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

std::string_view positions(std::string_view text, std::size_t first, std::size_t count) {
    // A start past the end gives an empty view rather than the exception substr would throw.
    if (first - 1 >= text.size()) return {};
    return text.substr(first - 1, count);
}

}  // namespace torlin::records
