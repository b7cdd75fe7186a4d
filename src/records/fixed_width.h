#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace torlin::records {

// Pads with spaces on the right and cuts to exactly `width` characters.
std::string padRight(std::string_view text, std::size_t width);

// Pads with spaces on the left to at least `width` characters.
std::string alignRight(std::string_view text, std::size_t width);

// Decimal number, zero-filled to `digits` characters.
std::string zeroPadded(std::int64_t value, std::size_t digits);

std::string_view trimSpaces(std::string_view text);

// A whole decimal integer, blanks around it allowed; nothing when anything else is there.
std::optional<std::int64_t> parseInteger(std::string_view field);

// Characters [first, first + count) of `text` counted from position 1; shorter when `text` ends first.
std::string_view positions(std::string_view text, std::size_t first, std::size_t count);

}  // namespace torlin::records
