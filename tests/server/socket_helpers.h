#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <string>

namespace torlin::server::testing {

// Runs the event loop until the condition holds or the time is up.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 10000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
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
};

inline HttpReply parseHttpReply(const QByteArray& bytes) {
    HttpReply reply;
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (!bytes.startsWith("HTTP/1.1 ") || headEnd < 0) return reply;
    reply.status = bytes.mid(9, 3).toInt();
    reply.body = bytes.mid(headEnd + 4).toStdString();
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

inline QByteArray httpRequest(const QByteArray& method, const QByteArray& path, const std::string& body) {
    QByteArray request = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Agent: IodhhUysvTwks\r\n"
                         "Connection: close\r\n";
    if (method == "POST") {
        request += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                   QByteArray::number(static_cast<qsizetype>(body.size())) + "\r\n";
    }
    return request + "\r\n" + QByteArray::fromStdString(body);
}

// One request on its own connection, as the client's HTTP library sends it.
inline HttpReply http(quint16 port, const QByteArray& method, const QByteArray& path, const std::string& body = {}) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    waitUntil([&] {
        return socket.state() != QAbstractSocket::ConnectingState && socket.state() != QAbstractSocket::HostLookupState;
    }, 5000);
    if (socket.state() != QAbstractSocket::ConnectedState) return {};
    socket.write(httpRequest(method, path, body));
    QByteArray received;
    waitUntil([&] {
        received += socket.readAll();
        return socket.state() == QAbstractSocket::UnconnectedState || replyComplete(received);
    });
    received += socket.readAll();
    return parseHttpReply(received);
}

}  // namespace torlin::server::testing
