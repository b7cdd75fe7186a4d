// Whole computer-played deals and games through the engine, with a view that draws nothing.
#include "engine/engine.h"
#include "sim/seeded_random.h"

#include <benchmark/benchmark.h>

namespace {

using namespace torlin::engine;

class NullSender : public StepSender {
public:
    void sendStep(const StepMessage&) override {}
    void sendDeal(const Deck&, int) override {}
    void requestNextDeal() override {}
    void sendResults(const std::array<int, 4>&) override {}
};

// Presses what is enabled, else ticks, until the phase is one of the two given.
void runUntil(Engine& engine, int phaseA, int phaseB) {
    while (engine.state().Phase != phaseA && engine.state().Phase != phaseB) {
        if (engine.actionButton().enabled) {
            engine.pressAction();
        } else {
            engine.tick();
        }
    }
}

struct SelfPlayingTable {
    TableView view;
    NullSender sender;
    torlin::sim::SeededRandom random{42};
    Engine engine{view, sender, random};

    SelfPlayingTable() {
        engine.setTable({.kind = GameKind::SinglePlayer, .computerPlaysLocalSeat = true});
    }
};

// Shuffle to scores: one deal, the next deal starting where the last one ended.
void WholeDeal(benchmark::State& benchState) {
    SelfPlayingTable table;
    table.engine.startNewGame({.initialScore = 30});
    for (auto _ : benchState) {
        GameState& state = table.engine.mutableState();
        state.Scores.fill(30);  // keep the game going forever
        table.engine.nextRound();
        runUntil(table.engine, phase::DealScored, phase::GameOver);
        benchmark::DoNotOptimize(state.Scores);
    }
    benchState.counters["deals/s"] = benchmark::Counter(static_cast<double>(benchState.iterations()),
                                                        benchmark::Counter::kIsRate);
}
BENCHMARK(WholeDeal);

void WholeGame(benchmark::State& benchState) {
    SelfPlayingTable table;
    int gameNo = 0;
    for (auto _ : benchState) {
        table.engine.startNewGame({.gameNo = ++gameNo, .initialScore = 25});
        runUntil(table.engine, phase::GameResultShown, phase::GameResultShown);
        benchmark::DoNotOptimize(table.engine.state().Scores);
        table.engine.leaveTable();
    }
}
BENCHMARK(WholeGame);

}  // namespace

BENCHMARK_MAIN();
