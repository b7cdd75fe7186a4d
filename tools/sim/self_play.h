#pragma once

#include "engine/engine.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace torlin::sim {

using engine::CardCode;

struct TrickRecord {
    int leader = 0;
    std::array<std::pair<int, CardCode>, 4> cards{};  // seat and card in play order; EmptyCard: no card
    int winner = 0;
};

// Everything that happened in one deal, as the table saw it.
struct DealRecord {
    int game = 0;
    int deal = 0;
    int gameNo = 0;
    int opening = 0;
    int initialScore = 0;
    std::array<int, 36> deck{};
    char trump = engine::suit::None;
    std::array<std::array<CardCode, 5>, 4> hands{};
    std::vector<std::pair<int, int>> decisions;
    bool solo = false;
    std::vector<std::pair<int, std::vector<CardCode>>> exchanges;
    std::vector<std::pair<int, std::vector<CardCode>>> draws;
    std::vector<TrickRecord> tricks;
    std::array<int, 4> tally{};
    std::array<int, 4> penalty{};
    std::array<int, 4> scores{};
    bool gameOver = false;
    std::optional<std::array<int, 4>> results;
};

using DealSink = std::function<void(const DealRecord&)>;

// A single-player table at which the computer moves all four seats, driven exactly as the
// window drives it: the action buttons are pressed when they are enabled, and otherwise the
// tick moves the seat to act. Each finished deal is handed to the sink.
class SelfPlay {
public:
    SelfPlay(engine::RandomSource& random, DealSink sink);
    ~SelfPlay();

    // One whole game; returns the number of deals it took.
    int playGame(int gameIndex, int gameNo, int initialScore);
    // One deal of the given deck (card numbers 1..36 in deck order) from the given scores.
    void playDeal(const std::array<int, engine::CardCount>& deck, int gameNo, int dealNo, int initialScore,
                  const std::array<int, 4>& scores);

    // Called after every input with the state before it, for checks that watch the table.
    using StepObserver = std::function<void(const engine::GameState& before, const engine::Engine& after)>;
    void setStepObserver(StepObserver observer) { observer_ = std::move(observer); }

private:
    class Recorder;

    void runUntilDealEnds();
    bool advance();

    std::unique_ptr<Recorder> recorder_;
    engine::Engine engine_;
    StepObserver observer_;
    int gameIndex_ = 0;
};

}  // namespace torlin::sim
