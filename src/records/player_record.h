#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace torlin::records {

inline constexpr std::size_t NameLength = 20;
inline constexpr std::size_t PlayerLineLength = 59;
inline constexpr std::size_t GamesFieldWidth = 7;
inline constexpr std::size_t ScoreFieldWidth = 6;
// The general score runs over a cycle of this many games, then competes for the top ten.
inline constexpr std::int64_t GamesPerCycle = 20;

// A club slot holding nobody: 37 "#", a blank, 21 "#".
inline constexpr std::string_view EmptySlotLine =
    "##################################### #####################";

bool isEmptySlot(std::string_view line);

// One local player's statistics as kept in a club slot line:
// name 1-20, rating 21-30, games 31-37, blank, general score 39-44, password 45-59.
struct PlayerRecord {
    std::string name;             // at most 20 characters
    double rating = 0;
    std::int64_t games = 0;
    std::int64_t generalScore = 0;
    std::string encodedPassword;  // 15 digits

    std::string line() const;
    // Nothing for an empty slot or a line whose fields are not numbers.
    static std::optional<PlayerRecord> fromLine(std::string_view line);
};

// The general score field as it stands in slot lines and top ten entries.
std::string scoreField(std::int64_t score);

}  // namespace torlin::records
