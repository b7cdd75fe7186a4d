#pragma once

#include "server/pages.h"
#include "server/service_table.h"
#include "server/worker_pool.h"

#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerResponder>
#include <QObject>
#include <QTcpServer>
#include <array>
#include <map>
#include <memory>
#include <unordered_set>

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
// server buffers it: announced bodies over a limit, chunked bodies, idle connections, more
// connections than the limit, and a second request while the first one's answer is being
// worked out on another thread (the HTTP server would answer them out of order).
class GuardedTcpServer final : public QTcpServer {
public:
    static constexpr qint64 MaxAnnouncedBody = 64 * 1024;
    static constexpr int MaxConnections = 4000;

    explicit GuardedTcpServer(int idleTimeoutMs, QObject* parent = nullptr)
        : QTcpServer(parent), idleTimeoutMs_(idleTimeoutMs) {}

    // A worker works out the answer: the connection waits without a time limit.
    void setAnswerPending(QTcpSocket* socket, bool pending);
    // A file is being sent: the client must keep reading within the idle time.
    void setSending(QTcpSocket* socket, bool sending);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    int idleTimeoutMs_;
    int open_ = 0;
    std::unordered_set<QTcpSocket*> answerPending_;
    std::unordered_set<QTcpSocket*> sending_;
};

struct HttpLimits {
    // A connection is closed when it has not sent a whole request this long after it
    // connected or got its last answer.
    int idleTimeoutMs = 30000;
    // Threads that answer the requests deriving a password key; 0: one per processor core.
    int workerThreads = 0;
    // Such requests waiting for a thread; more are refused at once rather than answered late.
    std::size_t maxWaitingForWorkers = 64;
};

// The web service on one port: the four POST services on their routes and the GET pages.
// Requests that derive a password key (log-in, new account, the rated-game record) are
// answered on worker threads, each with its own store from `openStore`; everything else,
// and every reply, on the thread that owns the front.
class HttpFront final : public QObject {
public:
    HttpFront(Store& store, WorkerPool::OpenStore openStore, ServiceSettings services, PageSettings pages,
              ServicePaths paths, HttpLimits limits = {}, QObject* parent = nullptr);
    ~HttpFront() override;

    bool listen(const QHostAddress& address, quint16 port);
    quint16 port() const { return tcp_->serverPort(); }
    QString errorString() const { return tcp_->errorString(); }
    // Requests handed to the workers and not yet answered.
    std::size_t answersPending() const { return waiting_.size(); }

private:
    struct Reply;
    struct Waiting;

    // Safe on any thread: it reads nothing but its arguments.
    static Reply answerOn(Store* store, Service service, std::string_view body, const ServiceSettings& settings,
                          std::string remoteAddress);
    void post(Service service, const QHttpServerRequest& request, QHttpServerResponder&& responder);
    void answerFromWorker(Service service, std::string body, const QHttpServerRequest& request,
                          QHttpServerResponder&& responder);
    void finish(quint64 job, const Reply& reply);
    // A file sent from the disk, whole or the part its Range header asks for; returns the
    // status sent.
    int sendFile(const Page& page, const QByteArray& rangeHeader, QHttpServerResponder&& responder);

    Store& store_;
    const ServiceSettings services_;
    PageSettings pages_;
    QHttpServer http_;
    GuardedTcpServer* tcp_;
    std::map<quint64, std::unique_ptr<Waiting>> waiting_;
    quint64 lastJob_ = 0;
    // Last, so it is the first to go: its threads use the members above until they stop.
    std::unique_ptr<WorkerPool> workers_;
};

}  // namespace torlin::server
