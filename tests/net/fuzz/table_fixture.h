#pragma once

#include "engine/engine.h"
#include "engine/own_seat_autoplay.h"
#include "engine/seating.h"
#include "engine/table_driver.h"
#include "fuzz_support.h"
#include "net/lan_game.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace torlin::fuzz {

// xorshift64: the same setup byte always deals the same cards.
class Random final : public engine::RandomSource {
public:
    explicit Random(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 0x2545F4914F6CDD1DULL) {}
    int uniform(int low, int high) override {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return low + static_cast<int>(state_ % static_cast<std::uint64_t>(high - low + 1));
    }

private:
    std::uint64_t state_;
};

// What a table sent, write by write, by destination.
struct Outbox final : net::LanLinks {
    void sendToClient(int index, std::string_view text) override {
        toClient.at(static_cast<std::size_t>(index)).emplace_back(text);
    }
    void sendToHost(std::string_view text) override { toHost.emplace_back(text); }
    void clear() {
        for (auto& writes : toClient) writes.clear();
        toHost.clear();
    }

    std::array<std::vector<std::string>, 3> toClient;
    std::vector<std::string> toHost;
};

// One machine: an engine whose view draws nothing and whose steps land in `sent`. The engine
// only keeps a reference to the sender, so the sender may be built after it.
struct Machine {
    explicit Machine(std::uint64_t seed) : random(seed) {}
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    Outbox sent;
    engine::TableView view;
    Random random;
    engine::Engine engine{view, sender, random};
    net::LanStepSender sender{sent, engine.state()};
};

// The person at the own seat does what the computer would in their place; else the tick runs.
inline void moveOwnSeat(engine::Engine& engine) {
    if (!engine::giveOwnSeatInput(engine, engine::computerInputForOwnSeat(engine))) engine::pressOrTick(engine);
}

struct HostMachine : Machine {
    explicit HostMachine(std::uint64_t seed) : Machine(seed) {}
    net::HostTable table{sent, "Host"};
};

// A client that, seated, starts a game and waits for the deal: at once, inside the event as
// torlin-sim does, or after the read that seated it (`attachLater`) as the window does.
struct ClientMachine : Machine {
    ClientMachine(std::uint64_t seed, std::string playerName, bool attachAfterTheRead = false)
        : Machine(seed), name(std::move(playerName)), attachLater(attachAfterTheRead) {
        table.setEventHandler([this](const net::LanEvent& event) {
            heard.push_back(event);
            if (event.kind != net::LanEvent::Kind::Seated) return;
            if (attachLater) {
                attachPending = true;
            } else {
                attach();
            }
        });
    }

    void attach() {
        attachPending = false;
        net::seatPlayers(engine, table.localPlayerNo(), table.joinedPlayers(), table.names());
        table.setEngine(&engine);
        engine.startNewGame({.playerSlot = 1, .initialScore = 20, .playerName = name});
    }

    std::string name;
    bool attachLater;
    bool attachPending = false;
    net::ClientTable table{name};
    net::LanEvents heard;
};

inline constexpr std::array<const char*, 3> JoinerNames{"Bea", "Cyrus", "Dee"};

// A host and its first `joiners` clients, greeted in turn on connections 1, 2, 3, with every
// byte between them delivered one write per read.
struct Network {
    Network(std::uint64_t seed, int joiners) : host(seed) {
        for (int index = 0; index < joiners; ++index) {
            clients.push_back(std::make_unique<ClientMachine>(seed + static_cast<std::uint64_t>(index) + 1,
                                                              JoinerNames[static_cast<std::size_t>(index)]));
            host.table.receive(index + 1, clients.back()->table.greeting());
            deliverToClients();
        }
    }

    // What the window does when the host presses start.
    void startGame(int initialScore) {
        host.table.closeJoining();
        net::seatPlayers(host.engine, 1, host.table.joinedPlayers(), host.table.names());
        host.table.setEngine(&host.engine);
        host.engine.startNewGame({.playerSlot = 1, .initialScore = initialScore, .playerName = "Host"});
        deliverToClients();
    }

    void deliverToClient(std::size_t index) {
        for (const std::string& text : std::exchange(host.sent.toClient[index], {})) clients[index]->table.receive(text);
    }
    void deliverToClients() {
        for (std::size_t index = 0; index < clients.size(); ++index) deliverToClient(index);
    }
    void deliverToHost(std::size_t index) {
        for (const std::string& text : std::exchange(clients[index]->sent.toHost, {})) {
            host.table.receive(static_cast<int>(index) + 1, text);
        }
    }

    HostMachine host;
    std::vector<std::unique_ptr<ClientMachine>> clients;
};

// What holds on any table, whatever it received: every seat's count is its hand's, and no
// card is in two hands or twice on the table.
inline void checkTable(const engine::GameState& state) {
    std::array<bool, engine::CardCount + 1> seen{};
    const auto place = [&seen](engine::CardCode card) {
        if (card == engine::EmptyCard) return;
        const int number = engine::cardNumber(card);
        check(number != 0, "every card held is one of the 36");
        check(!seen[static_cast<std::size_t>(number)], "no card is held twice");
        seen[static_cast<std::size_t>(number)] = true;
    };
    for (int seat = 1; seat <= engine::SeatCount; ++seat) {
        check(state.handCount[seat] == state.hands[seat].cardCount(), "a seat's card count is its hand's");
        for (int slot = 1; slot <= engine::HandSize; ++slot) place(state.hands[seat].cards[slot]);
    }
    for (int position = 1; position <= engine::SeatCount; ++position) place(state.trick.cards[position]);
}

inline void checkNames(const net::PlayerNames& names) {
    for (const std::string& name : names) check(name.size() == 4, "a name is four characters");
}

// Two tables that got every step of one game agree on it, seat for seat. Only the local
// `sumUpGame` (the game result shown) and the hands of seats sitting the deal out (thrown
// away the moment a table reaches them) are each table's own.
inline void checkAgreement(const engine::GameState& host, const engine::GameState& client) {
    using engine::Stage;
    if (host.Phase.is(Stage::GameResultShown) || client.Phase.is(Stage::GameResultShown)) return;
    const int clientPlayer = client.LocalPlayerNo;
    check(host.Phase.stage() == client.Phase.stage(), "both tables are in the same step");
    check(engine::playerAtSeat(host.Phase.seat(), 1) == engine::playerAtSeat(client.Phase.seat(), clientPlayer),
          "the same player is to act on both tables");
    check(host.DealNo == client.DealNo && host.StepCount == client.StepCount && host.TrickNo == client.TrickNo &&
              host.TrickPos == client.TrickPos && host.Trump == client.Trump && host.NextStock == client.NextStock,
          "both tables count the deal alike");
    for (int position = 1; position <= engine::SeatCount; ++position) {
        check(host.trick.cards[position] == client.trick.cards[position], "both tables show the same trick");
    }
    for (int player = 1; player <= engine::SeatCount; ++player) {
        const int hostSeat = engine::seatOfPlayer(player, 1);
        const int clientSeat = engine::seatOfPlayer(player, clientPlayer);
        check(host.Plays[hostSeat] == client.Plays[clientSeat], "both tables know who plays");
        check(host.Scores[hostSeat] == client.Scores[clientSeat], "both tables keep the same scores");
        check(host.TricksWon[hostSeat] == client.TricksWon[clientSeat], "both tables count the same tricks");
        if (!host.Plays[hostSeat]) continue;
        check(host.handCount[hostSeat] == client.handCount[clientSeat], "a playing seat holds as many cards on both");
        for (int slot = 1; slot <= engine::HandSize; ++slot) {
            check(host.hands[hostSeat].cards[slot] == client.hands[clientSeat].cards[slot],
                  "a playing seat holds the same cards in the same slots on both");
        }
    }
}

// The host's side under fuzzing. The setup byte picks the deal and one of three tables: one
// joined client and a started game; two joined clients and a started game, the second a real
// table that must keep agreeing with the host; or a table still open for greetings. The
// fuzzer's bytes arrive on one connection at a time; it never speaks for the real client.
struct HostSession {
    enum Action : unsigned { HostMoves, MirrorMoves, NextConnection, CloseConnection, StartGame };
    enum Kind { OneJoined, TwoJoined, Open };

    explicit HostSession(std::uint8_t setup)
        : kind(static_cast<Kind>(setup % 3)), initialScore(5 + setup / 3 % 16),
          network(setup, kind == OneJoined ? 1 : kind == TwoJoined ? 2 : 0) {
        network.host.table.setEventHandler([this](const net::LanEvent& event) {
            heard.push_back(event);
            // The socket layer closes a refused connection; closing it at once is the harder case.
            if (event.kind == net::LanEvent::Kind::RefusedPeer) network.host.table.connectionClosed(event.connection);
        });
        if (kind != Open) {
            network.startGame(initialScore);
            started = true;
        }
    }

    ClientMachine* mirror() { return kind == TwoJoined ? network.clients[1].get() : nullptr; }

    void receive(std::string_view bytes) {
        heard.clear();
        const net::LanEvents events = network.host.table.receive(connection(), bytes);
        check(events == heard, "the events returned are the events heard, in order");
        settle();
    }

    void act(unsigned action, unsigned count) {
        for (unsigned time = 0; time < count; ++time) {
            switch (action) {
                case HostMoves: moveOwnSeat(network.host.engine); break;
                case MirrorMoves:
                    if (mirror() != nullptr) moveOwnSeat(mirror()->engine);
                    break;
                case NextConnection: connectionIndex = (connectionIndex + 1) % connections().size(); break;
                case CloseConnection: network.host.table.connectionClosed(connection()); break;
                case StartGame:
                    if (!started && network.host.table.joinedPlayers() >= 0) {
                        network.startGame(initialScore);
                        started = true;
                    }
                    break;
                default: break;
            }
            settle();
        }
    }

    // The real client hears the host at once and the host hears it back, until both are quiet.
    void settle() {
        ClientMachine* const real = mirror();
        if (real == nullptr) return;
        while (!network.host.sent.toClient[1].empty() || !real->sent.toHost.empty()) {
            network.deliverToClient(1);
            network.deliverToHost(1);
        }
    }

    void checkInvariants() {
        const net::HostTable& table = network.host.table;
        checkTable(network.host.engine.state());
        check(table.joinedPlayers() >= -1 && table.joinedPlayers() <= 2, "at most three clients join");
        checkNames(table.names());
        if (ClientMachine* const real = mirror()) {
            checkTable(real->engine.state());
            checkAgreement(network.host.engine.state(), real->engine.state());
        }
    }

    int connection() const { return connections()[connectionIndex]; }
    std::vector<int> connections() const {
        if (kind == Open) return {1, 2, 3, 4, 9};
        return {1, 9};  // the first client's and a stranger's, never the real client's
    }

    Kind kind;
    int initialScore;
    Network network;
    net::LanEvents heard;
    std::size_t connectionIndex = 0;
    bool started = false;
};

// The client's side under fuzzing. The setup byte picks the deal and the client: seated as
// player 2, 3 or 4 with the host's first deal taken, or one that has only greeted and starts
// its table at once or after the read that seated it.
struct ClientSession {
    enum Action : unsigned { OwnMoves };

    explicit ClientSession(std::uint8_t setup) : player(2 + setup % 4), network(setup, player <= 4 ? player - 1 : 0) {
        if (player <= 4) {
            network.startGame(5 + setup / 4 % 16);
            client = network.clients[static_cast<std::size_t>(player - 2)].get();
        } else {
            lone = std::make_unique<ClientMachine>(setup, "Bea", setup / 4 % 2 == 1);
            client = lone.get();
        }
    }

    void receive(std::string_view bytes) {
        read(bytes);
        // What came after the grant waited for the table; an empty read hands it over.
        if (client->attachPending) {
            client->attach();
            read({});
        }
    }

    void read(std::string_view bytes) {
        client->heard.clear();
        const net::LanEvents events = client->table.receive(bytes);
        check(events == client->heard, "the events returned are the events heard, in order");
    }

    void act(unsigned action, unsigned count) {
        if (action != OwnMoves) return;
        for (unsigned time = 0; time < count; ++time) moveOwnSeat(client->engine);
    }

    void checkInvariants() const {
        const net::ClientTable& table = client->table;
        checkTable(client->engine.state());
        if (!table.seated()) return;
        checkNames(table.names());
        check(table.localPlayerNo() >= 2 && table.localPlayerNo() <= 4, "a client is player 2, 3 or 4");
        check(table.joinedPlayers() >= table.localPlayerNo() - 2 && table.joinedPlayers() <= 2,
              "a client counts itself and at most the four players");
    }

    int player;  // 5: not seated
    Network network;
    std::unique_ptr<ClientMachine> lone;
    ClientMachine* client = nullptr;
};

}  // namespace torlin::fuzz
