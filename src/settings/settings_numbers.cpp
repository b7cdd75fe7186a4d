/*
 * Reads and writes the small decimal fields of the settings file: range-checked numbers parsed
 * from text, single digits with '#' for unset values, on/off digits and numbers padded to two
 * digits.
 */
#include "settings/settings_numbers.h"

#include <algorithm>
#include <charconv>

namespace torlin::settings {

namespace {

bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<int> numberIn(std::string_view text, int low, int high) {
    // Checking the digits first rejects a leading '-', which from_chars would accept.
    if (!allDigits(text)) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A text too long for int fails with an out-of-range error and gives nothing.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (value < low || value > high) return std::nullopt;
    return value;
}

void readNumberIn(std::string_view text, int low, int high, int& value) {
    if (const std::optional<int> number = numberIn(text, low, high)) value = *number;
}

char digitOrUnset(int value, int low, int high) {
    // The extra 0..9 test keeps the result to one character: 12 in [0, 99] gives '#'.
    if (value < low || value > high || value < 0 || value > 9) return '#';
    return static_cast<char>('0' + value);
}

char flagDigit(bool on) { return on ? '1' : '0'; }

std::string twoDigits(int value) {
    std::string text = std::to_string(value);
    // 5 gives "05"; 123 stays "123".
    if (text.size() < 2) text.insert(0, 1, '0');
    return text;
}

}  // namespace torlin::settings
