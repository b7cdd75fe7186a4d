// Whole computer-played deals and games through the engine, with a view that draws nothing.
#include "engine/engine.h"
#include "engine/table_driver.h"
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

// Moves the table on until its stage is one of the two given.
void runUntil(Engine& engine, Stage stageA, Stage stageB) {
    while (!engine.state().Phase.is(stageA) && !engine.state().Phase.is(stageB)) pressOrTick(engine);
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
    int dealNo = 1;
    for (auto _ : benchState) {
        // Every deal starts from 30 points, so the game goes on forever.
        table.engine.dealFrom({.gameNo = 1, .dealNo = ++dealNo, .initialScore = 30, .scores = {30, 30, 30, 30}});
        runUntil(table.engine, Stage::DealScored, Stage::GameOver);
        benchmark::DoNotOptimize(table.engine.state().Scores);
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
        runUntil(table.engine, Stage::GameResultShown, Stage::GameResultShown);
        benchmark::DoNotOptimize(table.engine.state().Scores);
        table.engine.leaveTable();
    }
}
BENCHMARK(WholeGame);

}  // namespace

BENCHMARK_MAIN();
