#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace torlin::adverts {

// The list's page under the web server's root.
inline constexpr std::string_view listPage = "adverts.txt";

// The window shows four entries of the list at a time.
inline constexpr int shownEntries = 4;
// The count is kept in one byte: a list announcing more offers only its first 255 entries.
inline constexpr int maxEntries = 255;

struct AdvertEntry {
    std::string picture;  // the address of a PNG picture
    std::string name;     // UTF-8
    std::string link;
};

// The number of entries: the three digits after "SecAdv0000=", at most maxEntries; nothing when
// the key is missing or not followed by three digits.
std::optional<int> announcedCount(std::string_view list);

// Entry `number` (1 ...): each value runs from its key "SecAdv" + nnn + "I=", "N=" or "L=" to
// the next "##". A missing key or a value never closed reads as empty.
AdvertEntry advertEntry(std::string_view list, int number);

// low..high inclusive.
using Uniform = std::function<int(int low, int high)>;

// Four different entry numbers out of 1..count (count >= 4): the first drawn freely, each
// further one drawn again until it differs from all drawn before.
std::array<int, shownEntries> pickEntries(int count, const Uniform& uniform);

// The four entries the window shows; nothing when the list is damaged or offers 3 or fewer.
std::optional<std::array<AdvertEntry, shownEntries>> chooseAdverts(std::string_view list, const Uniform& uniform);

}  // namespace torlin::adverts
