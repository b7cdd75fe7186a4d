/*
 * Plays the per-game sound; then, only when the recorded game closed a cycle, builds the end-game
 * window, plays its case's sound and shows it modally.
 */
#include "app/records_ui/end_of_game_sequence.h"

#include "app/records_ui/end_game_window.h"

namespace torlin::app {

namespace {

// Only the network club maps to Network; every other club is announced as a computer game, so
// Account is never chosen here.
EndGameKind endGameKindOf(records::ClubKind club) {
    return club == records::ClubKind::Network ? EndGameKind::Network : EndGameKind::Computer;
}

// Skips empty effect names and a missing effect player.
void play(const RecordsUiContext& context, std::string_view effect) {
    if (!effect.empty() && context.playEffect) context.playEffect(effect);
}

}  // namespace

void announceEndOfGame(QWidget* parent, const RecordsUiContext& context, const records::FinishedGame& game,
                       const records::EndOfGameRecords& written) {
    play(context, records::endOfGameSound(game.gameNo, game.result));
    if (written.cycleComplete) {
        EndGameWindow window(parent, context, endGameKindOf(game.club), written.insertion.topTenPlace,
                         written.insertion.cycleScore);
        // Played after the window is built, because the case comes from the window's own
        // classification of the place.
        play(context, endGameShow(window.endCase()).sound);
        window.exec();
    }
}

}  // namespace torlin::app
