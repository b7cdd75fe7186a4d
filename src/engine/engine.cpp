/*
 * Runs one table's game as a chain of steps: the deal, each seat deciding to play or pass, the
 * exchange, the draw from the stock, five tricks, scoring and finally the game result. Input comes
 * through tick for computer and sitting-out seats, through the two buttons and through clicks on
 * the local hand, and each entry point holds a BusyGuard so no step starts while another is still
 * running. Steps read and change state_, draw through view_ and, when asked with Send::Yes at a
 * LAN or online table, pass a StepMessage to sender_. The stage and seat live in state_.Phase. The
 * action button's caption and enabled flag follow each step, and only the machine that runs table
 * steps may press on the shared stages.
 */
#include "engine/engine.h"

#include "engine/computer_player.h"
#include "engine/names.h"
#include "engine/seating.h"

#include <algorithm>

namespace torlin::engine {

namespace {

// Tick interval while a playing seat moves; seats sitting a deal out are stepped at SkipPaceMs
// instead.
constexpr int ComputerPaceMs = 200;
constexpr int SkipPaceMs = 55;
// Wait after this machine sums up an online deal, before the next-round button is enabled.
constexpr int OnlineSumUpPauseMs = 2000;

// The help topic for the step the table is in; 0 leaves the topic as it is.
int helpTopicFor(Phase phase) {
    switch (phase.stage()) {
        case Stage::NoGame:
        case Stage::GameOver:
        case Stage::GameResultShown: return 0;
        case Stage::DealPlayed:
        case Stage::DealScored: return help_topic::Scoring;
        default: return help_topic::Play;
    }
}

// Bit set of the aces in a hand, one aces:: flag per suit; scoreDeal reads the spades bit.
int acesIn(const HandRow& hand) {
    int bits = 0;
    if (hand.contains(AceOfSpades)) bits |= aces::Spades;
    if (hand.contains(aceOf(suit::Clubs))) bits |= aces::Clubs;
    if (hand.contains(aceOf(suit::Diamonds))) bits |= aces::Diamonds;
    if (hand.contains(aceOf(suit::Hearts))) bits |= aces::Hearts;
    return bits;
}

}  // namespace

// Keeps a step from starting while another runs (its waits let the window's events through).
class Engine::BusyGuard {
public:
    // Only a guard made while busy is false enters and sets the flag; a nested call sees entered()
    // false.
    explicit BusyGuard(bool& busy) : busy_(busy), entered_(!busy) { busy_ = true; }
    ~BusyGuard() {
        // Only the outer guard clears the flag, so the outer step stays protected until it
        // returns.
        if (entered_) busy_ = false;
    }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;
    bool entered() const { return entered_; }

private:
    bool& busy_;
    bool entered_;
};

Engine::Engine(TableView& view, StepSender& sender, RandomSource& random)
    : view_(view), sender_(sender), random_(random) {
    // A default TableSetup gives the table a kind and human seats before any game starts.
    setTable(TableSetup{});
}

void Engine::setTable(const TableSetup& setup) {
    table_ = setup;
    state_.LanGame = setup.kind == GameKind::LanHost || setup.kind == GameKind::LanClient;
    state_.OnlineGame = setup.kind == GameKind::Online;
    // The player number and online seat are zeroed outside their own kind of table.
    state_.LocalPlayerNo = state_.LanGame ? setup.localPlayerNo : 0;
    state_.OnlineSeat = state_.OnlineGame ? setup.onlineSeat : 0;
    state_.JoinedPlayers = setup.joinedPlayers;
    // An online table has no game until the server's first deal starts one.
    if (state_.OnlineGame) state_.GameNo = 0;
    setHumanSeats();
}

void Engine::setHumanSeats() {
    state_.HumanSeat.fill(0);
    switch (table_.kind) {
        case GameKind::SinglePlayer:
            // Single player: only LocalSeat may be human, and not when the computer plays it.
            state_.HumanSeat[LocalSeat] = table_.computerPlaysLocalSeat ? 0 : 1;
            break;
        case GameKind::LanHost:
        case GameKind::LanClient:
            // LAN: players 1 through JoinedPlayers + 2 are human; with JoinedPlayers 1, three
            // seats are human and the host's computer moves the fourth.
            for (int player = 1; player <= state_.JoinedPlayers + 2; ++player) {
                state_.HumanSeat[seatOfPlayer(player, state_.LocalPlayerNo)] = 1;
            }
            break;
        case GameKind::Online:
            // Online: every seat is human.
            state_.HumanSeat.fill(1);
            break;
    }
}

// True on the machine whose buttons press on the shared stages: single player, the LAN host and
// online seat 1.
bool Engine::runsTableSteps() const {
    switch (table_.kind) {
        case GameKind::SinglePlayer:
        case GameKind::LanHost: return true;
        case GameKind::LanClient: return false;
        case GameKind::Online: return state_.OnlineSeat == 1;
    }
    return false;
}

// Only single player and the LAN host choose cards for computer seats.
bool Engine::runsComputerSeats() const {
    return table_.kind == GameKind::SinglePlayer || table_.kind == GameKind::LanHost;
}

// A computer seat, or a seat that sits the deal out, is moved by the tick.
bool Engine::movedAutomatically(int seat) const {
    if (runsComputerSeats()) return !state_.HumanSeat[seat] || !state_.Plays[seat];
    // Online seat 1 moves only the seats that sit a deal out, since no online seat is a computer.
    return table_.kind == GameKind::Online && state_.OnlineSeat == 1 && !state_.Plays[seat];
}

// ---------------------------------------------------------------------------------------------
// New game and deal

void Engine::startNewGame(const NewGame& game) {
    // Online games always start at 20 points.
    state_.InitialScore = table_.kind == GameKind::Online ? 20 : game.initialScore;
    state_.Scores.fill(state_.InitialScore);
    state_.GameOver = false;
    state_.DealNo = 0;
    state_.PlayerSlot = game.playerSlot;
    state_.GameNo = game.gameNo;
    state_.GeneralBase = game.generalBase;
    if (table_.kind == GameKind::SinglePlayer) {
        // Seats 1..LocalSeat-1 are the computer opponents.
        for (int seat = 1; seat < LocalSeat; ++seat) state_.seatNames[seat] = "PC";
        state_.seatNames[LocalSeat] = trimmedRight(game.playerName);
    }
    // A LAN client deals an empty table and waits for the host's deck.
    state_.AwaitFirstDeal = table_.kind == GameKind::LanClient;
    deal(true);
}

// Plays the deck and initial score sent by the host.
void Engine::receiveDeal(const Deck& deck, int initialScore) {
    state_.deck = deck;
    state_.InitialScore = initialScore;
    if (state_.AwaitFirstDeal) {
        // The waiting table counted this deal already. Its scores came from this machine's own
        // setting; the host's initial score is the one every table must play with.
        state_.AwaitFirstDeal = false;
        firstDealMessage_ = true;
        state_.Scores.fill(initialScore);
    }
    deal(false);
    // Cleared after the deal, so decks received later raise DealNo as usual.
    firstDealMessage_ = false;
}

// The first online deck of a game (GameNo still 0) starts the game, which deals it; later decks
// deal the next round.
void Engine::receiveOnlineDeal(const Deck& deck, const NewGame& game) {
    state_.OnlineGame = true;
    state_.deck = deck;
    for (HandRow& row : state_.hands) row.clear();
    state_.InitialScore = 20;
    state_.PlayerSlot = 8;
    if (state_.GameNo == 0) {
        startNewGame(game);
    } else {
        deal(false);
    }
    view_.restartMoveClock();
}

// newGame only hides all cards again; DealNo rises by one unless the first LAN deal was already
// counted.
void Engine::deal(bool newGame) {
    if (newGame) state_.ShowAllCards = false;
    if (!firstDealMessage_) ++state_.DealNo;
    // Keeps the caption but disables the button until this deal's steps enable it.
    if (table_.kind == GameKind::Online) setAction(action_.caption, false);
    if (table_.kind == GameKind::SinglePlayer || table_.kind == GameKind::LanHost) {
        layOutDeck();
        // The host's deck and initial score go to every client.
        if (table_.kind == GameKind::LanHost) sender_.sendDeal(state_.deck, state_.InitialScore);
    } else if (table_.kind == GameKind::LanClient) {
        for (HandRow& row : state_.hands) row.clear();
        state_.played.fill(EmptyCard);
    }
    // The opening seat must be known before the score boxes below put their pointer on it.
    state_.OpeningSeat = openingSeatForDeal();
    state_.Phase = Phase::decision(state_.OpeningSeat);
    updateRunningResult();
    state_.GameFinished = false;
    // This clears Plays among the rest, so the play-in-advance marks below start from a clean row.
    resetDealState();

    state_.GameRunning = true;
    view_.drawDealCounter();
    setAction(Caption::ToBegin, beginEnabledHere());
    setSecond(Caption::Pass, false);
    for (int step = 0; step < SeatCount; ++step) {
        const int seat = seatAt(state_.OpeningSeat + step);
        showScoreBox(seat, {.pointer = seat == state_.OpeningSeat ? ScoreBox::ShowPointer
                                                                  : ScoreBox::ErasePointer,
                            .repaintFrame = true,
                            .lower = ScoreBox::EraseNumber,
                            .upper = state_.Scores[seat],
                            .star = ScoreBox::EraseStar});
    }
    if (state_.LanGame || state_.OnlineGame) view_.showChatLine(state_.DealNo == 1);
    // A client still waiting for the host's first deal shows its table without cards.
    if (state_.AwaitFirstDeal) return;

    if (table_.kind == GameKind::Online) {
        giveOnlineCards();
    } else {
        giveCards();
    }
    // Trump is set before computerPlaysInAdvance reads it and before each redraw sorts by it.
    state_.Trump = state_.deck[TrumpPosition].code.suit;
    view_.drawDeck(state_.deck[TrumpPosition].code, state_.Trump, state_.NextStock);
    // HumanSeat is refreshed before the play-in-advance marks, which treat human and computer
    // seats differently.
    setHumanSeats();
    for (int seat = 1; seat <= SeatCount; ++seat) {
        state_.Plays[seat] = static_cast<std::uint8_t>(computerPlaysInAdvance(state_, seat));
    }
    view_.drawDealCounter();
    // At the deal only the local seat's faces are shown, whatever ShowAllCards says.
    for (int seat = 1; seat <= SeatCount; ++seat) redrawHand(seat, seat == LocalSeat);
    showSeatNames(SpeechColour::Yellow);
    view_.playEffect(effect::Shuffle, false);
    // Nothing moves until the deal begins: the tick stays stopped until beginDeal or the first
    // decision starts it.
    state_.Started = DealStart::WaitingForBegin;
    setTickInterval(ComputerPaceMs);
    tickRunning_ = false;
    view_.stopTick();
    showHelpTopic(help_topic::Deal);
    view_.dealDealt();
}

void Engine::layOutDeck() {
    // A deck set by dealFrom is used once and then dropped, so the next deal shuffles again.
    if (replayDeck_) {
        state_.deck = *replayDeck_;
        replayDeck_.reset();
    } else {
        shuffle();
    }
    for (HandRow& row : state_.hands) row.clear();
    state_.played.fill(EmptyCard);
}

// Rejection sampling: each place draws until a number not yet placed comes up.
void Engine::shuffle() {
    // Indexed by card number 1..36; entry 0 is never used.
    std::array<bool, CardCount + 1> placed{};
    for (int position = 1; position <= CardCount; ++position) {
        int number = 0;
        // Draws repeat until an unplaced number comes up, so late positions may take many draws:
        // the last card has a 1 in 36 chance on each draw.
        do {
            number = random_.uniform(1, CardCount);
        } while (placed[static_cast<std::size_t>(number)]);
        placed[static_cast<std::size_t>(number)] = true;
        const CardCode card = cardFromNumber(number);
        // Each deck entry carries the card, its rank value 1..9 and a zero third field.
        state_.deck[position] = {card, rankValue(card.rank), 0};
    }
}

// Player k of the host's numbering gets the k-th block of five; every table shows its own
// player at seat 4.
void Engine::giveCards() {
    // Single player deals as player 1.
    const int localPlayer = state_.LanGame ? state_.LocalPlayerNo : 1;
    for (int block = 1; block <= SeatCount; ++block) {
        const int seat = seatOfPlayer(block, localPlayer);
        for (int slot = 1; slot <= HandSize; ++slot) {
            // Block k takes the k-th run of deck positions: block 2 gets positions 6..10.
            state_.hands[seat].put(slot, state_.deck[(block - 1) * HandSize + slot]);
        }
    }
    state_.handCount.fill(HandSize);
}

// The central server's deal runs the other way: positions 1-5 belong to online player 4.
void Engine::giveOnlineCards() {
    for (int block = 1; block <= SeatCount; ++block) {
        // Block 1 goes to online player 4 and block 4 to online player 1.
        const int seat = seatOfPlayer(SeatCount + 1 - block, state_.OnlineSeat);
        for (int slot = 1; slot <= HandSize; ++slot) {
            state_.hands[seat].put(slot, state_.deck[(block - 1) * HandSize + slot]);
        }
    }
    state_.handCount.fill(HandSize);
}

void Engine::resetDealState() {
    state_.Plays.fill(0);
    // The draw takes stock cards upward from FirstStockPosition.
    state_.NextStock = FirstStockPosition;
    state_.trick.clear();
    state_.LedSuit = suit::None;
    state_.TrickTally.fill(0);
    state_.Penalty.fill(0);
    state_.AcesHeld.fill(0);
    state_.NoTrumpSeats = 0;
    state_.StepCount = 0;
    state_.Selected.fill(0);
    state_.SoloDeal = false;
    state_.TrickNo = 1;
    state_.TrickPos = 1;
    state_.TricksWon.fill(0);
    state_.AceOfSpadesBy = 0;
    state_.DeclinedExchange = false;
    state_.GameOver = false;
}

int Engine::openingSeatForDeal() const {
    switch (table_.kind) {
        // Single player moves the opening seat on by one each deal and each game: game 1, deal 1
        // opens at seatAt(1) and deal 2 at seatAt(2).
        case GameKind::SinglePlayer: return seatAt(state_.GameNo + state_.DealNo - 1);
        case GameKind::LanHost:
        case GameKind::LanClient:
            // LAN and online use the deal's opening player, placed as seen from this table's own
            // seat.
            return seatOfPlayer(openingPlayer(state_.DealNo), state_.LocalPlayerNo);
        case GameKind::Online: return seatOfPlayer(openingPlayer(state_.DealNo), state_.OnlineSeat);
    }
    return 1;
}

bool Engine::beginEnabledHere() const {
    switch (table_.kind) {
        case GameKind::SinglePlayer: return true;
        case GameKind::LanHost:
            // The host may also begin for a computer opening seat, which has nobody to press the
            // button.
            return state_.OpeningSeat == LocalSeat || !state_.HumanSeat[state_.OpeningSeat];
        // A client's button acts only on a dealt table, never on one still waiting for the host.
        case GameKind::LanClient: return !state_.AwaitFirstDeal && state_.OpeningSeat == LocalSeat;
        case GameKind::Online: return state_.OpeningSeat == LocalSeat;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Input

void Engine::tick() {
    const BusyGuard guard(busy_);
    // A tick that arrives during another step, or after leaving the table, does nothing.
    if (!guard.entered() || !state_.GameRunning) return;
    if (const int topic = helpTopicFor(state_.Phase)) showHelpTopic(topic);
    // Help topics follow the table even before the deal begins, but no seat moves until then.
    if (state_.Started != DealStart::Begun) return;
    const int seat = state_.Phase.seat();
    if (state_.Phase.is(Stage::Decision)) {
        // Choice::Pass is ignored here: a computer's decision comes from its Plays mark or from
        // the forced fourth decision.
        if (runsComputerSeats() && !state_.HumanSeat[seat]) decisionStep(Mover::Computer, Choice::Pass, Send::Yes);
    } else if (state_.Phase.is(Stage::Exchange)) {
        if (movedAutomatically(seat)) {
            exchangeStep(Mover::Computer, {}, Send::Yes);
            // Each automatic online move restarts the move clock.
            if (table_.kind == GameKind::Online) view_.restartMoveClock();
        }
    } else if (state_.Phase.is(Stage::TrickTurn)) {
        if (movedAutomatically(seat)) {
            computerCard(seat);
            if (table_.kind == GameKind::Online) view_.restartMoveClock();
        }
    }
}

void Engine::computerCard(int seat) {
    // LastSeat is worked out when a trick starts; when the local seat led, no tick ran at position
    // 1, so it is worked out at position 2.
    if (state_.TrickPos == 1 || (state_.TrickPos == 2 && state_.Leader == LocalSeat)) {
        state_.LastSeat = lastSeatFor(state_, state_.Leader);
    }
    // Sitting-out seats pass at the faster pace.
    setTickInterval(state_.Plays[seat] ? ComputerPaceMs : SkipPaceMs);
    if (!state_.Plays[seat]) {
        // Slot 0 is a pass: cardStep records it without a card.
        cardStep(0, Send::Yes);
    } else if (state_.TrickPos == 1) {
        cardStep(computerLeadSlot(state_, seat), Send::Yes);
    } else {
        cardStep(computerFollowSlot(state_, seat), Send::Yes);
    }
}

void Engine::pressAction() {
    const BusyGuard guard(busy_);
    if (!guard.entered() || !action_.enabled || !state_.GameRunning) return;
    // While the table waits for the deal to begin, the action button only begins the deal.
    if (state_.Started == DealStart::WaitingForBegin) {
        beginDeal();
        return;
    }
    switch (state_.Phase.stage()) {
        case Stage::Decision:
            // Pressing in one's own decision means play; pass is the second button.
            if (state_.Phase.seat() == LocalSeat) decisionStep(Mover::Human, Choice::Play, Send::Yes);
            break;
        case Stage::AllDecided: exchangeStart(Send::Yes); break;
        case Stage::Exchange:
            if (state_.Phase.seat() == LocalSeat) isReady();
            break;
        case Stage::AllExchanged: drawStep(Send::Yes); break;
        case Stage::AllDrawn: playStart(Send::Yes); break;
        case Stage::TrickComplete: clearTrick(Send::Yes); break;
        case Stage::DealPlayed: sumUpDeal(Send::Yes); break;
        case Stage::DealScored:
            // An online table asks the server for the next deck instead of dealing itself.
            if (table_.kind == GameKind::Online) {
                setAction(action_.caption, false);
                sender_.requestNextDeal();
            } else {
                nextRound();
            }
            break;
        case Stage::GameOver:
            sumUpGame();
            // Online seat 1 reports the final scores ordered by player number 1..4 rather than by
            // seat.
            if (table_.kind == GameKind::Online && state_.OnlineSeat == 1) {
                std::array<int, 4> byPlayer{};
                for (int player = 1; player <= SeatCount; ++player) {
                    byPlayer[static_cast<std::size_t>(player - 1)] =
                        state_.Scores[seatOfPlayer(player, state_.OnlineSeat)];
                }
                sender_.sendResults(byPlayer);
            }
            break;
        default: break;
    }
}

void Engine::pressSecond() {
    const BusyGuard guard(busy_);
    if (!guard.entered() || !second_.enabled || !state_.GameRunning) return;
    // The second button acts only as Pass in the local seat's own decision.
    if (state_.Phase == Phase::decision(LocalSeat)) decisionStep(Mover::Human, Choice::Pass, Send::Yes);
}

void Engine::beginDeal() {
    state_.Started = DealStart::Begun;
    setAction(Caption::Ok, false);
    // When the local seat decides first it gets Play, and Pass is offered unless its Plays mark is
    // already set, as it is when it holds the ace of spades.
    if (state_.Phase == Phase::decision(LocalSeat) && state_.HumanSeat[LocalSeat]) {
        setAction(Caption::ToPlay, true);
        setSecond(Caption::Pass, !state_.Plays[LocalSeat]);
    }
    startTick();
}

bool Engine::mayMark(int slot) const {
    if (state_.Phase != Phase::exchange(LocalSeat) || state_.Started != DealStart::Begun ||
        !state_.Plays[LocalSeat] || !state_.HumanSeat[LocalSeat]) {
        return false;
    }
    const CardCode card = state_.hands[LocalSeat].cards[slot];
    if (card == EmptyCard) return false;
    const auto& selected = state_.Selected;
    // A marked slot can always be clicked again to remove its mark.
    if (std::find(selected.begin(), selected.end(), slot) != selected.end()) return true;
    // The ace of spades is never marked for discard, and a new mark needs a free zero entry in
    // Selected.
    return card != AceOfSpades && std::count(selected.begin(), selected.end(), 0) > 0;
}

bool Engine::mayPlay(int slot) const {
    // The own seat's autoplay asks about the computer's choice, which is 0 when no card fits.
    return slot >= 1 && slot <= HandSize &&
           state_.Phase == Phase::trickTurn(LocalSeat) && state_.Started == DealStart::Begun &&
           state_.Plays[LocalSeat] && state_.HumanSeat[LocalSeat] &&
           isPlayAllowed(state_, LocalSeat, slot);
}

CardClick Engine::clickOwnCard(int slot) {
    const BusyGuard guard(busy_);
    // Clicks outside 1..HandSize or on an empty slot are ignored before anything else.
    if (!guard.entered() || slot < 1 || slot > HandSize ||
        state_.hands[LocalSeat].cards[slot] == EmptyCard) {
        return CardClick::Ignored;
    }
    const bool marking = state_.Phase == Phase::exchange(LocalSeat);
    const bool playing = state_.Phase == Phase::trickTurn(LocalSeat);
    if (state_.Started != DealStart::Begun || !state_.Plays[LocalSeat] || !state_.HumanSeat[LocalSeat] ||
        (!marking && !playing)) {
        return CardClick::Ignored;
    }
    if (marking) {
        auto& selected = state_.Selected;
        auto* markedAt = std::find(selected.begin(), selected.end(), slot);
        if (markedAt != selected.end()) {
            *markedAt = 0;
            view_.drawMark(slot, false);
            return CardClick::Unmarked;
        }
        if (!mayMark(slot)) {
            view_.playEffect(effect::Wrong, false);
            return CardClick::Refused;
        }
        *std::find(selected.begin(), selected.end(), 0) = slot;
        view_.drawMark(slot, true);
        return CardClick::Marked;
    }
    // A refused card leaves the turn with the local seat.
    if (!mayPlay(slot)) {
        view_.playEffect(effect::Wrong, false);
        return CardClick::Refused;
    }
    cardStep(slot, Send::Yes);
    return CardClick::Played;
}

// ---------------------------------------------------------------------------------------------
// Decisions, exchange and draw

void Engine::decisionStep(Mover mover, Choice choice, Send sendFlag) {
    // A decision can arrive before the deal began here; it begins the deal and starts the tick.
    if (state_.Started == DealStart::WaitingForBegin) {
        state_.Started = DealStart::Begun;
        startTick();
    }
    const int seat = state_.Phase.seat();
    // The fourth seat must play when the first three all passed: StepCount 3 is the deal's fourth
    // decision.
    const bool forced = state_.playingSeats() == 0 && state_.StepCount == 3;
    // A human's choice is taken as given; a computer plays when it was marked in advance or is
    // forced.
    const bool plays = mover == Mover::Human ? choice == Choice::Play : (state_.Plays[seat] == 1 || forced);
    state_.Plays[seat] = plays ? 1 : 0;
    view_.drawSpeech(seat, plays ? Speech::ToPlayExclaimed : Speech::Pass,
                     plays ? SpeechColour::Red : SpeechColour::Green);
    view_.playEffect(plays ? effect::Plays : effect::Passes, true);
    showScoreBox(seat, {.pointer = ScoreBox::ErasePointer,
                        .star = plays ? ScoreBox::YellowStar : ScoreBox::RedStar});
    send({.kind = StepMessage::Kind::Decision, .mover = mover, .choice = plays ? Choice::Play : Choice::Pass},
         sendFlag);

    setAction(action_.caption, false);
    setSecond(second_.caption, false);
    state_.Phase = Phase::decision(nextSeat(seat));
    if (state_.Phase == Phase::decision(LocalSeat) && state_.HumanSeat[LocalSeat]) {
        // mustPlay reads StepCount before the increment below: 2 means the seat about to decide is
        // the fourth, which must play if nobody has yet.
        const bool mustPlay =
            state_.Plays[LocalSeat] || (state_.StepCount == 2 && state_.playingSeats() == 0);
        setAction(Caption::ToPlay, true);
        setSecond(Caption::Pass, !mustPlay);
    }
    // After the fourth decision, one playing seat or none ends the deal at once as a solo deal;
    // otherwise the exchange can start.
    if (++state_.StepCount == SeatCount) {
        if (state_.playingSeats() <= 1) {
            state_.Phase = Stage::DealPlayed;
            state_.SoloDeal = true;
            setAction(Caption::ToSumUpOfRound, runsTableSteps());
        } else {
            state_.Phase = Stage::AllDecided;
            setAction(Caption::ToCommunicateCards, runsTableSteps());
        }
        setSecond(second_.caption, false);
    }
}

void Engine::exchangeStart(Send sendFlag) {
    state_.Phase = Phase::exchange(state_.OpeningSeat);
    // StepCount counts exchanges from 1, so it reaches 5 after the fourth seat.
    state_.StepCount = 1;
    setAction(action_.caption, false);
    if (state_.OpeningSeat == LocalSeat && state_.Plays[LocalSeat] &&
        state_.HumanSeat[LocalSeat]) {
        view_.drawSpeech(LocalSeat, Speech::CommunicateCards, SpeechColour::Blue);
        setAction(Caption::IsReady, true);
    }
    send({.kind = StepMessage::Kind::ExchangeStart}, sendFlag);
}

void Engine::isReady() {
    setAction(action_.caption, false);
    setSecond(second_.caption, false);
    const auto& selected = state_.Selected;
    const bool nothingMarked = std::count(selected.begin(), selected.end(), 0) == 4;
    // With nothing marked the player is asked once; a refusal leaves the turn open, and the next
    // press goes ahead without asking.
    if (nothingMarked && !state_.DeclinedExchange) {
        view_.playEffect(effect::OpenWindow, false);
        if (!view_.confirmNoExchange()) {
            state_.DeclinedExchange = true;
            setAction(action_.caption, true);
            return;
        }
    }
    exchangeStep(Mover::Human, {selected[1], selected[2], selected[3], selected[4]}, Send::Yes);
    // The flag lasts only for one exchange turn.
    state_.DeclinedExchange = false;
}

// A seat that sits the deal out loses its cards at its exchange turn.
void Engine::throwHandAway(int seat) {
    state_.hands[seat].clear();
    state_.handCount[seat] = 0;
    view_.drawHand(seat, facesShown(seat));
}

void Engine::exchangeStep(Mover mover, std::array<int, 4> slots, Send sendFlag) {
    const int seat = state_.Phase.seat();
    if (mover == Mover::Computer) {
        if (state_.Plays[seat]) {
            // Only the opening seat gets the form that may also drop a trump.
            computerExchange(state_, seat, seat == state_.OpeningSeat);
            redrawHand(seat, facesShown(seat));
        } else {
            throwHandAway(seat);
        }
        send({.kind = StepMessage::Kind::Exchange}, sendFlag);
    } else {
        // The chosen slots are sent before they are applied, so remote tables receive the same
        // list.
        send({.kind = StepMessage::Kind::Exchange, .mover = Mover::Human, .slots = slots}, sendFlag);
        for (int slot : slots) {
            // Slots out of range, empty, or repeated (the second copy finds the slot empty) are
            // skipped.
            if (slot < 1 || slot > HandSize || state_.hands[seat].cards[slot] == EmptyCard) continue;
            state_.hands[seat].emptySlot(slot);
            --state_.handCount[seat];
        }
        redrawHand(seat, facesShown(seat));
        if (seat == LocalSeat && state_.Plays[LocalSeat]) {
            view_.drawSpeech(LocalSeat, Speech::ToPlay, SpeechColour::Red);
        }
    }
    state_.Phase = Phase::exchange(nextSeat(seat));
    ++state_.StepCount;
    const bool localTurnNext = state_.Phase == Phase::exchange(LocalSeat);
    // When the local seat comes up before the last step, a playing human is prompted, and a local
    // seat sitting out throws its hand away at once.
    if (localTurnNext && state_.StepCount != 5) {
        if (state_.Plays[LocalSeat] && state_.HumanSeat[LocalSeat]) {
            view_.drawSpeech(LocalSeat, Speech::CommunicateCards, SpeechColour::Blue);
            setAction(Caption::IsReady, true);
        } else if (!state_.Plays[LocalSeat]) {
            throwHandAway(LocalSeat);
        }
    }
    // All four exchanges are done (StepCount 1 to 5), so the draw is next.
    if (state_.StepCount == 5) {
        state_.Phase = Stage::AllExchanged;
        setAction(Caption::ToTakeFromAPack, runsTableSteps());
    }
}

void Engine::drawStep(Send sendFlag) {
    send({.kind = StepMessage::Kind::Draw}, sendFlag);
    setAction(action_.caption, false);
    for (int step = 0; step < SeatCount; ++step) {
        const int seat = seatAt(state_.OpeningSeat + step);
        // Phase names each seat in turn while its cards are drawn.
        state_.Phase = Phase::draw(seat);
        if (!state_.Plays[seat]) continue;
        // The exchange's redraw sorted and recounted the hand, so the draw fills the slots above
        // handCount: with 3 cards left, slots 4 and 5 take the next two stock cards.
        for (int slot = state_.handCount[seat] + 1; slot <= HandSize; ++slot) {
            const DeckEntry& entry = state_.deck[state_.NextStock];
            state_.hands[seat].put(slot, entry);
            ++state_.NextStock;
            ++state_.handCount[seat];
            view_.drawDeck(state_.deck[TrumpPosition].code, state_.Trump, state_.NextStock);
            view_.flyFromStock(seat, entry.code);
            redrawHand(seat, facesShown(seat));
            view_.playEffect(effect::CardDown, true);
        }
    }
    state_.Phase = Stage::AllDrawn;
    setAction(Caption::Game, runsTableSteps());
    for (int seat = 1; seat <= SeatCount; ++seat) {
        // Playing seats now show their trick tally, 0 at this point.
        if (state_.Plays[seat]) showScoreBox(seat, {.lower = state_.TrickTally[seat]});
    }
}

// ---------------------------------------------------------------------------------------------
// Tricks

void Engine::playStart(Send sendFlag) {
    // Aces are recorded from the full hands before any card is played; scoreDeal reads them.
    for (int seat = 1; seat <= SeatCount; ++seat) state_.AcesHeld[seat] = acesIn(state_.hands[seat]);
    for (int slot = 1; slot <= TrumpCardSlot; ++slot) state_.played[slot] = EmptyCard;
    // The turned-up trump card stands at TrumpCardSlot of the played list, so the computer counts
    // it among the seen trumps.
    state_.played[TrumpCardSlot] = state_.deck[TrumpPosition].code;
    int leader = state_.OpeningSeat;
    // The lead passes over at most two seats that sit out; with at least two seats playing, three
    // in a row cannot all be out.
    for (int step = 0; step < 2 && !state_.Plays[leader]; ++step) leader = nextSeat(leader);
    state_.Leader = leader;
    state_.TrickLeader = leader;
    state_.Phase = Phase::trickTurn(leader);
    setAction(Caption::Ok, false);
    showSeatNames(SpeechColour::Yellow);
    send({.kind = StepMessage::Kind::PlayStart}, sendFlag);
    for (int seat = 1; seat <= SeatCount; ++seat) {
        for (int slot = 1; slot <= HandSize; ++slot) {
            const HandRow& hand = state_.hands[seat];
            // Every hand is saved as it stands before the first trick, so sumUpDeal can show it
            // again afterwards.
            state_.savedHands[seat].slots[slot] = {hand.cards[slot], hand.values[slot],
                                                   hand.marks[slot]};
        }
    }
}

void Engine::cardStep(int slot, Send sendFlag) {
    const int seat = state_.Phase.seat();
    const int position = state_.TrickPos;
    // A seat that sits out, or a slot that is out of range or empty, counts as no card.
    const bool plays = state_.Plays[seat] && slot >= 1 && slot <= HandSize &&
                       state_.hands[seat].cards[slot] != EmptyCard;
    // Remote tables receive slot 0 for such a pass.
    send({.kind = StepMessage::Kind::Card, .slot = plays ? slot : 0}, sendFlag);
    if (plays) {
        HandRow& hand = state_.hands[seat];
        const CardCode card = hand.cards[slot];
        state_.trick.cards[position] = card;
        state_.trick.values[position] = hand.values[slot];
        // The first card sets the led suit for the rest of the trick.
        if (position == 1) state_.LedSuit = card.suit;
        // The cards after the played one move up: the hand stays sorted without a new sort.
        hand.removeSlot(slot);
        --state_.handCount[seat];
        view_.drawHand(seat, facesShown(seat));
        view_.flyToTable(seat, slot, card);
        view_.drawTablePlace(seat, card);
        // The ace of spades answering a led ace of trumps is announced with its own speech and
        // sound.
        if (position >= 2 && state_.trick.cards[1] == aceOf(state_.Trump) && card == AceOfSpades) {
            view_.drawSpeech(seat, Speech::Torlin, SpeechColour::Blue);
            view_.playEffect(effect::TorlinPlayed, true);
        } else {
            view_.playEffect(effect::CardDown, true);
        }
        if (card == AceOfSpades) {
            state_.AceOfSpadesBy = seat;
            showScoreBox(seat, {.extraStar = true});
        }
        // isPlayAllowed lets an off-suit non-trump card through only without the led suit and
        // without trumps, apart from the ace of spades answering a led trump ace; the seat joins
        // the no-trump seats that trumpsOut skips.
        if (position >= 2 && card.suit != state_.LedSuit && !state_.isTrump(card)) {
            state_.addNoTrumpSeat(seat);
        }
    } else {
        // A seat with no card in the trick is also counted among the no-trump seats.
        state_.addNoTrumpSeat(seat);
    }
    ++state_.TrickPos;
    state_.Phase = Phase::trickTurn(nextSeat(seat));
    // Each seat, playing or not, takes one trick position, so position 5 means all four have
    // acted.
    if (state_.TrickPos == 5) {
        state_.Phase = Stage::TrickComplete;
        completeTrick();
    }
}

void Engine::completeTrick() {
    const int trickNo = state_.TrickNo;
    const Trick& trick = state_.trick;
    for (int position = 1; position <= SeatCount; ++position) {
        // Trick n fills played positions 4n-3 .. 4n: trick 1 takes 1..4 and trick 5 takes 17..20.
        state_.played[4 * (trickNo - 1) + position] = trick.cards[position];
    }
    // Any trump in the trick makes the trump suit decide; otherwise the led suit does, and
    // off-suit cards never win.
    const char winningSuit = trick.containsSuit(state_.Trump) ? state_.Trump : state_.LedSuit;
    int bestPosition = 1;
    std::uint8_t bestValue = 0;
    for (int position = 1; position <= SeatCount; ++position) {
        // hasSuit rejects the empty positions left by seats that passed.
        if (hasSuit(trick.cards[position], winningSuit) && trick.values[position] > bestValue) {
            bestPosition = position;
            bestValue = trick.values[position];
        }
    }
    // The ace of spades beats a led ace of trumps from any of positions 2..4.
    if (trick.cards[1] == aceOf(state_.Trump)) {
        for (int position = 2; position <= SeatCount; ++position) {
            if (trick.cards[position] == AceOfSpades) bestPosition = position;
        }
    }
    // Positions count round the table from the leader: position 3 after leader 2 is seatAt(4).
    const int winner = seatAt(state_.Leader + bestPosition - 1);
    state_.Leader = winner;
    // Tallies count down, so each trick won lowers the seat's score by one at scoring.
    --state_.TrickTally[winner];
    for (int position = 1; position <= SeatCount; ++position) {
        state_.lastTrick[position] = trick.cards[position];
    }
    state_.trick.clear();
    ++state_.TricksWon[winner];
    for (int seat = 1; seat <= SeatCount; ++seat) {
        if (!state_.Plays[seat]) continue;
        showScoreBox(seat, {.pointer = seat == winner ? ScoreBox::ShowPointer : ScoreBox::ErasePointer,
                            .lower = state_.TrickTally[seat]});
    }
    // After the fifth trick the deal is played out; otherwise the next trick waits until this one
    // is cleared.
    if (++state_.TrickNo > HandSize) state_.Phase = Stage::DealPlayed;
    state_.TrickPos = 1;
    // The caption stays, and only the table-steps machine may press it.
    setAction(action_.caption, runsTableSteps());
}

void Engine::clearTableAfterTrick() {
    // Collection pause by number of playing seats: two take 300 ms, three 500 ms and four 700 ms.
    static constexpr int PauseByPlayers[] = {0, 0, 300, 500, 700};
    view_.collectTrick(state_.Leader, PauseByPlayers[state_.playingSeats()]);
    // The table is redrawn from TrickLeader, so it must follow the winner with or without flights.
    state_.TrickLeader = state_.Leader;
    showSeatNames(SpeechColour::Yellow);
}

void Engine::clearTrick(Send sendFlag) {
    clearTableAfterTrick();
    // The trick's winner leads the next trick.
    state_.Phase = Phase::trickTurn(state_.Leader);
    setAction(action_.caption, false);
    send({.kind = StepMessage::Kind::TrickCleared}, sendFlag);
}

// ---------------------------------------------------------------------------------------------
// Scoring

void Engine::scoreDeal() {
    // In a regular deal, penalties come first, then each seat's score moves by its tally plus its
    // penalty.
    if (!state_.SoloDeal) {
        for (int seat = 1; seat <= SeatCount; ++seat) {
            if (!state_.Plays[seat]) continue;
            const bool heldAceOfSpades = state_.AcesHeld[seat] & aces::Spades;
            if (state_.TricksWon[seat] == 0) {
                // Winning no trick costs 5, or 10 when the seat held the ace of spades.
                state_.Penalty[seat] += heldAceOfSpades ? 10 : 5;
            } else if (heldAceOfSpades) {
                // Winning a trick while holding the ace of spades earns 5 back, or 10 when spades
                // are trumps. Example: with hearts trumps, two tricks and the ace of spades give
                // -2 and -5, a score 7 lower.
                state_.Penalty[seat] -= state_.Trump == suit::Spades ? 10 : 5;
            }
        }
        for (int seat = 1; seat <= SeatCount; ++seat) {
            state_.Scores[seat] += state_.TrickTally[seat] + state_.Penalty[seat];
        }
    } else {
        // A solo deal costs each playing seat 5 points with no tricks played.
        for (int seat = 1; seat <= SeatCount; ++seat) {
            if (!state_.Plays[seat]) continue;
            state_.TrickTally[seat] = -5;
            state_.Scores[seat] -= 5;
        }
    }
    const bool othersPlayed = state_.Plays[1] || state_.Plays[2] || state_.Plays[3];
    // The local seat lost when it played, took nothing and another seat played; it won when it
    // took a trick or no other seat played.
    if (state_.Plays[LocalSeat] && state_.TricksWon[LocalSeat] == 0 && othersPlayed) {
        view_.playEffect(effect::DealLost, false);
    } else if ((state_.Plays[LocalSeat] && state_.TricksWon[LocalSeat] >= 1) || !othersPlayed) {
        view_.playEffect(effect::DealWon, false);
    }
    for (int seat = 1; seat <= SeatCount; ++seat) {
        showScoreBox(seat, {.pointer = ScoreBox::ErasePointer,
                            .lower = state_.TrickTally[seat] + state_.Penalty[seat],
                            .upper = state_.Scores[seat]});
    }
}

void Engine::sumUpDeal(Send sendFlag) {
    send({.kind = StepMessage::Kind::SumUp}, sendFlag);
    if (!state_.SoloDeal) {
        // A regular deal collects the last trick and clears the table places; a solo deal shows
        // every hand face up instead.
        clearTableAfterTrick();
        view_.clearTablePlaces();
    } else {
        for (int seat = 1; seat <= SeatCount; ++seat) redrawHand(seat, true);
    }
    scoreDeal();
    state_.Phase = Stage::DealScored;
    setAction(Caption::NextRound, false);
    setSecond(Caption::ExitToMenu, false);
    // An online sum-up made here pauses before the next-round button is enabled.
    if (table_.kind == GameKind::Online && sendFlag == Send::Yes) view_.pause(OnlineSumUpPauseMs);
    setAction(Caption::NextRound, runsTableSteps());
    // The game ends when any score falls below 1.
    const bool over = std::any_of(state_.Scores.begin(), state_.Scores.end(),
                                  [](int score) { return score < 1; });
    state_.GameOver = over;
    if (over) {
        state_.Phase = Stage::GameOver;
        // Online, only seat 1 may sum up the game.
        setAction(Caption::ToSumUpOfGame, table_.kind != GameKind::Online || state_.OnlineSeat == 1);
    }
    updateRunningResult();
    // With the option on, every hand as it stood before the first trick is restored and shown.
    if (showCardsAtEndOfDeal_ && !state_.SoloDeal) {
        for (int seat = 1; seat <= SeatCount; ++seat) {
            for (int slot = 1; slot <= HandSize; ++slot) {
                state_.hands[seat].put(slot, state_.savedHands[seat].slots[slot]);
            }
            state_.handCount[seat] = HandSize;
            // Hands saved empty, such as those of seats that sat out, are not redrawn.
            if (state_.hands[seat].cards[1] != EmptyCard) redrawHand(seat, true);
        }
    }
    view_.dealSummedUp();
}

// Each seat's result adds how far every other score lies above its own, so low scores win and the
// results sum to zero. Example: scores 4, 10, 12 and 0 give seat 4 a result of 26 and seat 1 a
// result of 6 + 8 - 4 = 10.
void Engine::sumUpGame() {
    SeatNumbers results{};
    for (int seat = 1; seat <= SeatCount; ++seat) {
        for (int other = 1; other <= SeatCount; ++other) {
            if (other != seat) results[seat] += state_.Scores[other] - state_.Scores[seat];
        }
    }
    state_.Scores = results;
    state_.GeneralScore = state_.GeneralBase + results[LocalSeat];
    state_.GameFinished = true;
    for (int seat = 1; seat <= SeatCount; ++seat) {
        showScoreBox(seat, {.pointer = ScoreBox::ErasePointer,
                            .lower = ScoreBox::EraseNumber,
                            .upper = results[seat],
                            .gameOverHighlight = true});
    }
    state_.Trump = suit::None;
    view_.drawDealCounter();
    state_.Phase = Stage::GameResultShown;
    setAction(action_.caption, false);
    setSecond(second_.caption, true);
    state_.GameOver = true;
    if (results[LocalSeat] > 0) view_.playEffect(effect::GameWon, false);
    if (results[LocalSeat] < 0) view_.playEffect(effect::GameLost, false);
}

void Engine::nextRound() { deal(false); }

// What the game would give the local player if it ended now: what the others lead it by.
void Engine::updateRunningResult() {
    // The same sum as sumUpGame's result for the local seat: other scores 5, 7 and 9 against 3
    // give 21 - 9 = 12.
    state_.RunningResult = state_.Scores[1] + state_.Scores[2] + state_.Scores[3] - 3 * state_.Scores[LocalSeat];
    state_.GeneralScore = state_.GeneralBase + state_.RunningResult;
}

void Engine::dealFrom(const DealSetup& setup) {
    state_.GameNo = setup.gameNo;
    // One below the wanted number, since deal() raises it.
    state_.DealNo = setup.dealNo - 1;
    state_.InitialScore = setup.initialScore;
    // setup.scores is indexed from 0 and seats from 1.
    for (int seat = 1; seat <= SeatCount; ++seat) state_.Scores[seat] = setup.scores[static_cast<std::size_t>(seat - 1)];
    // Only layOutDeck, run by single player and the LAN host, uses this deck.
    replayDeck_ = setup.deck;
    deal(false);
}

// tick and both buttons check GameRunning, so they stop acting.
void Engine::leaveTable() {
    state_.GameRunning = false;
    state_.Phase = Stage::NoGame;
    state_.Started = DealStart::NotDealt;
    setAction(action_.caption, false);
    setSecond(second_.caption, false);
}

// ---------------------------------------------------------------------------------------------
// Drawing helpers

void Engine::toggleShowAllCards() {
    state_.ShowAllCards = !state_.ShowAllCards;
    // The local seat's faces show either way, so only the seats before it are redrawn.
    for (int seat = 1; seat < LocalSeat; ++seat) redrawHand(seat, facesShown(seat));
}

bool Engine::facesShown(int seat) const { return seat == LocalSeat || state_.ShowAllCards; }

// Drawing a hand sorts it and recounts its cards, so every table keeps the same slot order.
void Engine::redrawHand(int seat, bool faces) {
    // The recount keeps handCount in step with the sorted row.
    state_.handCount[seat] = state_.hands[seat].sortForTrump(state_.Trump);
    view_.drawHand(seat, faces);
}

void Engine::showSeatNames(SpeechColour colour) {
    for (int seat = 1; seat <= SeatCount; ++seat) view_.drawSpeech(seat, Speech::SeatName, colour);
}

void Engine::showScoreBox(int seat, ScoreBox box) {
    // The ace-of-spades star follows AceOfSpadesBy whatever the caller passed, and once the game
    // is finished every box gets the highlight.
    box.extraStar = state_.AceOfSpadesBy == seat;
    box.gameOverHighlight = box.gameOverHighlight || state_.GameFinished;
    view_.drawScoreBox(seat, box);
}

void Engine::setAction(Caption caption, bool enabled) {
    // The stored caption lets later steps disable the button without changing its text.
    action_ = {caption, enabled};
    view_.setActionButton(caption, enabled);
}

void Engine::setSecond(Caption caption, bool enabled) {
    second_ = {caption, enabled};
    view_.setSecondButton(caption, enabled);
}

void Engine::setTickInterval(int ms) {
    // The window is told only when the interval changes.
    if (tickInterval_ == ms) return;
    tickInterval_ = ms;
    view_.setTickInterval(ms);
}

// The window hears of a topic only when it changes: the tick asks every 200 ms.
void Engine::showHelpTopic(int topic) {
    if (topic == helpTopic_) return;
    helpTopic_ = topic;
    view_.setHelpTopic(topic);
}

void Engine::startTick() {
    tickRunning_ = true;
    view_.startTick();
}

void Engine::send(const StepMessage& message, Send sendFlag) {
    // Single-player games and Send::No steps stay on this machine.
    if (sendFlag == Send::Yes && (state_.LanGame || state_.OnlineGame)) sender_.sendStep(message);
}

}  // namespace torlin::engine
