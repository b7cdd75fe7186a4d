#pragma once

#include "server/pages.h"
#include "server/service_table.h"

#include <QHostAddress>
#include <QHttpServer>
#include <QObject>
#include <QTcpServer>
#include <array>

namespace torlin::server {

struct ServicePaths {
    QString account = QStringLiteral("/account");
    QString topTen = QStringLiteral("/topten");
    QString statistics = QStringLiteral("/statistics");
    QString tournament = QStringLiteral("/tournament");
};

// A path may only use these characters, so it is one route and nothing more.
bool isValidServicePath(const QString& path);

// Accepts HTTP connections and refuses what no client of ours sends before the HTTP
// server buffers it: announced bodies over a limit, chunked bodies, idle connections and
// more connections than the limit.
class GuardedTcpServer final : public QTcpServer {
public:
    static constexpr qint64 MaxAnnouncedBody = 64 * 1024;
    static constexpr int IdleTimeoutMs = 30000;
    static constexpr int MaxConnections = 4000;

    using QTcpServer::QTcpServer;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    int open_ = 0;
};

// The web service on one port: the four POST services on their routes and the GET pages.
class HttpFront final : public QObject {
public:
    HttpFront(Store& store, ServiceSettings services, PageSettings pages, ServicePaths paths,
              QObject* parent = nullptr);

    bool listen(const QHostAddress& address, quint16 port);
    quint16 port() const { return tcp_->serverPort(); }
    QString errorString() const { return tcp_->errorString(); }

private:
    QHttpServerResponse post(Service service, const QHttpServerRequest& request);

    Store& store_;
    ServiceSettings services_;
    PageSettings pages_;
    QHttpServer http_;
    GuardedTcpServer* tcp_;
};

}  // namespace torlin::server
