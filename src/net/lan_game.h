#pragma once

#include "engine/engine.h"
#include "net/lan_message.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace torlin::net {

// The connections of one table: a host reaches the client of player p as index p − 2, a
// client reaches its host.
class LanLinks {
public:
    virtual ~LanLinks() = default;
    virtual void sendToClient(int index, std::string_view text) = 0;
    virtual void sendToHost(std::string_view text) = 0;
};

// From the host to every client that exists except the one the text came from
// (origin is the sender's player number; the host's own texts reach everybody).
void sendFromHost(LanLinks& links, int joinedPlayers, std::string_view text, int origin);

// Puts this table's steps and deals on the local network.
class LanStepSender : public engine::StepSender {
public:
    LanStepSender(LanLinks& links, const engine::GameState& state) : links_(links), state_(state) {}

    void sendStep(const engine::StepMessage& message) override;
    void sendDeal(const engine::Deck& deck, int initialScore) override;
    void requestNextDeal() override {}
    void sendResults(const std::array<int, 4>&) override {}

private:
    LanLinks& links_;
    const engine::GameState& state_;
};

// Runs a received step on the table with the send flag off. A step that does not fit the
// table's phase (a confused or hostile peer) is ignored; returns whether it ran.
bool applyStep(engine::Engine& engine, const engine::StepMessage& message);

// Whether the host's table takes this step from the client of `player`: only that player's own
// decision, exchange or card, when its seat is to act, and only a move its own table allows.
// The table's common steps and the computer seats are the host's.
bool acceptsClientStep(const engine::GameState& host, int player, const engine::StepMessage& message);

// Seats the people of a local-network table on an engine: who moves which seat and the names.
void seatPlayers(engine::Engine& engine, int localPlayer, int joinedPlayers, const PlayerNames& names);

// What a peer's messages ask of the window.
struct LanEvent {
    enum class Kind {
        PlayerJoined,   // host: `player` greeted and got its seat
        RefusedPeer,    // host: the connection may not join; close it
        Seated,         // client: `player` is this machine's number
        RosterChanged,  // client: `player` joined the table
        Chat,           // `player` wrote `text`
        Dealt,          // client: a deal arrived and started
        Aborted,        // client: the host ended the game
    };
    Kind kind;
    int player = 0;
    std::string text{};
    int connection = -1;  // RefusedPeer

    friend bool operator==(const LanEvent&, const LanEvent&) = default;
};
using LanEvents = std::vector<LanEvent>;
// Hears each event the moment its message is handled, before the next message of the same
// read: a seat granted in one message must be taken before the deal that follows it.
using LanEventHandler = std::function<void(const LanEvent&)>;

// The host's side of a table: the joins in greeting order, the names, and every client's
// messages, relayed by player number and applied to the host's engine. Connections are known
// by the socket layer's numbers.
class HostTable {
public:
    HostTable(LanLinks& links, std::string_view hostName);

    // The engine of the running game; steps arriving without one are dropped.
    void setEngine(engine::Engine* engine) { engine_ = engine; }
    // The game has begun: greetings are no longer answered.
    void closeJoining() { joining_ = false; }
    void setEventHandler(LanEventHandler handler) { eventHandler_ = std::move(handler); }
    // Called after every message a connection brought, to watch the table between steps.
    void setObserver(std::function<void()> observer) { observer_ = std::move(observer); }

    // The events are also returned, in order.
    LanEvents receive(int connection, std::string_view bytes);
    // The player that connection held; 0 for a connection that never joined.
    int connectionClosed(int connection);
    // "s1" + text to every client; returns the line to show.
    std::string sendChat(std::string_view text);

    // Other people at the table minus one: −1 while nobody has joined.
    int joinedPlayers() const { return clients_ - 1; }
    const PlayerNames& names() const { return names_; }
    // The connection of a player 2..4, −1 when that player has not joined.
    int connectionOf(int player) const { return connectionOfPlayer_[static_cast<std::size_t>(player - 2)]; }

private:
    struct Connection {
        MessageStream stream;
        int player = 0;
    };

    void handle(Connection& from, int connectionId, const std::string& message);
    void greet(Connection& from, const std::string& name);
    void report(const LanEvent& event);

    LanLinks& links_;
    engine::Engine* engine_ = nullptr;
    LanEventHandler eventHandler_;
    std::function<void()> observer_;
    LanEvents events_;
    bool joining_ = true;
    int clients_ = 0;
    PlayerNames names_;
    std::array<int, 3> connectionOfPlayer_{-1, -1, -1};
    std::map<int, Connection> connections_;
};

// A client's side of a table: its greeting, its seat and the host's messages.
class ClientTable {
public:
    explicit ClientTable(std::string_view ownName) : ownName_(ownName) {}

    // Messages after the seat grant wait in the stream until the engine is set; `receive`
    // with no bytes then handles them.
    void setEngine(engine::Engine* engine) {
        engine_ = engine;
        if (engine != nullptr) awaitingEngine_ = false;
    }
    void setEventHandler(LanEventHandler handler) { eventHandler_ = std::move(handler); }
    // Called after every message from the host, to watch the table between steps.
    void setObserver(std::function<void()> observer) { observer_ = std::move(observer); }
    std::string greeting() const { return encodeGreeting(ownName_); }
    // The events are also returned, in order. Nothing after "abort" is handled.
    LanEvents receive(std::string_view bytes);
    // "s" + the own player number + text, for the host.
    std::string chatMessage(std::string_view text) const { return encodeChat(localPlayerNo_, text); }

    bool seated() const { return seated_; }
    int localPlayerNo() const { return localPlayerNo_; }
    int joinedPlayers() const { return joinedPlayers_; }
    const PlayerNames& names() const { return names_; }

private:
    void handle(const std::string& message);
    void report(const LanEvent& event);

    std::string ownName_;
    engine::Engine* engine_ = nullptr;
    LanEventHandler eventHandler_;
    std::function<void()> observer_;
    LanEvents events_;
    bool aborted_ = false;
    bool awaitingEngine_ = false;
    MessageStream stream_;
    bool seated_ = false;
    int localPlayerNo_ = 2;
    int joinedPlayers_ = 0;
    PlayerNames names_;
};

}  // namespace torlin::net
