#pragma once

#include "records/club_file.h"
#include "records/text_fitting.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace torlin::records {

// 1: games in the current cycle and the general score; 2: games played and the rating.
enum class ClubDisplayMode { Score = 1, Rating = 2 };

// The main menu's texts of one club file: the column header over the list, one text per
// player button and one per top-three panel, each fitted to its width.
struct ClubListTexts {
    std::string header;
    std::array<std::string, PlayerSlots> players;
    std::array<std::string, 3> topThree;
};

// `header` is the current mode's column header from the word table.
ClubListTexts clubListTexts(const ClubFile& club, ClubDisplayMode mode, std::string_view header,
                            const TextMeasure& measure);

// One entry of the top ten window: the name and the score as stored.
struct TopTenRow {
    std::string name;
    std::string score;
};

std::array<TopTenRow, TopTenPlaces> topTenRows(const ClubFile& club);

// The fifth button while it shows the signed-in online account instead of slot 5.
struct AccountListValues {
    std::string nick;
    std::int64_t gamesInCycle = 0;
    std::int64_t score = 0;
    std::int64_t gamesPlayed = 0;
    double rating = 0;
};

std::string accountListText(const AccountListValues& account, ClubDisplayMode mode, const TextMeasure& measure);

}  // namespace torlin::records
