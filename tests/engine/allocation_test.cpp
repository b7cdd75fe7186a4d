// The engine's step loop must not touch the heap: this program counts every allocation.
#include "engine/engine.h"
#include "engine/table_driver.h"
#include "sim/seeded_random.h"
#include "support/recording_view.h"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

namespace {
// Atomic, because the replaced operator new may be called from any thread of the test program.
std::atomic<long> allocations{0};
}  // namespace

// Replaces the global operator new for the whole test binary, so every allocation is counted. Size
// 0 is raised to 1 so a null from malloc always means failure.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
// Both delete forms must free with free() to match the malloc above.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

using namespace torlin::engine;

TEST(EngineAllocations, WholeDealsAllocateNothing) {
    TableView view;
    torlin::testing::NullSender sender;
    torlin::sim::SeededRandom random(3);
    Engine engine(view, sender, random);
    engine.setTable({.kind = GameKind::SinglePlayer, .computerPlaysLocalSeat = true});
    engine.startNewGame({.initialScore = 30});
    // Counting starts after setup and startNewGame, so only the 2000 deals played below count.
    const long before = allocations;
    for (int dealNo = 2; dealNo < 2002; ++dealNo) {
        engine.dealFrom({.gameNo = 1, .dealNo = dealNo, .initialScore = 30, .scores = {30, 30, 30, 30}});
        while (!engine.state().Phase.is(Stage::DealScored)) pressOrTick(engine);
    }
    EXPECT_EQ(allocations - before, 0);
}

}  // namespace
