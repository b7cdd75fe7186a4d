/*
 * Plays one card game over the LAN without a window, either as host or as a joining client. Each
 * machine runs a HeadlessTable: an engine whose own seat is played by the computer on a 1 ms
 * timer, whose steps go out through a LAN sender, and whose DealLog prints each scored deal as a
 * JSON line. host and join wire socket events to that table and start the game once the seats are
 * settled. They leave the Qt event loop with 0 when done or with 1 after printing an error.
 */
#include "sim/lan_play.h"

#include "engine/own_seat_autoplay.h"
#include "engine/seating.h"
#include "net/lan_sockets.h"
#include "sim/seeded_random.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <iostream>
#include <memory>

namespace torlin::sim {

namespace {

using engine::GameState;
using engine::Stage;

// How often the computer looks at its table, and how soon it tries an unreachable host again.
constexpr int InputMs = 1;
constexpr int ReconnectMs = 200;
// After its game the host waits this long for its clients to finish theirs.
constexpr int FarewellMs = 10000;

// For example, {10,-5,0,3} gives "[10, -5, 0, 3]".
std::string scoresJson(const std::array<int, 4>& values) {
    std::string text = "[";
    for (std::size_t index = 0; index < values.size(); ++index) {
        if (index > 0) text += ", ";
        text += std::to_string(values[index]);
    }
    return text + "]";
}

// Prints each deal once, when the table has scored it, by player number.
class DealLog {
public:
    // True once the game's results are printed.
    bool watch(const GameState& state) {
        if (finished_) return true;
        // Comparing DealNo with printed_ keeps repeated views of the same scored state from
        // printing again. At GameOver the scores are only stored, and GameResultShown prints them
        // with the results.
        if ((state.Phase.is(Stage::DealScored) || state.Phase.is(Stage::GameOver)) && state.DealNo != printed_) {
            printed_ = state.DealNo;
            scores_ = byPlayer(state);
            if (state.Phase.is(Stage::DealScored)) print("null");
        } else if (state.Phase.is(Stage::GameResultShown)) {
            print(scoresJson(byPlayer(state)));
            finished_ = true;
        }
        return finished_;
    }
    bool finished() const { return finished_; }

private:
    static std::array<int, 4> byPlayer(const GameState& state) {
        std::array<int, 4> values{};
        for (int player = 1; player <= 4; ++player) {
            // Scores are looked up through seatOfPlayer and the local player number, so every
            // machine lists them in player order rather than by its own seats.
            values[static_cast<std::size_t>(player - 1)] = state.Scores[engine::seatOfPlayer(player, state.LocalPlayerNo)];
        }
        return values;
    }
    void print(const std::string& results) {
        std::cout << "{\"deal\": " << printed_ << ", \"scores\": " << scoresJson(scores_)
                  << ", \"results\": " << results << "}" << std::endl;
    }

    int printed_ = 0;
    std::array<int, 4> scores_{};
    bool finished_ = false;
};

// One machine's table: the engine, its sender and the computer at the own seat.
class HeadlessTable {
public:
    HeadlessTable(net::LanLinks& links, std::uint64_t seed)
        : random_(seed), sender_(links, engine_.state()), engine_(view_, sender_, random_) {
        // Each timeout makes one move; start starts the timer and watch stops it once the log is
        // finished.
        QObject::connect(&input_, &QTimer::timeout, [this] { move(); });
    }

    engine::Engine& engine() { return engine_; }
    bool finished() const { return log_.finished(); }
    void watch() {
        // Once the log reports finished, every call stops the timer and calls onFinished if one is
        // set.
        if (log_.watch(engine_.state())) {
            input_.stop();
            if (onFinished) onFinished();
        }
    }
    void start(const engine::NewGame& game) {
        engine_.startNewGame(game);
        input_.start(InputMs);
    }

    std::function<void()> onFinished;

private:
    void move() {
        // Nothing happens while the engine is busy, so input never lands in the middle of a step.
        if (engine_.busy() || log_.finished()) return;
        // The computer's input for the own seat comes first; only when none is given and a tick is
        // running does the engine advance by one tick.
        if (!engine::giveOwnSeatInput(engine_, engine::computerInputForOwnSeat(engine_)) && engine_.tickRunning()) {
            engine_.tick();
        }
        watch();
    }

    engine::TableView view_;
    SeededRandom random_;
    net::LanStepSender sender_;
    engine::Engine engine_;
    DealLog log_;
    QTimer input_;
};

int fail(const std::string& message) {
    std::cerr << "torlin-sim: " << message << std::endl;
    return 1;
}

int host(const LanOptions& options, int initialScore, std::uint64_t seed) {
    net::LanHost sockets(options.name);
    HeadlessTable table(sockets, seed);
    if (!sockets.listen(options.port)) {
        return fail("cannot listen on port " + std::to_string(options.port) + ": " + sockets.errorText().toStdString());
    }
    int clientsLeft = options.players - 1;
    QTimer farewell;
    farewell.setSingleShot(true);
    QObject::connect(&farewell, &QTimer::timeout, [] { QCoreApplication::exit(0); });
    // With no client left the host exits at once; otherwise farewell exits with 0 after FarewellMs
    // unless the last client leaves first.
    table.onFinished = [&] {
        if (clientsLeft == 0) QCoreApplication::exit(0);
        farewell.start(FarewellMs);
    };
    // The gate is open only while the engine isn't busy, and each change the host table observes
    // runs watch.
    sockets.setGate([&] { return !table.engine().busy(); });
    sockets.table().setObserver([&] { table.watch(); });
    sockets.setHandlers({
        .event =
            [&](const net::LanEvent& event) {
                if (event.kind != net::LanEvent::Kind::PlayerJoined) return;
                net::HostTable& hostTable = sockets.table();
                // With options.players 4, the game starts at the PlayerJoined event where
                // joinedPlayers() returns 2; earlier joins only wait.
                if (hostTable.joinedPlayers() + 2 < options.players) return;
                hostTable.closeJoining();
                // Joining is closed before seating, and the host takes player number 1.
                net::seatPlayers(table.engine(), 1, hostTable.joinedPlayers(), hostTable.names());
                hostTable.setEngine(&table.engine());
                table.start({.initialScore = initialScore, .playerName = options.name});
            },
        .lost =
            [&](int player) {
                if (player == 0) return;
                // Once the game is over a player may go: each table sums up for itself.
                if (table.engine().state().GameOver || table.finished()) {
                    // After the end, a client leaving is expected; the host exits when the last
                    // one goes and its own table is finished.
                    if (--clientsLeft == 0 && table.finished()) QCoreApplication::exit(0);
                    return;
                }
                sockets.abortGame();
                // fail prints the message and returns 1, so exec returns 1.
                QCoreApplication::exit(fail("player " + std::to_string(player) + " left the game"));
            },
        .failed = {},
    });
    return QCoreApplication::exec();
}

int join(const LanOptions& options, std::uint64_t seed) {
    net::LanClient sockets(options.name);
    HeadlessTable table(sockets, seed);
    const QString address = QString::fromStdString(options.address);
    const std::string target = options.address + ":" + std::to_string(options.port);
    QElapsedTimer sinceStart;
    sinceStart.start();
    int exitCode = 0;
    // leave keeps the code, closes the sockets and ends the event loop.
    auto leave = [&](int code) {
        exitCode = code;
        sockets.close();
        QCoreApplication::exit(code);
    };
    table.onFinished = [&] { leave(0); };
    sockets.setGate([&] { return !table.engine().busy(); });
    sockets.table().setObserver([&] { table.watch(); });
    sockets.setHandlers({
        .event =
            [&](const net::LanEvent& event) {
                if (event.kind == net::LanEvent::Kind::Seated) {
                    const net::ClientTable& client = sockets.table();
                    net::seatPlayers(table.engine(), client.localPlayerNo(), client.joinedPlayers(), client.names());
                    sockets.table().setEngine(&table.engine());
                    // A client's NewGame carries only its name; the initial score belongs to the
                    // host's start.
                    table.start({.playerName = options.name});
                } else if (event.kind == net::LanEvent::Kind::Aborted) {
                    leave(fail("the game was interrupted by another player"));
                }
            },
        .lost =
            [&](int) {
                // Losing the host after the game is over is not an error.
                if (!table.engine().state().GameOver) leave(fail("lost the connection to the host " + target));
            },
        .failed =
            [&] {
                // A failure after seating ends the run. Before seating, the client retries every
                // ReconnectMs until connectTimeoutSeconds have passed since start: with 5 seconds,
                // that is at most about 25 tries.
                if (sockets.table().seated()) {
                    leave(fail("the connection to the host " + target + " failed"));
                } else if (sinceStart.elapsed() < options.connectTimeoutSeconds * 1000LL) {
                    QTimer::singleShot(ReconnectMs, [&] { sockets.connectTo(address, options.port); });
                } else {
                    leave(fail("no game at " + target));
                }
            },
    });
    sockets.connectTo(address, options.port);
    const int code = QCoreApplication::exec();
    // A nonzero code stored by leave wins over what exec returns.
    return exitCode != 0 ? exitCode : code;
}

}  // namespace

int playLanGame(const LanOptions& options, int initialScore, std::uint64_t seed) {
    // Only the host uses initialScore; the joining machine gets the seed alone.
    return options.host ? host(options, initialScore, seed) : join(options, seed);
}

}  // namespace torlin::sim
