/*
 * Converts one local player's statistics to and from a 59-character club slot line. fromLine
 * rejects a line of any other length, an empty slot and fields that do not read as numbers.
 */
#include "records/player_record.h"

#include "records/club_password.h"
#include "records/fixed_width.h"
#include "records/rating.h"

namespace torlin::records {

// Position 37 is the last character of the right-aligned games count, which holds a digit in a
// written record, while an empty slot has '#' there.
bool isEmptySlot(std::string_view line) { return positions(line, 37, 1) == "#"; }

std::string scoreField(std::int64_t score) { return alignRight(std::to_string(score), ScoreFieldWidth); }

std::string PlayerRecord::line() const {
    return padRight(name, NameLength) + ratingField(rating) +
           alignRight(std::to_string(games), GamesFieldWidth) + " " + scoreField(generalScore) +
           padRight(encodedPassword, EncodedPasswordLength);
}

std::optional<PlayerRecord> PlayerRecord::fromLine(std::string_view line) {
    if (line.size() != PlayerLineLength || isEmptySlot(line)) return std::nullopt;
    const auto rating = parseRating(positions(line, 21, RatingFieldWidth));
    const auto games = parseInteger(positions(line, 31, GamesFieldWidth));
    const auto score = parseInteger(positions(line, 39, ScoreFieldWidth));
    if (!rating || !games || !score) return std::nullopt;
    // No trimming is done here, so the name and password come back as the positions call returns
    // them.
    return PlayerRecord{std::string(positions(line, 1, NameLength)), *rating, *games, *score,
                        std::string(positions(line, 45, EncodedPasswordLength))};
}

}  // namespace torlin::records
