// The cost of one card-flight frame at the fastest game speed, in the small and the large
// window: the real card pictures fly over the table drawn by the table painter, and every frame
// is painted into a shown widget through the window's own flight surface.
// Run by hand: build/torlin/torlin-bench-flight (offscreen unless a display is set), or
// xvfb-run -a -s "-screen 0 1920x1080x24" build/torlin/torlin-bench-flight
#include "missing_library_notifier.h"
#include "presentation/catalogue/catalogue.h"
#include "presentation/flights/card_flight.h"
#include "presentation/flights/paths.h"
#include "presentation/flights/sprite_picture.h"
#include "presentation/layout/table.h"
#include "presentation/resources/own_resources.h"
#include "presentation/table/painter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <chrono>
#include <map>
#include <memory>

namespace {

using namespace torlin;
using presentation::PixelPoint;

constexpr int FastestSpeed = 6;
const engine::CardCode PlayedCard{engine::rank::Queen, engine::suit::Hearts};
const std::array<engine::CardCode, 4> TrickCards{{{engine::rank::Six, engine::suit::Clubs},
                                                  {engine::rank::Ten, engine::suit::Clubs},
                                                  {engine::rank::Ace, engine::suit::Clubs},
                                                  {engine::rank::Jack, engine::suit::Spades}}};

long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// At the fastest speed the flights ask for no pause; any pause would show up in the count.
class NoWaitPacer : public presentation::FlightPacer {
public:
    void pause(int) override { ++pauses; }
    long pauses = 0;
};

// The window's surface, counting the frames it puts on screen.
class CountingSurface : public presentation::FlightSurface {
public:
    explicit CountingSurface(QWidget* target) : shown_(target) {}
    // Timed apart: it comes once per flight, not once per frame. Its page faults are counted
    // too, as a flight's fresh client-sized buffers cost more than the grab's own drawing.
    QImage grabClientArea() override {
        const long faultsBefore = minorFaults();
        const auto start = std::chrono::steady_clock::now();
        QImage grabbed = shown_.grabClientArea();
        grabbing += std::chrono::steady_clock::now() - start;
        grabFaults += minorFaults() - faultsBefore;
        return grabbed;
    }
    void present(const QImage& picture, const QRect& dirty) override {
        ++frames;
        shown_.present(picture, dirty);
    }
    void endFlight() override { shown_.endFlight(); }

    long frames = 0;
    std::chrono::steady_clock::duration grabbing{};
    long grabFaults = 0;

private:
    presentation::WidgetFlightSurface shown_;
};

// Stands in for the game window on the table screen: it shows the painter's canvas.
class TableWidget : public QWidget {
public:
    explicit TableWidget(const QImage& canvas) : canvas_(canvas) {
        setFixedSize(canvas.size());
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.drawImage(event->rect().topLeft(), canvas_, event->rect());
    }

private:
    const QImage& canvas_;
};

// One window size with its art loaded, its table drawn and the widget on screen.
struct Table {
    explicit Table(presentation::WindowSizeMode mode)
        : own(presentation::ResourceLibrary::fromMemory(presentation::ownResourceBytes())),
          catalogue(settings, presentation::ownResourceBytes(), QCoreApplication::applicationDirPath().toStdString(),
                    notifier),
          painter(catalogue, own) {
        catalogue.setWindow(presentation::windowSizeFor(mode, 0, 0));
        catalogue.loadFaces();
        catalogue.loadBackground(false);
        const presentation::TableLayout layout =
            presentation::LayoutTable(catalogue.window(), catalogue.cardHeight(), catalogue.narrowShift(), false);
        painter.layOut(layout, settings.fontScales, QString::fromStdString(settings.fontNames[0]),
                       QString::fromStdString(settings.fontNames[1]));
        painter.drawDeck(TrickCards[0], TrickCards[0].suit, 21);
        widget = std::make_unique<TableWidget>(painter.canvas());
        widget->move(0, 0);
    }

    // Shows the widget and lets it paint; false when the platform never exposed it.
    bool show() {
        widget->show();
        QElapsedTimer waited;
        waited.start();
        while (!widget->windowHandle()->isExposed() && waited.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        QCoreApplication::processEvents();
        return widget->windowHandle()->isExposed();
    }

    settings::Settings settings;
    bench::FailingNotifier notifier;
    presentation::ResourceLibrary own;
    presentation::Catalogue catalogue;
    presentation::TablePainter painter;
    std::unique_ptr<TableWidget> widget;
};

Table& tableFor(presentation::WindowSizeMode mode) {
    static std::map<presentation::WindowSizeMode, std::unique_ptr<Table>> tables;
    // One window on screen at a time, as in the game.
    for (auto& [other, shown] : tables) {
        if (other != mode && shown) shown->widget->hide();
    }
    auto& table = tables[mode];
    if (!table) table = std::make_unique<Table>(mode);
    return *table;
}

enum class Flight { Draw, Play, Trick };

// Argument: the window size setting. Time is wall time: on a display the X server's share of
// the painting is not on the process's processor clock.
void flightFrame(benchmark::State& state, Flight flight) {
    const auto mode = static_cast<presentation::WindowSizeMode>(state.range(0));
    Table& table = tableFor(mode);
    if (table.notifier.missing) {
        state.SkipWithError("a library is missing; build the pack targets first");
        return;
    }
    if (!table.show()) {
        state.SkipWithError("the window was never exposed");
        return;
    }
    const presentation::TableLayout& layout = table.painter.layout();
    const int cardWidth = table.catalogue.cardWidth();
    CountingSurface surface(table.widget.get());
    NoWaitPacer pacer;
    presentation::CardFlights flights(surface, pacer);
    flights.setSpeed(FastestSpeed);

    // The cards exactly as the window's view builds them.
    const QImage back = presentation::spritePicture(table.catalogue, presentation::FlyingBack);
    const QImage played = presentation::spritePicture(table.catalogue, PlayedCard);
    const presentation::FlightPath draw = presentation::stockDrawFlight(layout, 1, cardWidth);
    const std::vector<int> fan = table.painter.handPositions(5);
    const presentation::FlightPath play = presentation::playFlight(layout, 4, fan[2], cardWidth);
    std::vector<presentation::FlyingCard> trick;
    const PixelPoint exit = presentation::trickExit(layout, table.catalogue.window(), 2, cardWidth,
                                                    table.catalogue.cardHeight());
    for (int seat = 1; seat <= 4; ++seat) {
        trick.push_back({presentation::spritePicture(table.catalogue, TrickCards[static_cast<std::size_t>(seat - 1)]),
                         presentation::trickPlace(layout, seat), exit});
    }

    std::chrono::steady_clock::duration flying{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        switch (flight) {
            case Flight::Draw: flights.FlyCard(draw.from, draw.to, back, true); break;
            case Flight::Play: flights.FlyCard(play.from, play.to, played, false); break;
            case Flight::Trick: flights.FlyCards(table.painter.canvas(), trick); break;
        }
        flying += std::chrono::steady_clock::now() - start;
        // The window repaints itself once the overlay goes; that belongs to no frame.
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    const auto flightsFlown = static_cast<double>(state.iterations());
    const double frames = static_cast<double>(surface.frames);
    state.counters["frames"] = frames / flightsFlown;
    const auto micro = [](std::chrono::steady_clock::duration time) {
        return std::chrono::duration<double, std::micro>(time).count();
    };
    // frame_us: the flight's wall time without its grab, per frame.
    state.counters["frame_us"] = micro(flying - surface.grabbing) / frames;
    state.counters["grab_us"] = micro(surface.grabbing) / flightsFlown;
    state.counters["grab_faults"] = static_cast<double>(surface.grabFaults) / flightsFlown;
    state.counters["pauses"] = static_cast<double>(pacer.pauses);
    state.counters["client_w"] = table.catalogue.window().clientWidth;
    state.counters["client_h"] = table.catalogue.window().clientHeight;
    state.counters["card_w"] = cardWidth;
    state.counters["card_h"] = table.catalogue.cardHeight();
}
// A back from the stock to the left seat's hand, erased there.
BENCHMARK_CAPTURE(flightFrame, draw, Flight::Draw)
    ->ArgName("window")
    ->Arg(1)
    ->Arg(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// The own middle card to its table place.
BENCHMARK_CAPTURE(flightFrame, play, Flight::Play)
    ->ArgName("window")
    ->Arg(1)
    ->Arg(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// Four cards of a trick off the top edge together.
BENCHMARK_CAPTURE(flightFrame, trick, Flight::Trick)
    ->ArgName("window")
    ->Arg(1)
    ->Arg(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Every single-card flight starts by grabbing the window.
void grabClientArea(benchmark::State& state) {
    Table& table = tableFor(static_cast<presentation::WindowSizeMode>(state.range(0)));
    if (!table.show()) {
        state.SkipWithError("the window was never exposed");
        return;
    }
    CountingSurface surface(table.widget.get());
    for (auto _ : state) {
        benchmark::DoNotOptimize(surface.grabClientArea());
    }
    state.counters["grab_faults"] = static_cast<double>(surface.grabFaults) / static_cast<double>(state.iterations());
}
BENCHMARK(grabClientArea)->ArgName("window")->Arg(1)->Arg(5)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // A display, when there is one, is where the window really paints.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::AddCustomContext("qt_platform", QGuiApplication::platformName().toStdString());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
