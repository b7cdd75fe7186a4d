#include "server/http_front.h"

#include "server/reply_writer.h"
#include "server/server_log.h"

#include <QElapsedTimer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

namespace torlin::server {

namespace {

const QByteArray ReplyType = "text/plain; charset=windows-1251";

QString methodName(const QHttpServerRequest& request) {
    return request.method() == QHttpServerRequest::Method::Post ? QStringLiteral("POST") : QStringLiteral("GET");
}

void logRequest(const QHttpServerRequest& request, QStringView what, int status, const QElapsedTimer& timer) {
    logLine(QStringLiteral("%1 %2 %3 %4 %5us %6")
                .arg(methodName(request), request.url().path(), what)
                .arg(status)
                .arg(timer.nsecsElapsed() / 1000)
                .arg(request.remoteAddress().toString()));
}

// The headers of the bytes that have arrived: is the announced body one we refuse?
bool announcesRefusedBody(const QByteArray& head) {
    const QByteArray lower = head.toLower();
    if (lower.contains("transfer-encoding:")) return true;
    const qsizetype at = lower.indexOf("\ncontent-length:");
    if (at < 0) return false;
    const qsizetype end = lower.indexOf('\n', at + 1);
    bool ok = false;
    const qint64 length = lower.mid(at + 16, end < 0 ? -1 : end - at - 16).trimmed().toLongLong(&ok);
    return !ok || length > GuardedTcpServer::MaxAnnouncedBody;
}

}  // namespace

bool isValidServicePath(const QString& path) {
    static const QRegularExpression allowed(QStringLiteral("^/[A-Za-z0-9_/-]{1,64}$"));
    return allowed.match(path).hasMatch();
}

void GuardedTcpServer::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    if (open_ >= MaxConnections) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    ++open_;
    connect(socket, &QObject::destroyed, this, [this] { --open_; });
    auto* idle = new QTimer(socket);
    idle->setSingleShot(true);
    idle->setInterval(IdleTimeoutMs);
    connect(idle, &QTimer::timeout, socket, &QTcpSocket::abort);
    idle->start();
    // Connected before the HTTP server's own handler, so it sees the bytes first.
    connect(socket, &QTcpSocket::readyRead, socket, [socket, idle] {
        idle->start();
        if (announcesRefusedBody(socket->peek(qMin<qint64>(socket->bytesAvailable(), 8192)))) socket->abort();
    });
    addPendingConnection(socket);
}

HttpFront::HttpFront(Store& store, ServiceSettings services, PageSettings pages, ServicePaths paths, QObject* parent)
    : QObject(parent),
      store_(store),
      services_(std::move(services)),
      pages_(std::move(pages)),
      tcp_(new GuardedTcpServer(this)) {
    const std::array<std::pair<QString, Service>, 4> routes{{{paths.account, Service::Account},
                                                             {paths.topTen, Service::TopTen},
                                                             {paths.statistics, Service::Statistics},
                                                             {paths.tournament, Service::Tournament}}};
    for (const auto& [path, service] : routes) {
        const Service which = service;
        http_.route(path, QHttpServerRequest::Method::Post,
                    [this, which](const QHttpServerRequest& request) { return post(which, request); });
    }
    http_.setMissingHandler([this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        QElapsedTimer timer;
        timer.start();
        if (request.method() != QHttpServerRequest::Method::Get) {
            responder.write(QHttpServerResponder::StatusCode::NotFound);
            logRequest(request, u"-", 404, timer);
            return;
        }
        const Page page = answerGet(request.url().path(), request.remoteAddress().toString(), pages_);
        if (page.status == 200) {
            responder.write(page.body, page.mimeType);
        } else {
            responder.write(QHttpServerResponder::StatusCode::NotFound);
        }
        logRequest(request, u"page", page.status, timer);
    });
}

bool HttpFront::listen(const QHostAddress& address, quint16 port) {
    // Many clients connecting in the same moment wait in the queue instead of being refused.
    tcp_->setListenBacklogSize(1024);
    if (!tcp_->listen(address, port)) return false;
    http_.bind(tcp_);
    return true;
}

QHttpServerResponse HttpFront::post(Service service, const QHttpServerRequest& request) {
    QElapsedTimer timer;
    timer.start();
    const QByteArray body = request.body();
    ServiceContext context{store_, services_, request.remoteAddress().toString().toStdString()};
    try {
        const Answer answer =
            answerRequest(service, std::string_view(body.constData(), static_cast<std::size_t>(body.size())), context);
        logRequest(request, QString::fromLatin1(answer.request.data(), static_cast<qsizetype>(answer.request.size())), 200,
                   timer);
        return QHttpServerResponse(ReplyType, QByteArray::fromStdString(answer.text));
    } catch (const StoreError& error) {
        logRequest(request, QStringLiteral("store error: %1").arg(QString::fromStdString(error.what())), 503, timer);
        return QHttpServerResponse(ReplyType, QByteArray(RefusedReply.data(), RefusedReply.size()),
                                   QHttpServerResponse::StatusCode::ServiceUnavailable);
    }
}

}  // namespace torlin::server
