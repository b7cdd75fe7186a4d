#pragma once

#include <cstdint>
#include <string>

namespace torlin::records {

// The values of the general count window, top to bottom.
struct TCount {
    std::string Count_KonAll;  // game number overall
    std::string Count_KonCur;  // game number within the cycle
    std::string Count_ScoBeg;  // general score before the game
    std::string Count_ScoCur;  // the current result
    std::string Count_ScoAll;  // general score that would follow
    std::string Count_ReiBeg;  // rating before the game
    std::string Count_ReiCur;  // rating the current result would give
};

// The game's place in its cycle of 20: 1..20.
std::int64_t gameInCycle(std::int64_t gameNo);

// A game against the computer or a network game.
TCount clubGameCount(std::int64_t gameNo, std::int64_t generalBase, std::int64_t currentResult,
                     double ratingBefore);

// A rated game of the online account against the computer.
TCount accountGameCount(std::int64_t gameNo, std::int64_t generalBase, std::int64_t currentResult,
                        std::int64_t accountGamesInCycle, double accountRating);

// A game at an online table.
TCount onlineGameCount(std::int64_t gameNo, std::int64_t currentResult, std::int64_t accountScore,
                       double accountRating);

}  // namespace torlin::records
