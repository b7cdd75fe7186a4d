#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace torlin::presentation {

// Resource names are ASCII and compared without regard to case; libraries store them
// in upper case, as the Windows loader expects.
constexpr char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

inline std::string upperAscii(std::string_view name) {
    std::string upper(name);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) { return upperAscii(c); });
    return upper;
}

// A resource type: a predefined number, or a name when `name` is not empty.
struct ResourceType {
    std::uint16_t number = 0;
    std::string name;

    static ResourceType bitmap() { return {2, {}}; }
    static ResourceType rcData() { return {10, {}}; }
    static ResourceType jpeg() { return {0, "JPEG"}; }
    static ResourceType gif() { return {0, "GIF"}; }
    static ResourceType aniCursor() { return {0, "ANICURSOR"}; }

    bool isNamed() const { return !name.empty(); }
    bool isBitmap() const { return !isNamed() && number == bitmap().number; }
};

}  // namespace torlin::presentation
