/*
 * Records a finished club game. It works out the new rating, appends a history line, then moves
 * the player's record to its new place in one club update. The two writes are independent: a
 * failed history save does not stop the club write, and each result is returned separately.
 */
#include "records/end_of_game.h"

#include "records/history_file.h"
#include "records/player_record.h"
#include "records/rating.h"

namespace torlin::records {

namespace {

// Games 20, 40, ... close a cycle; game 21 does not.
bool closesCycle(std::int64_t gameNo) { return gameNo % GamesPerCycle == 0; }

GameKind historyKind(ClubKind club) { return club == ClubKind::Computer ? GameKind::Computer : GameKind::Network; }

}  // namespace

EndOfGameRecords recordEndOfGame(const std::filesystem::path& programDir, const FinishedGame& game,
                                 const HistoryStamp& stamp) {
    EndOfGameRecords records;
    // gameNo - 1 is the number of games counted before this one, so game 1 is rated over 0 earlier
    // games.
    records.newRating = newRating(game.gameNo - 1, game.ratingBefore, game.result);
    records.cycleComplete = closesCycle(game.gameNo);
    records.historySaved = addGameToHistory(
        programDir, {game.historyName, 1, game.result, records.newRating, historyKind(game.club)}, stamp);

    const PlayerRecord record{game.name, records.newRating, game.gameNo, game.generalScore, game.encodedPassword};
    // The old slot is cleared first so the updated record is inserted once; the change always
    // reports a change, so the file is written unless it is unreadable or protected.
    records.club = ClubStore(programDir, game.club).update([&](ClubFile& club) {
        club.removePlayer(game.playerSlot);
        records.insertion = club.insertPlayer(record, records.cycleComplete);
        return true;
    });
    return records;
}

std::string_view endOfGameSound(std::int64_t gameNo, std::int64_t result) {
    // A game that closes a cycle plays no sound whatever its result, for example a won game 40.
    if (closesCycle(gameNo) || result == 0) return {};
    return result > 0 ? "WKoGood" : "WKoBads";
}

}  // namespace torlin::records
