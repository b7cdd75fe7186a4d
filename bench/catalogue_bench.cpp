// Loading a deck's large faces and its backs from the built libraries, as the window does
// when it is resized or a style is chosen. Run by hand: build/torlin/torlin-bench-catalogue
#include "missing_library_notifier.h"
#include "presentation/catalogue/catalogue.h"
#include "presentation/resources/own_resources.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace torlin;

// Arguments: deck style, back style.
void loadLargeArt(benchmark::State& state) {
    settings::Settings settings;
    settings.faceStyle = static_cast<int>(state.range(0));
    settings.backStyle = static_cast<int>(state.range(1));
    bench::FailingNotifier notifier;
    presentation::Catalogue catalogue(settings, presentation::ownResourceBytes(),
                                      QCoreApplication::applicationDirPath().toStdString(), notifier);
    catalogue.setWindow(presentation::windowSizeFor(presentation::WindowSizeMode::Large, 0, 0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(catalogue.loadFaces());
    }
    if (notifier.missing) state.SkipWithError("a library is missing; build the pack targets first");
}
BENCHMARK(loadLargeArt)
    ->ArgNames({"deck", "backs"})
    ->Args({0, 0})     // own art
    ->Args({1, 1})     // wide library deck, seven backs
    ->Args({28, 9})    // narrow library deck, ten backs
    ->Args({45, 0})    // third library, wide
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
