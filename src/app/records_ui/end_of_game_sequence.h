#pragma once

#include "app/records_ui/records_ui_context.h"
#include "records/end_of_game.h"

class QWidget;

namespace torlin::app {

// After a finished game against the computer or on the local network has been recorded
// (`records::recordEndOfGame`): sounds the win or loss of a game inside a cycle, and when the
// game closed a cycle shows the end-of-game window for the top ten place reached.
void announceEndOfGame(QWidget* parent, const RecordsUiContext& context, const records::FinishedGame& game,
                       const records::EndOfGameRecords& written);

}  // namespace torlin::app
