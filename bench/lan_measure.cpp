// Run by hand: build/torlin/torlin-measure-lan [games]
// A host and three clients on loopback sockets in one process, the computer at every seat.
// Measures, for every step, the time from the moment its maker sends it to the moment each
// other table has applied it, and prints the median and the 99th percentile.
#include "engine/own_seat_autoplay.h"
#include "net/lan_sockets.h"
#include "sim/seeded_random.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace torlin;
using Clock = std::chrono::steady_clock;

// The number of seats; the host starts the game when the player with this number joins.
constexpr int People = 4;

// When each step of the table (counted in the order every table makes them) was sent.
std::map<long, Clock::time_point> sentAt;
// Latencies in microseconds, gathered over every game of the run and sorted only at the end.
std::vector<double> latenciesUs;

// Counts the table's steps as its phase moves, and notes when received ones land.
struct Table {
    // The sender writes through the timing links, so each message it sends passes through their
    // note first.
    explicit Table(net::LanLinks& links, std::uint64_t seed)
        : random(seed), sender(links, engine.state()), engine(view, sender, random) {}

    // received tells a step applied from another table apart from one this table made itself; both
    // advance the count, but only received ones are timed.
    void noteStep(bool received) {
        const int code = engine.state().Phase.code();
        // A call that finds the phase unchanged counts nothing, so calling this after every input
        // or tick is harmless.
        if (code == lastPhase) return;
        lastPhase = code;
        ++steps;
        if (!received) return;
        // The count just raised is this step's number: with steps at 4, a new phase makes it 5 and
        // looks up the send time of step 5; a step with no send time is skipped.
        if (const auto sent = sentAt.find(steps); sent != sentAt.end()) {
            latenciesUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - sent->second).count());
        }
    }

    engine::TableView view;
    sim::SeededRandom random;
    net::LanStepSender sender;
    engine::Engine engine;
    long steps = 0;
    int lastPhase = -1;
};

// Notes the send time of every step before it goes out.
class TimedLinks final : public net::LanLinks {
public:
    // The table is reached through a reference to a pointer, as the table is built only after its
    // links and the pointer is filled in then.
    TimedLinks(net::LanLinks& inner, Table*& table) : inner_(inner), table_(table) {}
    void sendToClient(int index, std::string_view text) override {
        note(text);
        inner_.sendToClient(index, text);
    }
    void sendToHost(std::string_view text) override {
        note(text);
        inner_.sendToHost(text);
    }

private:
    void note(std::string_view text) {
        // The step about to go out is the one after the count so far; try_emplace keeps the first
        // send time, so a step sent to three clients keeps its earliest time.
        if (text.front() == 'h' || text.front() == 'b') sentAt.try_emplace(table_->steps + 1, Clock::now());
    }
    net::LanLinks& inner_;
    Table*& table_;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // A missing or non-numeric count makes atoi give 0, which is raised to one game.
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    int finishedGames = 0;
    for (int game = 1; game <= games; ++game) {
        // Each game builds fresh tables whose step counts start again from zero, so send times
        // left from the last game would match the wrong steps.
        sentAt.clear();
        net::LanHost host("Host");
        Table* hostTablePtr = nullptr;
        TimedLinks hostLinks(host, hostTablePtr);
        Table hostTable(hostLinks, static_cast<std::uint64_t>(game));
        // Set only now, because the table needed its links before it could be built.
        hostTablePtr = &hostTable;
        if (!host.listen(0)) return 1;
        std::vector<std::unique_ptr<net::LanClient>> clients;
        // Each pointer lives in its own allocation, so the reference a TimedLinks holds stays
        // valid while the vector grows.
        std::vector<std::unique_ptr<Table*>> clientPtrs;
        std::vector<std::unique_ptr<TimedLinks>> clientLinks;
        std::vector<std::unique_ptr<Table>> clientTables;
        std::vector<Table*> tables{&hostTable};
        for (int player = 2; player <= People; ++player) {
            clients.push_back(std::make_unique<net::LanClient>("P" + std::to_string(player)));
            clientPtrs.push_back(std::make_unique<Table*>(nullptr));
            clientLinks.push_back(std::make_unique<TimedLinks>(*clients.back(), *clientPtrs.back()));
            clientTables.push_back(std::make_unique<Table>(*clientLinks.back(), 100U + static_cast<std::uint64_t>(player)));
            *clientPtrs.back() = clientTables.back().get();
            tables.push_back(clientTables.back().get());
        }
        const auto busy = [&] {
            return std::any_of(tables.begin(), tables.end(), [](Table* table) { return table->engine.busy(); });
        };
        // Incoming traffic passes the gate only while no engine on any table is busy.
        host.setGate([&] { return !busy(); });
        host.table().setObserver([&] { hostTable.noteStep(true); });
        host.setHandlers({.event =
                              [&](const net::LanEvent& event) {
                                  // Only the join of the last player closes joining, seats
                                  // everyone and starts the host's game.
                                  if (event.kind != net::LanEvent::Kind::PlayerJoined || event.player != People) return;
                                  host.table().closeJoining();
                                  net::seatPlayers(hostTable.engine, 1, host.table().joinedPlayers(), host.table().names());
                                  host.table().setEngine(&hostTable.engine);
                                  hostTable.engine.startNewGame({.initialScore = 20});
                                  // The game's start counts as the host's own step, so it is not
                                  // timed.
                                  hostTable.noteStep(false);
                              },
                          .lost = {},
                          .failed = {}});
        // Clients join one after the other, so that player numbers follow the list.
        std::function<void(std::size_t)> joinFrom = [&](std::size_t index) {
            if (index >= clients.size()) return;
            net::LanClient& client = *clients[index];
            Table& table = *clientTables[index];
            client.setGate([&] { return !busy(); });
            client.table().setObserver([&table] { table.noteStep(true); });
            client.setHandlers({.event =
                                    [&, index](const net::LanEvent& event) {
                                        // Once this client is seated its game starts, and only
                                        // then does the next client connect.
                                        if (event.kind != net::LanEvent::Kind::Seated) return;
                                        const net::ClientTable& seat = client.table();
                                        net::seatPlayers(table.engine, seat.localPlayerNo(), seat.joinedPlayers(), seat.names());
                                        client.table().setEngine(&table.engine);
                                        table.engine.startNewGame({});
                                        table.noteStep(false);
                                        joinFrom(index + 1);
                                    },
                                .lost = {},
                                .failed = {}});
            client.connectTo(QStringLiteral("127.0.0.1"), host.port());
        };
        joinFrom(0);
        QTimer input;
        QObject::connect(&input, &QTimer::timeout, [&] {
            // No table gets input or a tick while any engine is busy.
            if (busy()) return;
            bool allDone = true;
            for (Table* table : tables) {
                if (table->engine.state().Phase.is(engine::Stage::GameResultShown)) continue;
                allDone = false;
                // The computer plays the own seat; only when it gives no input is the engine
                // ticked, and then only if its clock runs.
                if (!engine::giveOwnSeatInput(table->engine, engine::computerInputForOwnSeat(table->engine)) &&
                    table->engine.tickRunning()) {
                    table->engine.tick();
                }
                table->noteStep(false);
            }
            // The game counts as finished only once every table shows its result and the host's
            // engine still reports the game running.
            if (allDone && hostTable.engine.state().GameRunning) {
                ++finishedGames;
                QCoreApplication::quit();
            }
        });
        input.start(1);
        QCoreApplication::exec();
    }
    std::sort(latenciesUs.begin(), latenciesUs.end());
    // With no step timed there is nothing to print, and the run fails.
    if (latenciesUs.empty()) return 1;
    // The index is share times (n - 1), truncated: with 201 latencies the median is element 100
    // and the 99th percentile element 198.
    const auto at = [](double share) { return latenciesUs[static_cast<std::size_t>(share * static_cast<double>(latenciesUs.size() - 1))]; };
    std::cout << "games " << finishedGames << ", steps applied elsewhere " << latenciesUs.size() << ", median "
              << at(0.5) << " us, 99th percentile " << at(0.99) << " us, max " << latenciesUs.back() << " us\n";
    return 0;
}
