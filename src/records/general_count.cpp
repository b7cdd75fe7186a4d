/*
 * Fills the general count window's seven strings for three settings: club games, rated account
 * games against the computer and online table games. Each shows the score before, the current
 * result and their sum. Only club games show the rating that would follow; the other two show "?".
 */
#include "records/general_count.h"

#include "records/player_record.h"
#include "records/rating.h"

namespace torlin::records {

namespace {

constexpr std::size_t RatingWidth = 6;

std::string number(std::int64_t value) { return std::to_string(value); }

}  // namespace

std::int64_t gameInCycle(std::int64_t gameNo) {
    const std::int64_t position = gameNo % GamesPerCycle;
    // A remainder of 0 maps to 20: game 20 gives 20, game 21 gives 1 and game 40 gives 20.
    return position == 0 ? GamesPerCycle : position;
}

TCount clubGameCount(std::int64_t gameNo, std::int64_t generalBase, std::int64_t currentResult,
                     double ratingBefore) {
    return {number(gameNo),
            number(gameInCycle(gameNo)),
            number(generalBase),
            number(currentResult),
            number(generalBase + currentResult),
            ratingTwoDecimals(ratingBefore, RatingWidth),
            ratingTwoDecimals(newRating(gameNo - 1, ratingBefore, currentResult), RatingWidth)};
}

TCount accountGameCount(std::int64_t gameNo, std::int64_t generalBase, std::int64_t currentResult,
                        std::int64_t accountGamesInCycle, double accountRating) {
    return {number(gameNo),
            number(accountGamesInCycle + 1),
            number(generalBase),
            number(currentResult),
            number(generalBase + currentResult),
            ratingWhole(accountRating),
            "?"};
}

TCount onlineGameCount(std::int64_t gameNo, std::int64_t currentResult, std::int64_t accountScore,
                       double accountRating) {
    return {number(gameNo),
            "-",
            number(accountScore),
            number(currentResult),
            number(accountScore + currentResult),
            ratingWhole(accountRating),
            "?"};
}

}  // namespace torlin::records
