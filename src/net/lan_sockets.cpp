/*
 * Connects the host's and a client's game tables to Qt TCP sockets. On the host, each accepted
 * connection gets a rising integer id kept in sockets_; bytes from any socket go to the table
 * under that id, and the table's texts come back through sendToClient, which turns a player number
 * into an id. A client has one socket that greets the host once connected and hands every byte it
 * receives to its table. Before reading, both sides ask the gate, and while it says no, a
 * single-shot timer tries again after GateRetryMs. After close, the owner's handlers hear nothing
 * more from either side.
 */
#include "net/lan_sockets.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace torlin::net {

namespace {

// How soon messages held back by a running step are tried again.
constexpr int GateRetryMs = 5;

// Wraps the array's bytes without copying, so the view is valid only while that QByteArray lives;
// at its call site that is until the end of the full expression.
std::string_view view(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

void write(QTcpSocket* socket, std::string_view text) {
    socket->write(text.data(), static_cast<qint64>(text.size()));
    // Steps are few and small; each goes out at once rather than waiting for the event loop.
    socket->flush();
}

// LowDelayOption turns off Nagle batching, so a small step message is not held back waiting for
// more data.
void prepare(QTcpSocket* socket) { socket->setSocketOption(QAbstractSocket::LowDelayOption, 1); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Host

LanHost::LanHost(std::string_view hostName) : table_(*this, hostName), server_(new QTcpServer(this)) {
    // The host closes a refused peer's socket itself and does not pass that event on; every other
    // event goes to the owner's handler, if one is set.
    table_.setEventHandler([this](const LanEvent& event) {
        if (event.kind == LanEvent::Kind::RefusedPeer) {
            if (const auto refused = sockets_.find(event.connection); refused != sockets_.end()) {
                refused->second->disconnectFromHost();
            }
        } else if (handlers_.event) {
            handlers_.event(event);
        }
    });
    connect(server_, &QTcpServer::newConnection, this, &LanHost::accept);
    // Single-shot, and start() on a running QTimer restarts it, so retries while the gate stays
    // shut never pile up.
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, &LanHost::readAll);
}

LanHost::~LanHost() { close(); }

bool LanHost::listen(quint16 port) { return server_->listen(QHostAddress::AnyIPv4, port); }

quint16 LanHost::port() const { return server_->serverPort(); }

QString LanHost::errorText() const { return server_->errorString(); }

void LanHost::accept() {
    // One newConnection signal may stand for several waiting sockets, so all of them are taken.
    // Ids only grow, so an id is never reused after a drop.
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        const int id = nextId_++;
        prepare(socket);
        sockets_[id] = socket;
        connect(socket, &QTcpSocket::readyRead, this, &LanHost::readAll);
        // The lambda holds the id, not the socket, so a socket that close() has already removed is
        // found missing and ignored.
        connect(socket, &QTcpSocket::disconnected, this, [this, id] { dropConnection(id); });
    }
}

void LanHost::readAll() {
    // While the gate is shut nothing is read: the bytes wait in every socket's buffer, and the
    // whole pass runs again after GateRetryMs.
    if (gate_ && !gate_()) {
        retry_.start(GateRetryMs);
        return;
    }
    // Ids, not sockets: a handler may close connections while this runs.
    std::vector<int> ids;
    for (const auto& [id, socket] : sockets_) ids.push_back(id);
    for (const int id : ids) {
        const auto found = sockets_.find(id);
        // A handler may already have dropped this id, or the socket may have nothing waiting.
        if (found == sockets_.end() || found->second->bytesAvailable() == 0) continue;
        table_.receive(id, view(found->second->readAll()));
        // close() empties sockets_, so this ends the pass once a handler has shut the host.
        if (sockets_.empty()) return;  // a handler closed the table
    }
}

void LanHost::dropConnection(int id) {
    const auto found = sockets_.find(id);
    if (found == sockets_.end()) return;
    // deleteLater rather than delete, because this runs inside the socket's own disconnected
    // signal.
    found->second->deleteLater();
    sockets_.erase(found);
    // The table says which player held the connection; the header gives 0 for a connection that
    // never joined.
    const int player = table_.connectionClosed(id);
    if (handlers_.lost) handlers_.lost(player);
}

void LanHost::sendToClient(int index, std::string_view text) {
    // The host is player 1, so client index 0 is player 2. When that player has no live socket,
    // nothing is sent.
    const int id = table_.connectionOf(index + 2);
    if (const auto found = sockets_.find(id); found != sockets_.end()) write(found->second, text);
}

void LanHost::abortGame() {
    // Every open connection gets the text, including any that have not joined yet.
    for (const auto& [id, socket] : sockets_) write(socket, AbortMessage);
}

void LanHost::stopListening() { server_->close(); }

void LanHost::close() {
    retry_.stop();
    server_->close();
    // The member is emptied first; disconnecting each socket from this object keeps abort() from
    // reaching dropConnection and the lost handler.
    const std::map<int, QTcpSocket*> sockets = std::exchange(sockets_, {});
    for (const auto& [id, socket] : sockets) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

// ---------------------------------------------------------------------------------------------
// Client

LanClient::LanClient(std::string_view ownName) : table_(ownName), socket_(new QTcpSocket(this)) {
    prepare(socket_);
    table_.setEventHandler([this](const LanEvent& event) {
        if (!closing_ && handlers_.event) handlers_.event(event);
    });
    // The greeting goes out only after the connection is made; sendToHost also checks that the
    // socket is connected.
    connect(socket_, &QTcpSocket::connected, this, [this] { sendToHost(table_.greeting()); });
    connect(socket_, &QTcpSocket::readyRead, this, &LanClient::readAll);
    connect(socket_, &QTcpSocket::disconnected, this, [this] {
        if (closing_) return;
        // What the host sent before it went is still read and applied first.
        hostGone_ = true;
        readAll();
    });
    connect(socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        // A closed connection is reported as lost, not as a failure.
        if (closing_ || error == QAbstractSocket::RemoteHostClosedError) return;
        if (handlers_.failed) handlers_.failed();
    });
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, &LanClient::readAll);
}

LanClient::~LanClient() { close(); }

void LanClient::connectTo(const QString& address, quint16 port) {
    closing_ = false;
    hostGone_ = false;
    socket_->abort();
    socket_->connectToHost(address, port);
}

bool LanClient::connected() const { return socket_->state() == QAbstractSocket::ConnectedState; }

void LanClient::readAll() {
    if (closing_) return;
    if (gate_ && !gate_()) {
        retry_.start(GateRetryMs);
        return;
    }
    table_.receive(view(socket_->readAll()));
    // lost(1) names the host, player 1. closing_ is set before the handler runs, so it is reported
    // once, and later reads and errors are ignored.
    if (hostGone_ && !closing_) {
        closing_ = true;
        if (handlers_.lost) handlers_.lost(1);
    }
}

void LanClient::sendToHost(std::string_view text) {
    if (connected()) write(socket_, text);
}

void LanClient::close() {
    // Set before abort(), so the lambdas ignore the signals abort() raises.
    closing_ = true;
    retry_.stop();
    socket_->abort();
}

}  // namespace torlin::net
