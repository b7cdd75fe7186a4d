#pragma once

#include "net/lan_sockets.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace torlin::app {

// Who sits at a local-network table, as the handshake seated them.
struct LanSeating {
    int localPlayer = 1;
    int joinedPlayers = 0;
    net::PlayerNames names;
};

// This machine's side of one local-network table: the host's or the client's sockets and the
// sender of the table's steps. The window learns what happens through `Handlers`; every call
// comes between two steps of the table, never during one.
class LanSession final : public QObject {
public:
    struct Handlers {
        std::function<void(int player)> joined;         // host: a player took a seat
        std::function<void()> seated;                    // client: the host gave this machine a seat
        std::function<void(int author, const std::string& text)> chat;
        std::function<void()> interrupted;               // a player or the host left, or "abort"
        std::function<void()> unreachable;               // client: no host answers
    };

    // Listens on the port; nothing when it cannot be opened.
    static std::unique_ptr<LanSession> host(const std::string& playerName, quint16 port, Handlers handlers);
    // Starts connecting to the host.
    static std::unique_ptr<LanSession> join(const std::string& playerName, const QString& address, quint16 port,
                                            Handlers handlers);
    ~LanSession();

    // The handlers of the next stage: the waiting window's, then the game's.
    void setHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

    bool isHost() const { return host_ != nullptr; }
    LanSeating seating() const;
    // Received messages wait while this says no (a step is running).
    void setGate(net::LanGate gate);
    // The game starts on `engine`: its steps go out through the returned sender, received ones
    // come in. The host takes no more joiners.
    engine::StepSender& attach(engine::Engine& engine);
    // Sends a line of the table's chat.
    void sendChat(const std::string& text);
    // "abort" to every client (host only).
    void abortGame();
    // Closes the connections and goes silent: no handler is called any more, no step applied.
    // Safe inside a handler; a session closed there is deleted later, not at once.
    void close();

private:
    explicit LanSession(Handlers handlers);
    void onEvent(const net::LanEvent& event);
    template <typename Handler, typename... Arguments>
    void call(const Handler& handler, Arguments&&... arguments) const {
        if (!closed_ && handler) handler(std::forward<Arguments>(arguments)...);
    }

    Handlers handlers_;
    std::unique_ptr<net::LanHost> host_;
    std::unique_ptr<net::LanClient> client_;
    std::unique_ptr<net::LanStepSender> sender_;
    engine::Engine* engine_ = nullptr;
    bool closed_ = false;
};

}  // namespace torlin::app
