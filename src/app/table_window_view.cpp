/*
 * Implements the engine's view on top of the table painter: each drawing call paints into the
 * painter's canvas and asks the window to update, while button, tick, sound and dialog calls go to
 * the widgets, timer, sound player and message boxes given at construction. Card flights run
 * through flights_ on a surface and pacer that callers may pass in through ViewDevices, falling
 * back to the window and an event-loop pacer. Most calls read the engine's state, so the engine
 * has to be attached before any drawing. Speeches and chat lines are kept here, so they can be
 * drawn again after a language change or a cleared chat area.
 */
#include "app/table_window_view.h"

#include "app/windows1251.h"
#include "app/word_text.h"
#include "engine/seating.h"
#include "presentation/cards_button/button.h"
#include "presentation/layout/table_geometry.h"
#include "presentation/flights/paths.h"
#include "presentation/flights/sprite_picture.h"

#include <QMessageBox>
#include <QTimer>
#include <QWidget>

namespace torlin::app {

namespace {

using engine::Caption;
using words::Word;

Word captionWord(Caption caption) {
    switch (caption) {
        case Caption::ToBegin: return Word::ToBegin;
        case Caption::Ok: return Word::Ok;
        case Caption::ToPlay: return Word::ToPlay;
        case Caption::Pass: return Word::Pass;
        case Caption::ToCommunicateCards: return Word::ToCommunicateCards;
        case Caption::IsReady: return Word::IsReady;
        case Caption::ToTakeFromAPack: return Word::ToTakeFromAPack;
        case Caption::Game: return Word::GameAction;
        case Caption::ToSumUpOfRound: return Word::ToSumUpOfRound;
        case Caption::NextRound: return Word::NextRound;
        case Caption::ExitToMenu: return Word::ExitToMenu;
        case Caption::ToSumUpOfGame: return Word::ToSumUpOfGame;
    }
    // Reached only for a value outside the enum, which then shows as Ok.
    return Word::Ok;
}

}  // namespace

QString captionText(Caption caption, int languageIndex) { return wordText(captionWord(caption), languageIndex); }

std::array<bool, 6> markedSlots(const engine::GameState& state) {
    // Index 0 is never set; slots 1 to 5 are marked.
    std::array<bool, 6> marked{};
    // The slots name cards of the whole hand as it was marked; once cards have been given
    // away the sorted hand puts other cards there, and nothing is marked any more.
    const bool marking = state.Phase == engine::Phase::exchange(engine::LocalSeat) &&
                         state.handCount[engine::LocalSeat] == engine::HandSize;
    if (!marking) return marked;
    for (int slot : state.Selected) {
        // Selected entries outside 1 to 5 are skipped, so the array is never written out of range.
        if (slot > 0 && slot < static_cast<int>(marked.size())) marked[static_cast<std::size_t>(slot)] = true;
    }
    return marked;
}

// surface_ and pacer_ bind to the given devices when present, else to this view's own window
// surface and event-loop pacer; flights_ is built after them and uses whichever was chosen.
TableWindowView::TableWindowView(QWidget& window, const presentation::Catalogue& catalogue,
                                 presentation::TablePainter& painter, sound::SoundPlayer& sound,
                                 const settings::Settings& settings, QTimer& tick, Pacing pacing,
                                 ViewDevices devices)
    : window_(window),
      catalogue_(catalogue),
      painter_(painter),
      sound_(sound),
      settings_(settings),
      tick_(tick),
      pacing_(pacing),
      windowSurface_(&window),
      surface_(devices.surface != nullptr ? *devices.surface : windowSurface_),
      pacer_(devices.pacer != nullptr ? *devices.pacer : eventLoopPacer_),
      flights_(surface_, pacer_) {}

// Flights are skipped when the setting is off or pacing is instant.
bool TableWindowView::cardsFly() const { return settings_.flyingCardsOn && !pacing_.instant; }

void TableWindowView::setButtons(presentation::CardsButton& action, presentation::CardsButton& second) {
    action_ = &action;
    second_ = &second;
}

void TableWindowView::refreshButtons() {
    // Re-reads captions and enabled states from the engine, which applyTexts uses after a language
    // change.
    showButton(action_, engine_->actionButton().caption, engine_->actionButton().enabled);
    showButton(second_, engine_->secondButton().caption, engine_->secondButton().enabled);
}

void TableWindowView::drawHand(int seat, bool facesShown) {
    const engine::GameState& state = engine_->state();
    // Only the own seat shows marks; ShowAllCards turns every hand face up.
    const std::array<bool, 6> marked = seat == engine::LocalSeat ? markedSlots(state) : std::array<bool, 6>{};
    painter_.drawHand(seat, state.hands[seat], state.handCount[seat], facesShown || state.ShowAllCards, marked);
    window_.update();
}

void TableWindowView::redrawOwnHand() { drawHand(engine::LocalSeat, true); }

// A change of mark redraws the whole own hand, whatever slot changed.
void TableWindowView::drawMark(int, bool) { redrawOwnHand(); }

void TableWindowView::drawDeck(engine::CardCode trumpCard, char trumpSuit, int nextStock) {
    painter_.drawDeck(trumpCard, trumpSuit, nextStock);
    window_.update();
}

void TableWindowView::clearDeck() {
    painter_.clearDeck();
    window_.update();
}

void TableWindowView::drawDealCounter() {
    const engine::GameState& state = engine_->state();
    painter_.drawDealCounter(wordText(Word::Round, settings_.languageIndex), state.DealNo,
                             wordText(Word::Trump, settings_.languageIndex), state.Trump);
    window_.update();
}

void TableWindowView::drawTablePlace(int seat, engine::CardCode card) {
    painter_.drawTablePlace(seat, card);
    window_.update();
}

void TableWindowView::clearTablePlaces() {
    painter_.clearTablePlaces();
    window_.update();
}

QString TableWindowView::speechText(int seat, engine::Speech speech) const {
    const int language = settings_.languageIndex;
    switch (speech) {
        // Seat names are kept as Windows-1251 bytes; the other speeches are words in the current
        // language, ToPlayExclaimed with an exclamation mark added.
        case engine::Speech::SeatName: return fromWindows1251(engine_->state().seatNames[seat]);
        case engine::Speech::ToPlayExclaimed: return wordText(Word::ToPlay, language) + QLatin1Char('!');
        case engine::Speech::ToPlay: return wordText(Word::ToPlay, language);
        case engine::Speech::Pass: return wordText(Word::Pass, language);
        case engine::Speech::CommunicateCards: return wordText(Word::CommunicateCards, language);
        case engine::Speech::Torlin: return wordText(Word::TorlinCall, language);
    }
    return {};
}

void TableWindowView::drawSpeech(int seat, engine::Speech speech, engine::SpeechColour colour) {
    // Stores the speech kind, not its text, so redrawSpeeches renders it again in the current
    // language.
    speeches_[static_cast<std::size_t>(seat)] = ShownSpeech{speech, colour};
    painter_.drawSpeech(seat, speechText(seat, speech), colour);
    window_.update();
}

void TableWindowView::redrawSpeeches() {
    for (int seat = 1; seat <= engine::SeatCount; ++seat) {
        // Seats that never spoke are left as they are.
        if (const auto& shown = speeches_[static_cast<std::size_t>(seat)]) drawSpeech(seat, shown->text, shown->colour);
    }
}

void TableWindowView::drawScoreBox(int seat, const engine::ScoreBox& box) {
    painter_.drawScoreBox(seat, box);
    window_.update();
}

void TableWindowView::flyFromStock(int seat, engine::CardCode) {
    if (!cardsFly()) return;
    flights_.setSpeed(settings_.cardFlightSpeed);
    const presentation::FlightPath path = presentation::stockDrawFlight(painter_.layout(), seat, catalogue_.cardWidth());
    // Face down to every seat, the own one included: the face shows once the hand is redrawn.
    flights_.FlyCard(path.from, path.to, presentation::spritePicture(catalogue_, presentation::FlyingBack), false);
}

void TableWindowView::flyToTable(int seat, int slot, engine::CardCode card) {
    if (!cardsFly()) return;
    flights_.setSpeed(settings_.cardFlightSpeed);
    // The hand has already closed its gap: the card left the fan it had with one card more.
    const std::vector<int> fan = painter_.handPositions(engine_->state().handCount[seat] + 1);
    // A slot outside the fan starts the flight at offset 0; with 4 cards left, the fan of 5 is
    // used and slot 3 starts at its third position.
    const int fanX = slot >= 1 && slot <= static_cast<int>(fan.size()) ? fan[static_cast<std::size_t>(slot - 1)] : 0;
    const presentation::FlightPath path =
        presentation::playFlight(painter_.layout(), seat, fanX, catalogue_.cardWidth());
    flights_.FlyCard(path.from, path.to, presentation::spritePicture(catalogue_, card), false);
}

std::vector<presentation::FlyingCard> TableWindowView::trickCards(int winner) const {
    const engine::GameState& state = engine_->state();
    const presentation::PixelPoint exit = presentation::trickExit(painter_.layout(), catalogue_.window(), winner,
                                                                  catalogue_.cardWidth(), catalogue_.cardHeight());
    std::vector<presentation::FlyingCard> cards;
    for (int position = 1; position <= engine::SeatCount; ++position) {
        // lastTrick is kept in play order: position 1 is the leader's card, and position 2 with
        // leader 3 belongs to seatAt(4).
        const engine::CardCode card = state.lastTrick[position];
        // Empty positions add no flying card.
        if (card == engine::EmptyCard) continue;
        const int seat = engine::seatAt(state.TrickLeader + position - 1);
        cards.push_back({presentation::spritePicture(catalogue_, card), presentation::trickPlace(painter_.layout(), seat),
                         exit});
    }
    return cards;
}

// The cards leave first and the table rests afterwards; without flights the table is only
// drawn empty, with no rest at all.
void TableWindowView::collectTrick(int winner, int pauseMs) {
    std::vector<presentation::FlyingCard> cards;
    if (cardsFly()) cards = trickCards(winner);
    painter_.clearTablePlaces();
    window_.update();
    // No cards means flights are off or the trick held nothing, so no pause follows either.
    if (cards.empty()) return;
    flights_.setSpeed(settings_.cardFlightSpeed);
    // The window as it shows with the places empty, the buttons included.
    flights_.FlyCards(surface_.grabClientArea(), cards);
    waitFor(pauseMs);
}

void TableWindowView::pause(int ms) { waitFor(ms); }

void TableWindowView::playEffect(std::string_view name, bool wait) {
    // The effects setting travels with every request to the sound player.
    sound_.PlayEffect(name, wait, settings_.soundEffectsOn);
}

void TableWindowView::showButton(presentation::CardsButton* button, Caption caption, bool enabled) {
    // Calls that come before setButtons change nothing.
    if (button == nullptr) return;
    button->setCaption(captionText(caption, settings_.languageIndex));
    button->setEnabled(enabled);
}

void TableWindowView::setActionButton(Caption caption, bool enabled) { showButton(action_, caption, enabled); }

void TableWindowView::setSecondButton(Caption caption, bool enabled) { showButton(second_, caption, enabled); }

void TableWindowView::startTick() { tick_.start(); }

void TableWindowView::stopTick() { tick_.stop(); }

// Instant pacing makes a zero-interval timer, which fires again as soon as the event loop has
// nothing else to do.
void TableWindowView::setTickInterval(int ms) { tick_.setInterval(pacing_.instant ? 0 : ms); }

void TableWindowView::showChatLine(bool clearLines) {
    // clearLines empties the kept chat before the area is drawn.
    if (clearLines) chatLines_.clear();
    painter_.drawChatArea(chatLines_);
    const engine::GameState& state = engine_->state();
    // A client's table without cards until the host's first deal arrives.
    if (state.AwaitFirstDeal) {
        painter_.drawHandNotice(engine::seatOfPlayer(1, state.LocalPlayerNo),
                                wordText(Word::ExpectingServer, settings_.languageIndex));
    }
    // Lets the screen place and show the chat controls after the area is drawn.
    if (chatShown_) chatShown_();
    window_.update();
}

void TableWindowView::dealDealt() {
    // Each forwarder does nothing when its callback is unset.
    if (dealDealt_) dealDealt_();
}

void TableWindowView::dealSummedUp() {
    if (dealSummedUp_) dealSummedUp_();
}

void TableWindowView::addChatLine(int author, const QString& text) {
    // Lines are fitted by the painter when added, not when drawn.
    chatLines_.push_back({author, painter_.fitChatLine(text)});
    // Keeps at most ChatLineCount lines, dropping the oldest first.
    if (chatLines_.size() > static_cast<std::size_t>(presentation::ChatLineCount)) chatLines_.erase(chatLines_.begin());
    painter_.drawChatArea(chatLines_);
    window_.update();
}

bool TableWindowView::confirmNoExchange() {
    // Only Yes confirms; any other answer, closing the box included, counts as no.
    return QMessageBox::question(&window_, wordText(Word::GameName, settings_.languageIndex),
                                 wordText(Word::NoExchangeQuestion, settings_.languageIndex)) == QMessageBox::Yes;
}

void TableWindowView::waitFor(int ms) {
    // Repaints now so the pause shows the current picture; instant pacing or a time of zero or
    // less skips the wait but not the repaint.
    window_.repaint();
    if (pacing_.instant || ms <= 0) return;
    pacer_.pause(ms);
}

void TableWindowView::showWaitNotice(bool on) {
    if (on) {
        // repaint rather than update, so the notice is on screen before the long work that
        // follows.
        painter_.showWaitNotice(wordText(Word::PleaseWait, settings_.languageIndex));
    } else {
        painter_.hideWaitNotice();
    }
    window_.repaint();
}

void TableWindowView::showGifNotice(bool on) {
    if (on) {
        painter_.showGifNotice(wordText(Word::CreatingGif, settings_.languageIndex));
    } else {
        // The GIF notice has its own text but is removed by the same hide call as the wait notice.
        painter_.hideWaitNotice();
    }
    window_.repaint();
}

}  // namespace torlin::app
