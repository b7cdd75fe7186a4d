/*
 * Turns the result of a closed cycle into the end-of-game window's four lines and into its sound
 * and animation choice. endGameCase sorts a place into Best, Good or Bads; endGameLines and
 * endGameShow both switch on that case, so a caller classifies once and passes the same case to
 * each.
 */
#include "app/records_ui/end_game_texts.h"

#include "app/word_text.h"

namespace torlin::app {

namespace {

using words::Word;

// Gives the title line for the Best case; a value outside the enum yields an empty string.
QString kindTitle(EndGameKind kind, int language) {
    switch (kind) {
    case EndGameKind::Computer: return wordText(Word::BecomeMaster, language);
    case EndGameKind::Network: return wordText(Word::BecomeBachelor, language);
    case EndGameKind::Account: return wordText(Word::BecomeVicePresident, language);
    }
    return {};
}

// For example, a score of 350 gives the ResultPrefix word followed directly by 350, with no
// separator added here.
QString resultLine(std::int64_t score, int language) {
    return wordText(Word::ResultPrefix, language) + QString::number(score);
}

// An account keeps its world place even outside the top ten, and the window names it.
QString unplacedResultLine(EndGameKind kind, std::int64_t score, int place, int language) {
    // Only account games placed beyond 10 get their place appended; for example, an account game
    // at place 57 gives the result line, " ; ", the place word and 57. A place of 0 or below stays
    // plain.
    if (kind != EndGameKind::Account || place <= 10) return resultLine(score, language);
    return resultLine(score, language) + QStringLiteral(" ; ") + wordText(Word::PlacePrefix, language) +
           QString::number(place);
}

}  // namespace

// Place 1 is Best and places 2 through 10 are Good; everything else, including 0, negatives and
// places above 10, is Bads.
EndGameCase endGameCase(int place) {
    if (place == 1) return EndGameCase::Best;
    if (place >= 2 && place <= 10) return EndGameCase::Good;
    return EndGameCase::Bads;
}

std::array<QString, 4> endGameLines(EndGameCase endCase, EndGameKind kind, std::int64_t score, int place,
                                    int language) {
    switch (endCase) {
    case EndGameCase::Best:
        return {wordText(Word::Congratulations, language), wordText(Word::YourResultBest, language),
                resultLine(score, language), kindTitle(kind, language)};
    case EndGameCase::Good:
        return {wordText(Word::Congratulations, language), wordText(Word::GoodResult, language),
                resultLine(score, language), wordText(Word::HitTopTen, language)};
    case EndGameCase::Bads:
        break;
    }
    return {wordText(Word::OurRegrets, language), wordText(Word::ResultKeepsToWishBest, language),
            unplacedResultLine(kind, score, place, language), wordText(Word::NotHitTopTen, language)};
}

// The still frame and repeat flag go to RecordAnimation: both winning cases play once and hold,
// while the Bads animation loops.
EndGameShow endGameShow(EndGameCase endCase) {
    switch (endCase) {
    case EndGameCase::Best: return {"WFiBest", "GEndBest", 25, false};
    case EndGameCase::Good: return {"WFiGood", "GEndGood", 24, false};
    case EndGameCase::Bads: break;
    }
    return {"WFiBads", "GEndBads", 3, true};
}

}  // namespace torlin::app
