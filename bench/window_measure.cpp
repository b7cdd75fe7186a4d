// Start-up time, memory and idle processor use of the game window as the program builds it.
// The program directory is a fresh copy of this one's data inside the build folder (the art
// libraries are found in its parent), so the real settings file is never touched.
// Run by hand: xvfb-run -a -s "-screen 0 1920x1080x24" build/torlin/torlin-measure-window --window-size 5
// Options: --window-size 1..5 (default 1), --idle-seconds N (default 10), --animation 0 or 1
// (default 1: the menu's animations and twinkling lights run while it idles).
// --record-deals 0|1 measures a self-played game in the small window instead: the frame times
// of the card flights with deal recording off or on, the recording's ticks on the window's
// thread and, with recording on, the encoding time and size of each deal's GIF.
// --empty-beat 1 runs a timer that does nothing at the menu's beat while the menu idles: with
// --animation 0 it shows what waking at that beat alone costs, before anything is drawn.
// --radio ADDRESS plays a stream (an http:// station or a file://) through the radio's stream
// player during that game, to compare the flights' frames with the radio playing and not.
#include "app/autopilot.h"
#include "app/main_window.h"
#include "presentation/menu_clock/menu_decorations.h"
#include "presentation/resources/own_resources.h"
#include "settings/settings_file.h"
#include "sound/audio_sink_output.h"
#include "sound/library_player.h"
#include "sound/stream_player.h"
#include "sound/synth_song_player.h"

#include <QApplication>
#include <QKeyEvent>
#include <QImageReader>
#include <QScreen>
#include <QTimer>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using torlin::app::MainWindow;

constexpr int SettleMs = 1000;
constexpr int GiveUpMs = 120000;

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Milliseconds from the process's start to now, in the kernel's clock ticks.
std::optional<double> msSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    if (!std::getline(stat, line)) return std::nullopt;
    // The command name may hold spaces; the fields after it are plain.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    // starttime is field 22; the fields from the state (field 3) on remain.
    for (int index = 3; index <= 22 && fields >> field; ++index) {
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    const double started = std::stod(field) / ticks;
    return (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - started) * 1000.0;
}

struct Memory {
    long rssKb = -1;
    long hwmKb = -1;
};

Memory readMemory() {
    Memory memory;
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    std::string unit;
    while (status >> key) {
        if (key == "VmRSS:" && status >> value >> unit) memory.rssKb = value;
        else if (key == "VmHWM:" && status >> value >> unit) memory.hwmKb = value;
        else status.ignore(1 << 12, '\n');
    }
    return memory;
}

std::string describe(const Memory& memory) {
    char text[128];
    std::snprintf(text, sizeof text, "VmRSS %ld kB (%.1f MiB), VmHWM %ld kB (%.1f MiB)", memory.rssKb,
                  static_cast<double>(memory.rssKb) / 1024.0, memory.hwmKb, static_cast<double>(memory.hwmKb) / 1024.0);
    return text;
}

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Options {
    int windowSize = 1;
    int idleSeconds = 10;
    bool animation = true;
    bool emptyBeat = false;
    std::optional<bool> recordDeals;
    QString radioAddress;
};

std::optional<int> number(const char* text) {
    try {
        return std::stoi(text);
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
}

std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        if (index + 1 == argc) return std::nullopt;
        if (argument == "--radio") {
            options.radioAddress = QString::fromLocal8Bit(argv[++index]);
            continue;
        }
        const std::optional<int> value = number(argv[++index]);
        if (!value) return std::nullopt;
        if (argument == "--window-size") {
            options.windowSize = *value;
        } else if (argument == "--idle-seconds") {
            options.idleSeconds = *value;
        } else if (argument == "--animation" && (*value == 0 || *value == 1)) {
            options.animation = *value == 1;
        } else if (argument == "--empty-beat" && (*value == 0 || *value == 1)) {
            options.emptyBeat = *value == 1;
        } else if (argument == "--record-deals" && (*value == 0 || *value == 1)) {
            options.recordDeals = *value == 1;
            options.windowSize = 1;
        } else {
            return std::nullopt;
        }
    }
    if (options.windowSize < 1 || options.windowSize > 5 || options.idleSeconds < 1) return std::nullopt;
    return options;
}

// A program directory beside the build's own: the club files copied, the settings written
// with the window size, animation and deal recording asked for.
fs::path prepareHome(const fs::path& programDir, const Options& options) {
    const fs::path home = programDir.parent_path() / ("measure-home-" + std::to_string(getpid()));
    fs::remove_all(home);
    fs::create_directory(home);
    for (const char* name : {"Torlin.clb", "Torlin.net"}) {
        fs::copy_file(programDir / name, home / name);
    }
    torlin::settings::Settings settings = torlin::settings::loadSettings(programDir);
    settings.windowSize = options.windowSize;
    settings.gifAnimationOn = options.animation;
    settings.saveGamesAsGif = options.recordDeals.value_or(false);
    if (!torlin::settings::saveSettings(settings, home)) throw std::runtime_error("cannot write the settings");
    return home;
}

// Notes the window's first paint of each screen; the time is taken once the paint pass has
// returned, so it covers the flush to the screen.
class PaintWatch : public QObject {
public:
    PaintWatch(MainWindow& window, Clock::time_point begin, const Options& options, QTimer& giveUp)
        : window_(window), begin_(begin), options_(options), giveUp_(giveUp) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        if (watched == &window_ && window_.shownScreen() == MainWindow::Screen::Start && !startPainted_) {
            startPainted_ = true;
            QTimer::singleShot(0, this, [this] { startScreenPainted(); });
        } else if (watched == window_.menuScreen() && !menuPainted_) {
            menuPainted_ = true;
            QTimer::singleShot(0, this, [this] { menuScreenPainted(); });
        }
        return false;
    }

    Clock::time_point applicationMade;
    Clock::time_point windowMade;
    Clock::time_point windowShown;

private:
    void startScreenPainted() {
        startDone_ = Clock::now();
        // Any key leaves the start-up screen.
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QCoreApplication::postEvent(&window_,
                                        new QKeyEvent(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
        }
        keySent_ = Clock::now();
    }

    void menuScreenPainted() {
        menuDone_ = Clock::now();
        atMenu_ = readMemory();
        giveUp_.stop();
        QTimer::singleShot(SettleMs, this, [this] {
            if (options_.emptyBeat) {
                emptyBeat_.setTimerType(Qt::PreciseTimer);
                emptyBeat_.start(torlin::presentation::MenuDecorations::BeatMs);
            }
            idleFrom_ = Clock::now();
            processorFrom_ = processorSeconds();
            QTimer::singleShot(options_.idleSeconds * 1000, Qt::PreciseTimer, this, [this] { idleOver(); });
        });
    }

    void idleOver() {
        const double wallSeconds = msBetween(idleFrom_, Clock::now()) / 1000.0;
        const double used = processorSeconds() - processorFrom_;
        const Memory afterIdle = readMemory();
        const QScreen* screen = window_.screen();
        std::printf("platform %s, screen %dx%d, window size setting %d, animation %s, client %dx%d, screen shown %s\n",
                    qPrintable(QGuiApplication::platformName()), screen ? screen->size().width() : 0,
                    screen ? screen->size().height() : 0, options_.windowSize, options_.animation ? "on" : "off",
                    window_.width(), window_.height(),
                    window_.shownScreen() == MainWindow::Screen::Menu ? "menu" : "other");
        const auto line = [](const char* label, double ms) { std::printf("%-48s %8.1f ms\n", label, ms); };
        line("before QApplication -> QApplication made:", msBetween(begin_, applicationMade));
        line("before QApplication -> window constructed:", msBetween(begin_, windowMade));
        line("before QApplication -> window shown:", msBetween(begin_, windowShown));
        line("before QApplication -> start screen painted:", msBetween(begin_, startDone_));
        line("key sent -> main menu painted:", msBetween(keySent_, menuDone_));
        line("before QApplication -> main menu painted:", msBetween(begin_, menuDone_));
        std::printf("memory, menu just painted: %s\n", describe(atMenu_).c_str());
        std::printf("memory, after idling:      %s\n", describe(afterIdle).c_str());
        std::printf("idle menu%s: %.3f s processor over %.2f s wall = %.2f %% of one core\n",
                    options_.emptyBeat ? " with an empty timer at its beat" : "", used, wallSeconds,
                    100.0 * used / wallSeconds);
        QCoreApplication::quit();
    }

    MainWindow& window_;
    Clock::time_point begin_;
    Options options_;
    QTimer& giveUp_;
    bool startPainted_ = false;
    bool menuPainted_ = false;
    Clock::time_point startDone_;
    Clock::time_point keySent_;
    Clock::time_point menuDone_;
    Clock::time_point idleFrom_;
    double processorFrom_ = 0;
    Memory atMenu_;
    QTimer emptyBeat_;
};

// Times how long the window's thread spends in each tick of the deal recording: the only
// timer that fires every 100 ms while a game is on the table.
class TimingApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        const auto* timer = qobject_cast<QTimer*>(receiver);
        if (event->type() != QEvent::Timer || timer == nullptr ||
            timer->interval() != torlin::engine::DealRecording::CaptureIntervalMs) {
            return QApplication::notify(receiver, event);
        }
        const Clock::time_point begin = Clock::now();
        const bool handled = QApplication::notify(receiver, event);
        recordingTicks.push_back(msBetween(begin, Clock::now()));
        return handled;
    }

    std::vector<double> recordingTicks;
};

// The time between the frames of each card flight: the flight's overlay covers the whole
// table and is hidden when the flight ends.
class FlightWatch : public QObject {
public:
    explicit FlightWatch(MainWindow& window) : window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        const QWidget* table = window_.tableScreen();
        if (widget == nullptr || widget->parentWidget() != table || widget->size() != table->size()) return false;
        if (event->type() == QEvent::Hide) {
            lastFrame_.reset();
        } else if (event->type() == QEvent::Paint) {
            const Clock::time_point now = Clock::now();
            if (lastFrame_) intervals.push_back(msBetween(*lastFrame_, now));
            lastFrame_ = now;
        }
        return false;
    }

    std::vector<double> intervals;

private:
    MainWindow& window_;
    std::optional<Clock::time_point> lastFrame_;
};

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

void printSpread(const char* label, const std::vector<double>& values) {
    double sum = 0;
    for (double value : values) sum += value;
    std::printf("%-28s %6zu, mean %6.2f ms, median %6.2f, p90 %6.2f, p99 %6.2f, max %6.2f ms\n", label, values.size(),
                values.empty() ? 0.0 : sum / static_cast<double>(values.size()), percentile(values, 0.5),
                percentile(values, 0.9), percentile(values, 0.99),
                values.empty() ? 0.0 : *std::max_element(values.begin(), values.end()));
}

// One self-played game in the small window at the settings' flight speed.
int measureRecordedGame(char** argv, const fs::path& home, bool recordDeals, const QString& radioAddress) {
    int qtArgc = 1;
    TimingApplication application(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Torlin"));
    torlin::sound::AudioSinkOutput output;
    torlin::sound::LibrarySoundPlayer sound(
        torlin::presentation::ResourceLibrary::fromMemory(torlin::presentation::ownResourceBytes()), home, output);
    torlin::sound::SynthSongPlayer song;
    MainWindow window(torlin::app::AppOptions{.programDir = home}, sound, song, torlin::app::Pacing{.instant = false});
    FlightWatch watch(window);
    application.installEventFilter(&watch);
    // Each deal's save, as the recorder reports it.
    std::vector<torlin::presentation::SavedRecording> saves;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const auto& saved = window.tableScreen()->dealRecorder().lastSaved();
        if (saved && (saves.empty() || saves.back().file != saved->file)) saves.push_back(*saved);
    });
    poll.start(20);
    const torlin::app::Autopilot autopilot(window, {}, false);
    torlin::sound::StreamPlayer radio;
    if (!radioAddress.isEmpty()) {
        radio.open(radioAddress);
        radio.setVolume(0.3);
        radio.play();
    }
    window.show();
    const Clock::time_point begin = Clock::now();
    const int result = QApplication::exec();
    if (!radioAddress.isEmpty()) {
        std::printf("radio %s: played to %.1f s of %.1f s\n", qPrintable(radioAddress), radio.position() / 1000.0,
                    radio.length() / 1000.0);
    }
    std::printf("platform %s, client %dx%d, deal recording %s, flight speed %d, game %.1f s\n",
                qPrintable(QGuiApplication::platformName()), window.width(), window.height(),
                recordDeals ? "on" : "off", window.settings().cardFlightSpeed, msBetween(begin, Clock::now()) / 1000.0);
    printSpread("flight frame intervals:", watch.intervals);
    printSpread("recording ticks (UI thread):", application.recordingTicks);
    for (const auto& saved : saves) {
        const QString file = QString::fromStdString(saved.file.string());
        std::printf("%s: %d frames (%d read back), %zu bytes, encoding %.1f ms on its thread, save %.1f ms\n",
                    saved.file.filename().c_str(), saved.frames, QImageReader(file).imageCount(), saved.bytes,
                    std::chrono::duration<double, std::milli>(saved.encodingTime).count(),
                    std::chrono::duration<double, std::milli>(saved.savingTime).count());
    }
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<double> sinceStart = msSinceProcessStart();
    const std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        std::cerr << "usage: torlin-measure-window [--window-size 1..5] [--idle-seconds N] [--animation 0|1]"
                     " [--empty-beat 0|1]"
                     " [--record-deals 0|1 [--radio ADDRESS]]\n";
        return 2;
    }
    // A display, when there is one, is where the window really paints.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const fs::path programDir = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path home = prepareHome(programDir, *options);
    if (options->recordDeals) {
        const int result = measureRecordedGame(argv, home, *options->recordDeals, options->radioAddress);
        fs::remove_all(home);
        return result;
    }
    if (sinceStart) std::printf("%-48s %8.0f ms (whole clock ticks)\n", "process start -> main():", *sinceStart);

    int qtArgc = 1;
    const Clock::time_point begin = Clock::now();
    QApplication application(qtArgc, argv);
    const Clock::time_point applicationMade = Clock::now();
    QApplication::setApplicationName(QStringLiteral("Torlin"));
    // A window stuck behind a message box must not hang the measurement.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [&] {
        std::cerr << "the main menu never showed\n";
        fs::remove_all(home);
        std::_Exit(1);
    });
    giveUp.start(GiveUpMs);

    int result = 0;
    {
        torlin::sound::AudioSinkOutput output;
        torlin::sound::LibrarySoundPlayer sound(
            torlin::presentation::ResourceLibrary::fromMemory(torlin::presentation::ownResourceBytes()), home, output);
        torlin::sound::SynthSongPlayer song;
        MainWindow window(torlin::app::AppOptions{.programDir = home}, sound, song, torlin::app::Pacing{.instant = false});
        const Clock::time_point windowMade = Clock::now();
        PaintWatch watch(window, begin, *options, giveUp);
        watch.applicationMade = applicationMade;
        watch.windowMade = windowMade;
        window.installEventFilter(&watch);
        window.menuScreen()->installEventFilter(&watch);
        window.show();
        watch.windowShown = Clock::now();
        result = QApplication::exec();
    }
    fs::remove_all(home);
    return result;
}
