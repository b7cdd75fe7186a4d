#pragma once

#include "records/club_file.h"
#include "records/club_store.h"
#include "records/history_entry.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace torlin::records {

inline constexpr int NewPlayerSlot = 6;

// A finished game against the computer or on the local network, as the table hands it over.
struct FinishedGame {
    ClubKind club = ClubKind::Computer;
    int playerSlot = NewPlayerSlot;  // 1..5 a club player, 6 a new one
    std::string name;
    std::string encodedPassword;
    double ratingBefore = 0;
    std::int64_t gameNo = 1;        // number of the game just finished
    std::int64_t result = 0;        // the local player's game result
    std::int64_t generalScore = 0;  // after the game
    std::string historyName;        // the player's name, or the human seats' names joined
};

struct EndOfGameRecords {
    double newRating = 0;
    bool cycleComplete = false;
    Insertion insertion;
    ClubWrite club = ClubWrite::Unchanged;  // Failed: "Error of disk writing!"
    bool historySaved = false;              // false: "Cann`t save history!"
};

// The history line, then the player's record moved to its new place in the club of the
// game's kind (the top ten first when the game closed a cycle of 20), in one write.
EndOfGameRecords recordEndOfGame(const std::filesystem::path& programDir, const FinishedGame& game,
                                 const HistoryStamp& stamp);

// The sound after any finished game that does not close a cycle: "WKoGood" for a win,
// "WKoBads" for a loss, none (empty) otherwise.
std::string_view endOfGameSound(std::int64_t gameNo, std::int64_t result);

}  // namespace torlin::records
