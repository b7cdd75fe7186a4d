#include "sim/self_play.h"

#include <stdexcept>

namespace torlin::sim {

using engine::Engine;
using engine::GameState;
namespace phase = engine::phase;

namespace {

// No game needs anywhere near this many inputs; reaching it means the table is stuck.
constexpr int InputLimitPerGame = 200000;

}  // namespace

// Watches the table through its view and around every input, and writes the deal down.
class SelfPlay::Recorder : public engine::TableView, public engine::StepSender {
public:
    explicit Recorder(DealSink sink) : sink_(std::move(sink)) {}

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

    void startDeal(const GameState& state, int gameIndex) {
        deal_ = DealRecord{};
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

    void before(const GameState& state) {
        phaseBefore_ = state.Phase;
        if (phase::isExchange(state.Phase)) {
            handBefore_ = state.hands[state.Phase - phase::ExchangeBase];
        } else if (state.Phase == phase::AllExchanged) {
            for (int step = 0; step < engine::SeatCount; ++step) {
                const int seat = engine::seatAt(state.OpeningSeat + step);
                if (state.Plays[seat]) deal_.draws.push_back({seat, {}});
            }
        } else if (phase::isTrickTurn(state.Phase) && state.TrickPos == 1) {
            deal_.tricks.push_back({.leader = state.Leader});
        }
    }

    void after(const GameState& state) {
        const int before = phaseBefore_;
        if (phase::isDecision(before) && state.Phase != before) {
            deal_.decisions.push_back({before, state.Plays[before]});
        } else if (phase::isExchange(before)) {
            recordExchange(state, before - phase::ExchangeBase);
        } else if (phase::isTrickTurn(before) &&
                   (state.Phase == phase::TrickComplete || state.Phase == phase::DealPlayed)) {
            TrickRecord& trick = deal_.tricks.back();
            for (int position = 1; position <= engine::SeatCount; ++position) {
                trick.cards[static_cast<std::size_t>(position - 1)] = {
                    engine::seatAt(trick.leader + position - 1), state.lastTrick[position]};
            }
            trick.winner = state.Leader;
        } else if (before == phase::DealPlayed) {
            recordScores(state);
            if (!deal_.gameOver) sink_(deal_);
        } else if (before == phase::GameOver) {
            deal_.results = toArray(state.Scores);
            sink_(deal_);
        }
    }

private:
    static std::array<int, 4> toArray(const engine::SeatNumbers& numbers) {
        return {numbers[1], numbers[2], numbers[3], numbers[4]};
    }

    void recordExchange(const GameState& state, int seat) {
        std::vector<CardCode> discarded;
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

    DealSink sink_;
    DealRecord deal_;
    int phaseBefore_ = 0;
    engine::HandRow handBefore_;
};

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
    while (engine_.state().Phase != phase::GameResultShown) {
        const int phaseBefore = engine_.state().Phase;
        if (!advance() || ++inputs > InputLimitPerGame) {
            throw std::logic_error("the table stopped in phase " + std::to_string(phaseBefore));
        }
        if (phaseBefore == phase::DealScored) {
            recorder_->startDeal(engine_.state(), gameIndex_);
            ++deals;
        }
    }
    engine_.leaveTable();
    return deals;
}

void SelfPlay::playDeal(int gameNo, int dealNo, int initialScore, const std::array<int, 4>& scores) {
    gameIndex_ = 1;
    GameState& state = engine_.mutableState();
    state.GameNo = gameNo;
    state.DealNo = dealNo - 1;
    state.InitialScore = initialScore;
    for (int seat = 1; seat <= engine::SeatCount; ++seat) {
        state.Scores[seat] = scores[static_cast<std::size_t>(seat - 1)];
    }
    engine_.nextRound();
    recorder_->startDeal(engine_.state(), gameIndex_);
    int inputs = 0;
    for (;;) {
        const int code = engine_.state().Phase;
        if (code == phase::DealScored || code == phase::GameResultShown) break;
        if (!advance() || ++inputs > InputLimitPerGame) {
            throw std::logic_error("the table stopped in phase " + std::to_string(code));
        }
    }
    engine_.leaveTable();
}

bool SelfPlay::advance() {
    std::optional<GameState> before;
    if (observer_) before = engine_.state();
    recorder_->before(engine_.state());
    if (engine_.actionButton().enabled) {
        engine_.pressAction();
    } else if (engine_.tickRunning()) {
        engine_.tick();
    } else {
        return false;
    }
    recorder_->after(engine_.state());
    if (observer_) observer_(*before, engine_);
    return true;
}

}  // namespace torlin::sim
