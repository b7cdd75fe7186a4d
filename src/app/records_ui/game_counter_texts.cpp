/*
 * Composes the texts of the table's game counter: the short hint, and the title and body of the
 * balloon. The body joins lines with LineBreak, and the kind of game decides which lines appear.
 */
#include "app/records_ui/game_counter_texts.h"

#include "app/word_text.h"
#include "records/general_count.h"
#include "records/player_record.h"

namespace torlin::app {

namespace {

using words::Word;

// Separator placed between the balloon's lines.
const QString LineBreak = QStringLiteral("\n\r");

QString overallLine(std::int64_t gameNo, int language) {
    return wordText(Word::GeneralNumberOfGame, language) + QLatin1Char(' ') + QString::number(gameNo);
}

// For example, game 7 of a cycle gives the NumberInCycle word, " 7 / " and GamesPerCycle.
QString cycleLine(std::int64_t inCycle, int language) {
    return wordText(Word::NumberInCycle, language) + QLatin1Char(' ') + QString::number(inCycle) +
           QStringLiteral(" / ") + QString::number(records::GamesPerCycle);
}

// The session position is always shown as 1 / 1.
QString sessionLine(int language) {
    return wordText(Word::NumberInSession, language) + QStringLiteral(" 1 / 1");
}

}  // namespace

QString gameCounterHint(CounterGameKind kind, std::int64_t gameNo, int language) {
    // Online games count a cycle of one. For example, a computer game numbered 7 gives the
    // CounterGame word, ": 7 / " and GamesPerCycle.
    const QString cycle = QString::number(kind == CounterGameKind::Online ? 1 : records::GamesPerCycle);
    return wordText(Word::CounterGame, language) + QStringLiteral(": ") + QString::number(gameNo) +
           QStringLiteral(" / ") + cycle;
}

QString gameCounterBalloonTitle(int language) { return wordText(Word::CurrentGame, language); }

QString gameCounterBalloonText(CounterGameKind kind, std::int64_t gameNo, std::int64_t accountGames,
                               int language) {
    const QString overall = overallLine(gameNo, language);
    switch (kind) {
    case CounterGameKind::Computer: return overall + LineBreak + cycleLine(records::gameInCycle(gameNo), language);
    case CounterGameKind::Network:
        return overall + LineBreak + cycleLine(records::gameInCycle(gameNo), language) + LineBreak +
               sessionLine(language);
    // The overall line still uses gameNo, but an account game takes its position in the cycle from
    // accountGames.
    case CounterGameKind::Account:
        return overall + LineBreak + cycleLine(records::gameInCycle(accountGames), language) + LineBreak +
               sessionLine(language);
    case CounterGameKind::Online: break;
    }
    // Online games, and any kind outside the enum, show no cycle line.
    return overall + LineBreak + sessionLine(language);
}

}  // namespace torlin::app
