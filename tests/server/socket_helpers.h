#pragma once

#include "net/game_message.h"
#include "server/game_table.h"
#include "server/store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <arpa/inet.h>
#include <functional>
#include <memory>
#include <string>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace torlin::server::testing {

// Runs the event loop until the condition holds or the time is up. The loop sleeps between
// events (the tick wakes it for conditions that change on other threads), so a waiting test
// leaves the processor to the server's worker threads.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 10000) {
    QElapsedTimer timer;
    timer.start();
    QTimer tick;
    tick.start(1);
    while (!condition()) {
        if (timer.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// A port nobody listens on right now.
inline quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// A base port B such that B + 1 .. B + count are free right now.
inline quint16 freePortRange(int count) {
    for (quint16 base = 30000; base < 60000; base = static_cast<quint16>(base + count + 7)) {
        bool allFree = true;
        for (int offset = 1; offset <= count && allFree; ++offset) {
            QTcpServer probe;
            allFree = probe.listen(QHostAddress::Any, static_cast<quint16>(base + offset));
        }
        if (allFree) return base;
    }
    return 0;
}

struct HttpReply {
    int status = 0;  // 0: no reply (connection closed or timed out)
    std::string body;
    QByteArray head;  // the status line and the headers
};

inline HttpReply parseHttpReply(const QByteArray& bytes) {
    HttpReply reply;
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (!bytes.startsWith("HTTP/1.1 ") || headEnd < 0) return reply;
    reply.status = bytes.mid(9, 3).toInt();
    reply.body = bytes.mid(headEnd + 4).toStdString();
    reply.head = bytes.left(headEnd);
    return reply;
}

// The headers and as many body bytes as they announce have arrived.
inline bool replyComplete(const QByteArray& received) {
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0) return false;
    const QByteArray head = received.left(headEnd).toLower();
    const qsizetype at = head.indexOf("content-length:");
    if (at < 0) return false;
    const qsizetype lineEnd = head.indexOf('\r', at);
    const int length = head.mid(at + 15, lineEnd < 0 ? -1 : lineEnd - at - 15).trimmed().toInt();
    return received.size() >= headEnd + 4 + length;
}

// `headers`: further header lines, each ending in CR LF.
inline QByteArray httpRequest(const QByteArray& method, const QByteArray& path, const std::string& body,
                              bool keepAlive = false, const QByteArray& headers = {}) {
    QByteArray request = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Agent: IodhhUysvTwks\r\n" + headers;
    if (!keepAlive) request += "Connection: close\r\n";
    if (method == "POST") {
        request += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                   QByteArray::number(static_cast<qsizetype>(body.size())) + "\r\n";
    }
    return request + "\r\n" + QByteArray::fromStdString(body);
}

// One request on its own connection, as the client's HTTP library sends it.
inline HttpReply http(quint16 port, const QByteArray& method, const QByteArray& path, const std::string& body = {},
                      const QByteArray& headers = {}) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    waitUntil([&] {
        return socket.state() != QAbstractSocket::ConnectingState && socket.state() != QAbstractSocket::HostLookupState;
    }, 5000);
    if (socket.state() != QAbstractSocket::ConnectedState) return {};
    socket.write(httpRequest(method, path, body, false, headers));
    QByteArray received;
    waitUntil([&] {
        received += socket.readAll();
        return socket.state() == QAbstractSocket::UnconnectedState || replyComplete(received);
    });
    received += socket.readAll();
    return parseHttpReply(received);
}

// A client whose program has stopped reading: a small receive buffer that nobody empties.
class StalledReader {
public:
    explicit StalledReader(quint16 port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        const int size = 2048;  // before connecting, so the window stays small
        ::setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~StalledReader() { ::close(socket_); }
    StalledReader(const StalledReader&) = delete;
    StalledReader& operator=(const StalledReader&) = delete;
    bool connected() const { return connected_; }
    bool send(const std::string& bytes) {
        return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

private:
    int socket_;
    bool connected_ = false;
};

// One player's connection: what it sends is framed as the client frames it.
class Player {
public:
    Player(quint16 port, int seat) : seat_(seat) {
        QObject::connect(&socket_, &QTcpSocket::readyRead, [this] { received_ += socket_.readAll(); });
        socket_.connectToHost(QHostAddress::LocalHost, port);
    }
    bool connected() { return waitUntil([this] { return socket_.state() == QAbstractSocket::ConnectedState; }); }
    void send(const std::string& text, char seatDigit = 0) {
        std::string record = text;
        record.resize(RecordLength, '#');
        record.back() = seatDigit ? seatDigit : static_cast<char>('0' + seat_);
        socket_.write(record.data(), static_cast<qint64>(record.size()));
    }
    // The next `length` bytes the server sent, once they have arrived; empty when they do not.
    std::string take(std::size_t length) {
        if (!waitUntil([&] { return static_cast<std::size_t>(received_.size()) >= length; }, 5000)) return {};
        const std::string bytes = received_.left(static_cast<qsizetype>(length)).toStdString();
        received_.remove(0, static_cast<qsizetype>(length));
        return bytes;
    }
    bool nothingMore(int waitMs = 200) {
        waitUntil([] { return false; }, waitMs);
        return received_.isEmpty();
    }
    bool closedByServer() { return waitUntil([this] { return socket_.state() == QAbstractSocket::UnconnectedState; }); }
    bool isOpen() const { return socket_.state() == QAbstractSocket::ConnectedState; }
    // Everything received and not yet taken.
    std::string takeAll() {
        const std::string bytes = received_.toStdString();
        received_.clear();
        return bytes;
    }
    void leave() { socket_.abort(); }

private:
    int seat_;
    QTcpSocket socket_;
    QByteArray received_;
};

using Players = std::vector<std::unique_ptr<Player>>;

// The lobby's four seats of `table` taken, four players connected and greeted, and the first
// deal read by each; the deal, or empty when any of that failed or the deals differ.
inline std::string startGame(Store& store, int table, quint16 port, Players& players) {
    for (int seat = 1; seat <= SeatsPerTable; ++seat) {
        const std::string nick = "Player" + std::to_string(seat);
        if (!store.takeSeat(table, seat, {nick, "Russia", "Moscow", "M", "127.0.0.1", 0, 0, 0})) return {};
    }
    players.clear();
    for (int seat = 1; seat <= SeatsPerTable; ++seat) {
        players.push_back(std::make_unique<Player>(port, seat));
        if (!players.back()->connected()) return {};
        players.back()->send("connect" + std::to_string(seat));
    }
    const std::string deal = players[0]->take(net::OnlineDealLength);
    for (int seat = 2; seat <= SeatsPerTable; ++seat) {
        if (players[static_cast<std::size_t>(seat - 1)]->take(net::OnlineDealLength) != deal) return {};
    }
    return deal;
}

}  // namespace torlin::server::testing
