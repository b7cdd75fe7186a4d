#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace torlin::settings {

// The value of a text of plain decimal digits when it lies in [low, high];
// nothing for anything else (signs, blanks, other characters, an empty text).
std::optional<int> numberIn(std::string_view text, int low, int high);

// Stores the number into `value` when the text holds one in range; otherwise
// `value` keeps what it had.
void readNumberIn(std::string_view text, int low, int high, int& value);

// The single decimal digit of a value in [low, high], or "#" (not set) for any other value.
char digitOrUnset(int value, int low, int high);

// "1" for on, "0" for off.
char flagDigit(bool on);

// At least two decimal digits, with a leading "0" for a one-digit value.
std::string twoDigits(int value);

}  // namespace torlin::settings
