/*
 * Wraps either a LanHost or a LanClient, depending on which factory made the session, and turns
 * their events into the window's Handlers. Every handler goes through call(), which does nothing
 * once close() has set closed_. The socket handlers capture the session's raw pointer and are
 * stored in the sockets the session owns. attach reads the seating to place players on the engine,
 * then joins the table, the engine and a step sender.
 */
#include "app/lan_session.h"

#include <QTimer>

namespace torlin::app {

// Private, so a session only comes from host() or join().
LanSession::LanSession(Handlers handlers) : handlers_(std::move(handlers)) {}

// close() runs first, so nothing the sockets do while being torn down reaches a handler.
LanSession::~LanSession() {
    close();
    // The sockets may be inside one of their own signals: they go when the event loop can.
    if (host_) host_.release()->deleteLater();
    if (client_) client_.release()->deleteLater();
}

// The session is built before listening. When listen fails it is destroyed on return and nullptr
// comes back, and no socket handlers are installed.
std::unique_ptr<LanSession> LanSession::host(const std::string& playerName, quint16 port, Handlers handlers) {
    std::unique_ptr<LanSession> session(new LanSession(std::move(handlers)));
    session->host_ = std::make_unique<net::LanHost>(playerName);
    if (!session->host_->listen(port)) return nullptr;
    LanSession* self = session.get();
    // The host leaves failed empty.
    session->host_->setHandlers({
        .event = [self](const net::LanEvent& event) { self->onEvent(event); },
        .lost =
            [self](int player) {
                // A connection that never joined leaves nothing behind.
                if (player != 0) self->call(self->handlers_.interrupted);
            },
        .failed = {},
    });
    return session;
}

std::unique_ptr<LanSession> LanSession::join(const std::string& playerName, const QString& address, quint16 port,
                                             Handlers handlers) {
    std::unique_ptr<LanSession> session(new LanSession(std::move(handlers)));
    session->client_ = std::make_unique<net::LanClient>(playerName);
    LanSession* self = session.get();
    session->client_->setHandlers({
        .event = [self](const net::LanEvent& event) { self->onEvent(event); },
        .lost =
            [self](int) {
                // For a seated client a lost connection interrupts the table. Before a seat is
                // given, it means the host cannot be reached.
                self->call(self->client_->table().seated() ? self->handlers_.interrupted : self->handlers_.unreachable);
            },
        .failed =
            [self] {
                // The socket is closed first; the choice is the same as for a lost connection.
                self->client_->close();
                self->call(self->client_->table().seated() ? self->handlers_.interrupted : self->handlers_.unreachable);
            },
    });
    // Only starts the connection; the outcome arrives later through the handlers installed above.
    session->client_->connectTo(address, port);
    return session;
}

// Maps socket events to the window's handlers. RosterChanged, Dealt and RefusedPeer are not passed
// on here.
void LanSession::onEvent(const net::LanEvent& event) {
    switch (event.kind) {
        case net::LanEvent::Kind::PlayerJoined: call(handlers_.joined, event.player); break;
        case net::LanEvent::Kind::Seated: call(handlers_.seated); break;
        case net::LanEvent::Kind::Chat: call(handlers_.chat, event.player, event.text); break;
        // The client connection is closed before the window hears of it.
        case net::LanEvent::Kind::Aborted:
            client_->close();
            call(handlers_.interrupted);
            break;
        case net::LanEvent::Kind::RosterChanged:
        case net::LanEvent::Kind::Dealt:
        case net::LanEvent::Kind::RefusedPeer: break;
    }
}

// The host is always local player 1; a client takes its number from the seat its table was given.
LanSeating LanSession::seating() const {
    if (host_) return {1, host_->table().joinedPlayers(), host_->table().names()};
    const net::ClientTable& table = client_->table();
    return {table.localPlayerNo(), table.joinedPlayers(), table.names()};
}

// The gate goes to whichever socket this session has.
void LanSession::setGate(net::LanGate gate) {
    if (host_) host_->setGate(gate);
    if (client_) client_->setGate(gate);
}

// The players are seated on the engine from the current seating before the sockets get the engine,
// so received steps find the seats already set.
engine::StepSender& LanSession::attach(engine::Engine& engine) {
    engine_ = &engine;
    const LanSeating seats = seating();
    net::seatPlayers(engine, seats.localPlayer, seats.joinedPlayers, seats.names);
    if (host_) {
        // On the host, joining closes before the game takes the engine.
        host_->table().closeJoining();
        host_->table().setEngine(&engine);
        sender_ = std::make_unique<net::LanStepSender>(*host_, engine.state());
    } else {
        client_->table().setEngine(&engine);
        sender_ = std::make_unique<net::LanStepSender>(*client_, engine.state());
        // The deal may have come in the read that seated this machine.
        QTimer::singleShot(0, client_.get(), [client = client_.get()] { client->readPending(); });
    }
    return *sender_;
}

// The host's table sends the line itself; a client asks its table to build the message and sends
// it to the host.
void LanSession::sendChat(const std::string& text) {
    if (host_) {
        host_->table().sendChat(text);
    } else {
        client_->sendToHost(client_->table().chatMessage(text));
    }
}

void LanSession::close() {
    // Set first, so handlers that closing the sockets might trigger are dropped by call().
    closed_ = true;
    if (host_) {
        // The engine is detached before each socket closes, so no step received during closing is
        // applied.
        host_->table().setEngine(nullptr);
        host_->close();
    }
    if (client_) {
        client_->table().setEngine(nullptr);
        client_->close();
    }
}

// Does nothing on a client.
void LanSession::abortGame() {
    if (host_) host_->abortGame();
}

}  // namespace torlin::app
