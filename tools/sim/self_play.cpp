/*
 * Runs self-play by advancing a single-player engine one input at a time through pressOrTick,
 * while a Recorder, handed to the engine as both its table view and its step sender, builds one
 * DealRecord per deal. Around each input the recorder looks at the state before it, to remember
 * the phase and the hand before an exchange and to open draw lists and tricks, and at the state
 * after it, to log decisions, exchanges, finished tricks and scores. It hands the record to the
 * sink when a deal or the game ends. playGame loops until the game result is shown and restarts
 * the record after each scored deal, while playDeal plays one given deck until it is scored. Both
 * throw when the table takes no input or passes the input limit.
 */
#include "sim/self_play.h"

#include "engine/table_driver.h"

#include <stdexcept>

namespace torlin::sim {

using engine::Engine;
using engine::GameState;
using engine::Phase;
using engine::Stage;

namespace {

// No game needs anywhere near this many inputs; reaching it means the table is stuck.
constexpr int InputLimitPerGame = 200000;

}  // namespace

// Watches the table through its view and around every input, and writes the deal down.
class SelfPlay::Recorder : public engine::TableView, public engine::StepSender {
public:
    explicit Recorder(DealSink sink) : sink_(std::move(sink)) {}

    // Each card from the stock is appended to the draw list that before() opened for that seat at
    // the all-exchanged step; a card for a seat without a list is not recorded.
    void flyFromStock(int seat, CardCode card) override {
        for (auto& [drawer, cards] : deal_.draws) {
            if (drawer == seat) cards.push_back(card);
        }
    }

    // A single-player table sends nothing.
    void sendStep(const engine::StepMessage&) override {}
    void sendDeal(const engine::Deck&, int) override {}
    void requestNextDeal() override {}
    void sendResults(const std::array<int, 4>&) override {}

    // Must run after the engine has dealt and before that deal's first input. Engine arrays are
    // indexed from 1 and the record's from 0, hence the position - 1 and seat - 1 indices.
    void startDeal(const GameState& state, int gameIndex) {
        resetRecord();
        deal_.game = gameIndex;
        deal_.deal = state.DealNo;
        deal_.gameNo = state.GameNo;
        deal_.opening = state.OpeningSeat;
        deal_.initialScore = state.InitialScore;
        for (int position = 1; position <= engine::CardCount; ++position) {
            deal_.deck[static_cast<std::size_t>(position - 1)] =
                engine::cardNumber(state.deck[position].code);
        }
        deal_.trump = state.Trump;
        for (int seat = 1; seat <= engine::SeatCount; ++seat) {
            for (int slot = 1; slot <= engine::HandSize; ++slot) {
                deal_.hands[static_cast<std::size_t>(seat - 1)][static_cast<std::size_t>(slot - 1)] =
                    state.hands[seat].cards[slot];
            }
        }
    }

    // after() detects what an input did by comparing the phase remembered here with the phase that
    // follows it.
    void before(const GameState& state) {
        phaseBefore_ = state.Phase;
        if (state.Phase.is(Stage::Exchange)) {
            // The hand before the exchange is kept so that recordExchange can tell which cards
            // left it.
            handBefore_ = state.hands[state.Phase.seat()];
        } else if (state.Phase.is(Stage::AllExchanged)) {
            // Opens one empty draw list per playing seat, in seat order starting at the opening
            // seat, for flyFromStock to fill.
            for (int step = 0; step < engine::SeatCount; ++step) {
                const int seat = engine::seatAt(state.OpeningSeat + step);
                if (state.Plays[seat]) deal_.draws.push_back({seat, spareCards()});
            }
        } else if (state.Phase.is(Stage::TrickTurn) && state.TrickPos == 1) {
            // A trick is opened just before its first card is played, so the leader at that moment
            // is the trick's leader.
            deal_.tricks.push_back({.leader = state.Leader});
        }
    }

    void after(const GameState& state) {
        const Phase before = phaseBefore_;
        // A decision is recorded only once the phase has moved on, together with whether that seat
        // now plays; an input that leaves the phase unchanged records nothing.
        if (before.is(Stage::Decision) && state.Phase != before) {
            deal_.decisions.push_back({before.seat(), state.Plays[before.seat()]});
        } else if (before.is(Stage::Exchange)) {
            recordExchange(state, before.seat());
        } else if (before.is(Stage::TrickTurn) &&
                   (state.Phase.is(Stage::TrickComplete) || state.Phase.is(Stage::DealPlayed))) {
            // The trick opened in before() is completed from lastTrick, whose positions count from
            // the leader: position 1 is the leader's card, position 2 the card of the seat after,
            // and so on. The new leader is the trick's winner.
            TrickRecord& trick = deal_.tricks.back();
            for (int position = 1; position <= engine::SeatCount; ++position) {
                trick.cards[static_cast<std::size_t>(position - 1)] = {
                    engine::seatAt(trick.leader + position - 1), state.lastTrick[position]};
            }
            trick.winner = state.Leader;
        } else if (before.is(Stage::DealPlayed)) {
            recordScores(state);
            // The deal that ends the game is not sent here but at GameOver, so that its record
            // also carries the results.
            if (!deal_.gameOver) sink_(deal_);
        } else if (before.is(Stage::GameOver)) {
            deal_.results = toArray(state.Scores);
            sink_(deal_);
        }
    }

private:
    // Converts seat numbers indexed 1..4 into the record's 0-based array.
    static std::array<int, 4> toArray(const engine::SeatNumbers& numbers) {
        return {numbers[1], numbers[2], numbers[3], numbers[4]};
    }

    void recordExchange(const GameState& state, int seat) {
        // A seat that plays lists the cards missing from its hand after the exchange, skipping
        // empty slots; a seat that does not play gets an empty list.
        std::vector<CardCode> discarded = spareCards();
        if (state.Plays[seat]) {
            for (int slot = 1; slot <= engine::HandSize; ++slot) {
                const CardCode card = handBefore_.cards[slot];
                if (card != engine::EmptyCard && !state.hands[seat].contains(card)) {
                    discarded.push_back(card);
                }
            }
        }
        deal_.exchanges.push_back({seat, std::move(discarded)});
    }

    void recordScores(const GameState& state) {
        deal_.solo = state.SoloDeal;
        deal_.tally = toArray(state.TrickTally);
        deal_.penalty = toArray(state.Penalty);
        deal_.scores = toArray(state.Scores);
        deal_.gameOver = state.GameOver;
    }

    // A new deal's record reuses the storage of the last one: millions of deals, no heap.
    void resetRecord() {
        // The card vectors of the old exchange and draw lists are parked in spare_ before those
        // lists are emptied, so spareCards can hand out their storage again.
        for (auto& lists : {&deal_.exchanges, &deal_.draws}) {
            for (auto& [seat, cards] : *lists) spare_.push_back(std::move(cards));
        }
        // Moving the four vectors into a default record and clearing them keeps their capacity,
        // while every other field goes back to its default.
        DealRecord fresh;
        fresh.decisions = std::move(deal_.decisions);
        fresh.exchanges = std::move(deal_.exchanges);
        fresh.draws = std::move(deal_.draws);
        fresh.tricks = std::move(deal_.tricks);
        fresh.decisions.clear();
        fresh.exchanges.clear();
        fresh.draws.clear();
        fresh.tricks.clear();
        deal_ = std::move(fresh);
    }

    // Returns an empty vector, reusing parked storage when there is any.
    std::vector<CardCode> spareCards() {
        if (spare_.empty()) return {};
        std::vector<CardCode> cards = std::move(spare_.back());
        spare_.pop_back();
        cards.clear();
        return cards;
    }

    DealSink sink_;
    DealRecord deal_;
    std::vector<std::vector<CardCode>> spare_;
    Phase phaseBefore_;
    engine::HandRow handBefore_;
};

// recorder_ is declared before engine_, so the Recorder already exists when the engine receives
// references to it.
SelfPlay::SelfPlay(engine::RandomSource& random, DealSink sink)
    : recorder_(std::make_unique<Recorder>(std::move(sink))),
      engine_(*recorder_, *recorder_, random) {
    engine_.setTable({.kind = engine::GameKind::SinglePlayer, .computerPlaysLocalSeat = true});
}

SelfPlay::~SelfPlay() = default;

int SelfPlay::playGame(int gameIndex, int gameNo, int initialScore) {
    gameIndex_ = gameIndex;
    engine_.startNewGame({.playerSlot = 1, .gameNo = gameNo, .initialScore = initialScore,
                          .playerName = "Computer"});
    recorder_->startDeal(engine_.state(), gameIndex_);
    int deals = 1;
    int inputs = 0;
    // The loop runs to GameResultShown, past DealPlayed and GameOver, so the recorder sees both
    // the deal's end and the game's end.
    while (!engine_.state().Phase.is(Stage::GameResultShown)) {
        const Phase phaseBefore = engine_.state().Phase;
        if (!advance() || ++inputs > InputLimitPerGame) {
            throw std::logic_error("the table stopped in phase " + std::to_string(phaseBefore.code()));
        }
        // An input taken in DealScored deals the next hand, so the record is restarted from the
        // new state; deals counts the first deal plus each of these.
        if (phaseBefore.is(Stage::DealScored)) {
            recorder_->startDeal(engine_.state(), gameIndex_);
            ++deals;
        }
    }
    engine_.leaveTable();
    return deals;
}

void SelfPlay::playDeal(const std::array<int, engine::CardCount>& deck, int gameNo, int dealNo, int initialScore,
                        const std::array<int, 4>& scores) {
    gameIndex_ = 1;
    // Card numbers 1..36 become engine cards at positions counted from 1, each with its rank value
    // and a zero last field.
    engine::Deck cards{};
    for (int position = 1; position <= engine::CardCount; ++position) {
        const CardCode card = engine::cardFromNumber(deck[static_cast<std::size_t>(position - 1)]);
        cards[position] = {card, engine::rankValue(card.rank), 0};
    }
    engine_.dealFrom(
        {.gameNo = gameNo, .dealNo = dealNo, .initialScore = initialScore, .scores = scores, .deck = cards});
    recorder_->startDeal(engine_.state(), gameIndex_);
    int inputs = 0;
    for (;;) {
        const Phase phase = engine_.state().Phase;
        // Stops at DealScored, when the record went out at DealPlayed, or at GameResultShown, when
        // the deal ended the game and its record went out at GameOver.
        if (phase.is(Stage::DealScored) || phase.is(Stage::GameResultShown)) break;
        if (!advance() || ++inputs > InputLimitPerGame) {
            throw std::logic_error("the table stopped in phase " + std::to_string(phase.code()));
        }
    }
    engine_.leaveTable();
}

// Returns false when pressOrTick reports that no input was taken; both callers treat that as a
// stuck table.
bool SelfPlay::advance() {
    // Only a watched table pays for a copy of the state before each input.
    std::unique_ptr<GameState> before;
    if (observer_) before = std::make_unique<GameState>(engine_.state());
    recorder_->before(engine_.state());
    if (!engine::pressOrTick(engine_)) return false;
    recorder_->after(engine_.state());
    // The observer receives the state from before this input and the engine as it is after it.
    if (observer_) observer_(*before, engine_);
    return true;
}

}  // namespace torlin::sim
