#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace torlin::records {

// Kinds of game as the history keeps them; the values are those handed over by the game.
enum class GameKind { Computer = 0, Account = 1, Online = 2, Network = 3 };

// One finished game for the history.
struct HistoryEntry {
    std::string name;
    std::int64_t games = 1;
    std::int64_t result = 0;
    double rating = 0;
    GameKind kind = GameKind::Computer;
};

// The human seats' names (seat 1 first) without trailing blanks, joined by "/" from the
// highest seat down.
std::string joinedSeatNames(const std::vector<std::string>& namesFromSeatOne);

// When a game was saved: "hh:nn" and the short date "dd.mm.yyyy" in local time.
struct HistoryStamp {
    std::string time;
    std::string date;
};

HistoryStamp historyStamp(std::int64_t secondsSinceEpoch);
std::string shortDate(std::int64_t secondsSinceEpoch);

}  // namespace torlin::records
