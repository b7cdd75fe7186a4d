#pragma once

#include "net/lan_game.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <map>

class QTcpServer;
class QTcpSocket;

namespace torlin::net {

// What a connection tells its owner. Every call comes on the thread that owns the sockets,
// never while the gate is shut.
struct LanHandlers {
    std::function<void(const LanEvent& event)> event;
    // Host: a player's connection closed (0: a connection that never joined).
    // Client: the host's connection closed.
    std::function<void(int player)> lost;
    // Client: the host could not be reached or the connection failed.
    std::function<void()> failed;
};

// Received messages wait while the gate is shut (a step is running on the table), so one step
// always ends before the next one starts.
using LanGate = std::function<bool()>;

// The host's sockets: listens on a port, moves each connection's bytes to the host's table and
// the table's texts to the connections.
class LanHost final : public QObject, public LanLinks {
public:
    explicit LanHost(std::string_view hostName);
    ~LanHost() override;

    // False when the port cannot be opened; `errorText` says why.
    bool listen(quint16 port);
    quint16 port() const;
    QString errorText() const;
    void setHandlers(LanHandlers handlers) { handlers_ = std::move(handlers); }
    void setGate(LanGate gate) { gate_ = std::move(gate); }

    HostTable& table() { return table_; }
    // Tells every client that the game is over for all: "abort".
    void abortGame();
    // Stops listening and closes every connection; nothing more is reported.
    void close();
    // Stops listening; the game's connections stay.
    void stopListening();

    void sendToClient(int index, std::string_view text) override;
    void sendToHost(std::string_view) override {}

private:
    void accept();
    void readAll();
    void dropConnection(int id);

    HostTable table_;
    QTcpServer* server_;
    std::map<int, QTcpSocket*> sockets_;
    int nextId_ = 0;
    LanHandlers handlers_;
    LanGate gate_;
    QTimer retry_;
};

// A client's socket: connects to the host, greets, and moves the host's bytes to the client's
// table.
class LanClient final : public QObject, public LanLinks {
public:
    explicit LanClient(std::string_view ownName);
    ~LanClient() override;

    void connectTo(const QString& address, quint16 port);
    void setHandlers(LanHandlers handlers) { handlers_ = std::move(handlers); }
    void setGate(LanGate gate) { gate_ = std::move(gate); }

    ClientTable& table() { return table_; }
    // Handles what waits in the table's stream and the socket (after the engine is set).
    void readPending() { readAll(); }
    bool connected() const;
    void close();

    void sendToClient(int, std::string_view) override {}
    void sendToHost(std::string_view text) override;

private:
    void readAll();

    ClientTable table_;
    QTcpSocket* socket_;
    LanHandlers handlers_;
    LanGate gate_;
    QTimer retry_;
    bool closing_ = false;
    bool hostGone_ = false;
};

}  // namespace torlin::net
