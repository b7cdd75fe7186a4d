/*
 * Builds the fixed-width texts shown for a club file. Each player slot's stored line is cut by
 * 1-based character positions into the name, the games and either the cycle score or the rating
 * column. These are joined with fixed blank gaps and fitted to the button width. The top ten lines
 * give a name and a score each, and the first three of them fill the panels. accountListText
 * builds the same two layouts from account values, so the online account's button lines up with
 * the club slots.
 */
#include "records/club_list_texts.h"

#include "records/fixed_width.h"
#include "records/rating.h"

namespace torlin::records {

namespace {

// Right-aligned widths of the cycle games column and the list rating column; the account text uses
// them too, so both layouts keep the same columns.
constexpr std::size_t CycleGamesWidth = 3;
constexpr std::size_t ListRatingWidth = 6;

std::string_view nameOf(std::string_view line) { return positions(line, 1, NameLength); }

// An empty slot (or one that cannot be read) shows its "#" in place of the numbers.
std::string gamesInCycleColumn(std::string_view slotLine) {
    // The stored field counts all games, so the column shows the remainder modulo GamesPerCycle:
    // with a cycle of 20, 47 games show "  7" and 40 games show "  0".
    const auto games = isEmptySlot(slotLine) ? std::nullopt : parseInteger(positions(slotLine, 31, GamesFieldWidth));
    return games ? alignRight(std::to_string(*games % GamesPerCycle), CycleGamesWidth) : "###";
}

std::string ratingColumn(std::string_view slotLine) {
    const std::string_view field = positions(slotLine, 21, RatingFieldWidth);
    const auto rating = isEmptySlot(slotLine) ? std::nullopt : parseRating(field);
    // A rating that cannot be parsed is shown as the raw stored field, cut to the column width,
    // instead of "###".
    return rating ? ratingTwoDecimals(*rating, ListRatingWidth) : std::string(field.substr(0, ListRatingWidth));
}

std::string playerText(std::string_view slotLine, ClubDisplayMode mode) {
    // Score mode leaves four blanks between columns and rating mode two; rating mode shows the
    // games field as stored, without reducing it to the cycle.
    if (mode == ClubDisplayMode::Score) {
        return std::string(nameOf(slotLine)) + "    " + gamesInCycleColumn(slotLine) + "    " +
               std::string(positions(slotLine, 39, ScoreFieldWidth));
    }
    return std::string(nameOf(slotLine)) + "  " + std::string(positions(slotLine, 31, GamesFieldWidth)) + "  " +
           ratingColumn(slotLine);
}

}  // namespace

std::array<TopTenRow, TopTenPlaces> topTenRows(const ClubFile& club) {
    std::array<TopTenRow, TopTenPlaces> rows;
    for (int place = 1; place <= TopTenPlaces; ++place) {
        const std::string_view entry = club.topTenLine(place);
        // place is 1-based for topTenLine and 0-based for the array; the score of a top ten line
        // starts at position 21, unlike position 39 in a player line.
        rows[static_cast<std::size_t>(place - 1)] = {std::string(nameOf(entry)),
                                                     std::string(positions(entry, 21, ScoreFieldWidth))};
    }
    return rows;
}

ClubListTexts clubListTexts(const ClubFile& club, ClubDisplayMode mode, std::string_view header,
                            const TextMeasure& measure) {
    ClubListTexts texts;
    texts.header = header;
    for (int slot = 1; slot <= PlayerSlots; ++slot) {
        texts.players[static_cast<std::size_t>(slot - 1)] =
            fitText(playerText(club.playerLine(slot), mode), PlayerButtonWidth, measure);
    }
    const auto topTen = topTenRows(club);
    // Only the first three top ten rows are used, in place order.
    for (std::size_t place = 0; place < texts.topThree.size(); ++place) {
        texts.topThree[place] = fitText(topTen[place].name + "  " + topTen[place].score, TopThreePanelWidth, measure);
    }
    return texts;
}

std::string accountListText(const AccountListValues& account, ClubDisplayMode mode, const TextMeasure& measure) {
    // The nick is padded or cut to NameLength so the columns start where those of the slot lines
    // do; the rating is shown as a whole number, right-aligned to the same width.
    const std::string name = padRight(account.nick, NameLength);
    const std::string text =
        mode == ClubDisplayMode::Score
            ? name + "    " + alignRight(std::to_string(account.gamesInCycle), CycleGamesWidth) + "    " +
                  scoreField(account.score)
            : name + "  " + alignRight(std::to_string(account.gamesPlayed), GamesFieldWidth) + "  " +
                  alignRight(ratingWhole(account.rating), ListRatingWidth);
    return fitText(text, PlayerButtonWidth, measure);
}

}  // namespace torlin::records
