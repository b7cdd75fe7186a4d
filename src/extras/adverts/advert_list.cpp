/*
 * Picks the four adverts the window shows from a list made of "key=value##" records. chooseAdverts
 * reads the announced count and gives up on a list offering fewer than four. Otherwise it draws
 * four different entry numbers through the caller's Uniform. It then looks up each number's
 * picture, name and link. Nothing is parsed ahead: every lookup scans the whole list text again
 * from the start.
 */
#include "extras/adverts/advert_list.h"

#include <algorithm>
#include <cstdio>

namespace torlin::adverts {

namespace {

constexpr std::string_view countKey = "SecAdv0000=";
constexpr std::string_view valueEnd = "##";

// Builds the key from a zero-padded three-digit number and the kind letter, so entry 7 with 'N'
// searches for "SecAdv007N=". The first occurrence in the list wins.
std::string value(std::string_view list, int number, char kind) {
    char key[16];
    std::snprintf(key, sizeof key, "SecAdv%03d%c=", number, kind);
    const std::size_t found = list.find(key);
    if (found == std::string_view::npos) return {};
    const std::size_t start = found + std::string_view(key).size();
    const std::size_t end = list.find(valueEnd, start);
    if (end == std::string_view::npos) return {};
    return std::string(list.substr(start, end - start));
}

}  // namespace

std::optional<int> announcedCount(std::string_view list) {
    const std::size_t found = list.find(countKey);
    if (found == std::string_view::npos) return std::nullopt;
    // substr clamps at the end of the text, so a count key at the very end leaves fewer than three
    // characters and is rejected below.
    const std::string_view digits = list.substr(found + countKey.size(), 3);
    if (digits.size() != 3 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const int count = (digits[0] - '0') * 100 + (digits[1] - '0') * 10 + (digits[2] - '0');
    // Example: "SecAdv0000=300" reads as 300 and is cut to 255.
    return std::min(count, maxEntries);
}

AdvertEntry advertEntry(std::string_view list, int number) {
    return {value(list, number, 'I'), value(list, number, 'N'), value(list, number, 'L')};
}

std::array<int, shownEntries> pickEntries(int count, const Uniform& uniform) {
    std::array<int, shownEntries> picks{};
    for (std::size_t index = 0; index < picks.size(); ++index) {
        // Compares only with the picks already made in this pass, not with the zero-filled rest of
        // the array.
        const auto drawnBefore = [&](int number) {
            return std::find(picks.begin(), picks.begin() + static_cast<std::ptrdiff_t>(index), number) !=
                   picks.begin() + static_cast<std::ptrdiff_t>(index);
        };
        int number = 0;
        // Needs count >= 4, or the fourth draw could never differ from the earlier ones;
        // chooseAdverts checks the count before calling.
        do {
            number = uniform(1, count);
        } while (drawnBefore(number));
        picks[index] = number;
    }
    return picks;
}

std::optional<std::array<AdvertEntry, shownEntries>> chooseAdverts(std::string_view list, const Uniform& uniform) {
    const std::optional<int> count = announcedCount(list);
    if (!count || *count < shownEntries) return std::nullopt;
    std::array<AdvertEntry, shownEntries> chosen;
    const auto picks = pickEntries(*count, uniform);
    // An entry whose keys are missing comes back with empty fields rather than failing the whole
    // choice.
    for (std::size_t index = 0; index < chosen.size(); ++index) chosen[index] = advertEntry(list, picks[index]);
    return chosen;
}

}  // namespace torlin::adverts
