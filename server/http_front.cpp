/*
 * Serves the HTTP side of the server: POST routes for four services, and GET pages from
 * answerGet(). It runs over a GuardedTcpServer, which limits how many connections are open and
 * times out idle ones. The guard also aborts a connection that sends more bytes while its answer
 * is pending or a file is streaming, or that announces a refused body. Service requests that cost
 * a password key go to a WorkerPool, whose result is queued back to finish(); all other requests
 * are answered at once through answerOn(). Files stream through a FileSender as the socket drains,
 * and byteRangeOf() chooses between a whole, partial or refused answer.
 */
#include "server/http_front.h"

#include "server/byte_range.h"

#include "server/reply_writer.h"
#include "server/server_log.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <functional>

namespace torlin::server {

namespace {

// Service replies are sent as text in this single-byte charset.
const QByteArray ReplyType = "text/plain; charset=windows-1251";

QString methodName(const QHttpServerRequest& request) {
    return request.method() == QHttpServerRequest::Method::Post ? QStringLiteral("POST") : QStringLiteral("GET");
}

// "POST /account 127.0.0.1": what the log says of a request besides its outcome.
QString describe(const QHttpServerRequest& request) {
    return methodName(request) + QLatin1Char(' ') + request.url().path() + QLatin1Char(' ') +
           request.remoteAddress().toString();
}

void logRequest(const QString& request, QStringView what, int status, const QElapsedTimer& timer) {
    logLine(QStringLiteral("%1 %2 %3 %4us").arg(request, what).arg(status).arg(timer.nsecsElapsed() / 1000));
}

// The headers of the bytes that have arrived: is the announced body one we refuse?
bool announcesRefusedBody(const QByteArray& head) {
    // The whole head is lowered, so header names match whatever case the client used.
    const QByteArray lower = head.toLower();
    // Any transfer-encoding is refused, so only content-length ever sizes a body.
    if (lower.contains("transfer-encoding:")) return true;
    // The leading newline anchors the name at the start of a line. The name plus newline is 16
    // characters long, so the value runs from there to the next newline or to the end of what has
    // arrived.
    const qsizetype at = lower.indexOf("\ncontent-length:");
    if (at < 0) return false;
    const qsizetype end = lower.indexOf('\n', at + 1);
    bool ok = false;
    const qint64 length = lower.mid(at + 16, end < 0 ? -1 : end - at - 16).trimmed().toLongLong(&ok);
    // A length that cannot be read is refused too; for example, "12abc" fails toLongLong().
    return !ok || length > GuardedTcpServer::MaxAnnouncedBody;
}

std::string_view viewOf(const QByteArray& bytes) {
    // The view borrows the array's bytes and is valid only while that QByteArray lives unchanged.
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

// A service answer: its status, its body bytes, and the text the log shows.
struct HttpFront::Reply {
    QHttpServerResponder::StatusCode status = QHttpServerResponder::StatusCode::Ok;
    QByteArray body;
    QString what;  // the request's name, or why it failed
};

// A request handed to a worker. It keeps the responder until finish(), and a guarded socket
// pointer that becomes null if the socket is destroyed meanwhile.
struct HttpFront::Waiting {
    QPointer<QTcpSocket> socket;
    QHttpServerResponder responder;
    QString request;
    QElapsedTimer timer;
};

bool isValidServicePath(const QString& path) {
    // Accepts a slash followed by 1 to 64 letters, digits, '_', '/' or '-'; for example, "/top_10"
    // passes, while "/" and "/a b" do not.
    static const QRegularExpression allowed(QStringLiteral("^/[A-Za-z0-9_/-]{1,64}$"));
    return allowed.match(path).hasMatch();
}

void GuardedTcpServer::setAnswerPending(QTcpSocket* socket, bool pending) {
    // These sets hold sockets that may not send another request yet; destroying a socket also
    // removes it from both.
    if (pending) answerPending_.insert(socket);
    else answerPending_.erase(socket);
}

void GuardedTcpServer::setSending(QTcpSocket* socket, bool sending) {
    if (sending) sending_.insert(socket);
    else sending_.erase(socket);
}

void GuardedTcpServer::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // Over the limit, the connection is aborted before the HTTP server ever sees it.
    if (open_ >= MaxConnections) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    ++open_;
    // The counter and both sets are tidied when the socket object is destroyed, however it was
    // closed.
    connect(socket, &QObject::destroyed, this, [this, socket] {
        --open_;
        answerPending_.erase(socket);
        sending_.erase(socket);
    });
    auto* idle = new QTimer(socket);
    idle->setSingleShot(true);
    idle->setInterval(idleTimeoutMs_);
    // Arriving bytes do not restart it: a client that sends its request a byte at a time
    // must still finish it in time. A request whose answer is being worked out waits.
    connect(idle, &QTimer::timeout, socket, [this, socket, idle] {
        // While a worker is still answering, the timer is rearmed instead of aborting the
        // connection.
        if (answerPending_.contains(socket)) idle->start();
        else socket->abort();
    });
    idle->start();
    // Connected before the HTTP server's own handler, so it sees the bytes first.
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
        if (answerPending_.contains(socket) || sending_.contains(socket) ||
            announcesRefusedBody(socket->peek(qMin<qint64>(socket->bytesAvailable(), 8192)))) {
            socket->abort();
        }
    });
    // The idle time of a kept-alive connection counts from its last answer.
    connect(socket, &QTcpSocket::bytesWritten, idle, [idle] { idle->start(); });
    // Queues the socket in QTcpServer, where the bound HTTP server picks it up.
    addPendingConnection(socket);
}

namespace {

// Sends a file to one client a piece at a time, as its socket drains, so that the bytes
// waiting in the process for any one client stay below two pieces.
class FileSender final : public QObject {
public:
    static constexpr qint64 PieceBytes = 64 * 1024;

    // Sends `length` bytes of the file from where it stands.
    FileSender(QTcpSocket* socket, std::unique_ptr<QFile> file, qint64 length, std::function<void()> finished)
        : QObject(socket), socket_(socket), file_(std::move(file)), left_(length), finished_(std::move(finished)) {
        // Each drained write calls sendMore() again; the first call is made by whoever creates the
        // sender.
        connect(socket, &QTcpSocket::bytesWritten, this, &FileSender::sendMore);
    }

    void sendMore() {
        // New pieces are read only while less than one piece is queued, so the queue stays under
        // two pieces. For example, with 60 KiB queued, one more 64 KiB piece is added and the loop
        // stops.
        while (socket_->bytesToWrite() < PieceBytes && left_ > 0) {
            const QByteArray piece = file_->read(std::min(PieceBytes, left_));
            if (piece.isEmpty()) {  // the file went away: the promised length cannot be kept
                socket_->abort();
                return;
            }
            socket_->write(piece);
            left_ -= piece.size();
        }
        // finished_ runs once the last byte has been queued, not once it has reached the client.
        // The sender then deletes itself; it is also a child of the socket.
        if (left_ == 0) {
            finished_();
            deleteLater();
        }
    }

private:
    QTcpSocket* socket_;
    std::unique_ptr<QFile> file_;
    qint64 left_;
    std::function<void()> finished_;
};

QByteArray contentRange(const RangeRequest& range, qint64 size) {
    const QByteArray whole = "/" + QByteArray::number(size);
    if (range.kind == RangeRequest::Kind::Unsatisfiable) return "bytes *" + whole;
    return "bytes " + QByteArray::number(range.first) + "-" + QByteArray::number(range.first + range.length - 1) + whole;
}

// The status line and headers of a file or a part of it; the body follows.
void writeHead(QHttpServerResponder& responder, const RangeRequest& range, qint64 size, const QByteArray& mimeType) {
    const bool part = range.kind == RangeRequest::Kind::Part;
    responder.writeStatusLine(part ? QHttpServerResponder::StatusCode::PartialContent
                                   : QHttpServerResponder::StatusCode::Ok);
    responder.writeHeader("Content-Type", mimeType);
    responder.writeHeader("Accept-Ranges", "bytes");
    if (part) responder.writeHeader("Content-Range", contentRange(range, size));
    // The length is the part's length for 206 and the whole size for 200.
    responder.writeHeader("Content-Length", QByteArray::number(part ? range.length : size));
}

// The answer to a range beyond the end of the file.
int refuseRange(QHttpServerResponder& responder, const RangeRequest& range, qint64 size) {
    responder.writeStatusLine(QHttpServerResponder::StatusCode::RequestRangeNotSatisfiable);
    responder.writeHeader("Content-Range", contentRange(range, size));
    responder.writeHeader("Content-Length", "0");
    responder.writeBody(QByteArray());
    // The status is returned for the log.
    return 416;
}

// A page held in memory, whole or the part its Range header asks for; returns the status sent.
int sendBody(const Page& page, const QByteArray& rangeHeader, QHttpServerResponder& responder) {
    const qint64 size = page.body.size();
    const RangeRequest range = byteRangeOf(rangeHeader, size);
    if (range.kind == RangeRequest::Kind::Unsatisfiable) return refuseRange(responder, range, size);
    writeHead(responder, range, size, page.mimeType);
    const bool part = range.kind == RangeRequest::Kind::Part;
    // A Part sends only its slice; a Whole sends the body unchanged.
    responder.writeBody(part ? page.body.mid(range.first, range.length) : page.body);
    return part ? 206 : 200;
}

}  // namespace

HttpFront::HttpFront(Store& store, WorkerPool::OpenStore openStore, ServiceSettings services, PageSettings pages,
                     ServicePaths paths, HttpLimits limits, QObject* parent)
    : QObject(parent),
      store_(store),
      services_(std::move(services)),
      pages_(std::move(pages)),
      tcp_(new GuardedTcpServer(limits.idleTimeoutMs, this)),
      workers_(std::make_unique<WorkerPool>(limits.workerThreads > 0 ? limits.workerThreads
                                                                      : QThread::idealThreadCount(),
                                            limits.maxWaitingForWorkers, std::move(openStore))) {
    // Each configured path accepts POST only; every other method or path falls through to the
    // missing handler.
    const std::array<std::pair<QString, Service>, 4> routes{{{paths.account, Service::Account},
                                                             {paths.topTen, Service::TopTen},
                                                             {paths.statistics, Service::Statistics},
                                                             {paths.tournament, Service::Tournament}}};
    for (const auto& [path, service] : routes) {
        const Service which = service;
        http_.route(path, QHttpServerRequest::Method::Post,
                    [this, which](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                        post(which, request, std::move(responder));
                    });
    }
    http_.setMissingHandler([this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        QElapsedTimer timer;
        timer.start();
        // Pages answer GET only; any other unrouted request gets 404.
        if (request.method() != QHttpServerRequest::Method::Get) {
            responder.write(QHttpServerResponder::StatusCode::NotFound);
            logRequest(describe(request), u"-", 404, timer);
            return;
        }
        const Page page = answerGet(request.url().path(), request.remoteAddress().toString(), pages_);
        int status = page.status;
        // A page with a streamedFile is sent from disk, and one without from memory. Any other
        // page status is answered as 404, while the log keeps page.status.
        if (page.status == 200 && !page.streamedFile.isEmpty()) {
            status = sendFile(page, request.value("Range"), std::move(responder));
        } else if (page.status == 200) {
            status = sendBody(page, request.value("Range"), responder);
        } else {
            responder.write(QHttpServerResponder::StatusCode::NotFound);
        }
        logRequest(describe(request), u"page", status, timer);
    });
}

HttpFront::~HttpFront() {
    // The workers post to this object; they stop before any member goes.
    workers_.reset();
}

int HttpFront::sendFile(const Page& page, const QByteArray& rangeHeader, QHttpServerResponder&& responder) {
    auto file = std::make_unique<QFile>(page.streamedFile);
    // A file that cannot be opened is answered with 404.
    if (!file->open(QIODevice::ReadOnly)) {
        responder.write(QHttpServerResponder::StatusCode::NotFound);
        return 404;
    }
    const qint64 size = file->size();
    const RangeRequest range = byteRangeOf(rangeHeader, size);
    if (range.kind == RangeRequest::Kind::Unsatisfiable) return refuseRange(responder, range, size);
    const bool part = range.kind == RangeRequest::Kind::Part;
    // A failed seek is also answered with 404, before any header has gone out.
    if (part && !file->seek(range.first)) {
        responder.write(QHttpServerResponder::StatusCode::NotFound);
        return 404;
    }
    QTcpSocket* socket = responder.socket();
    writeHead(responder, range, size, page.mimeType);
    // Writing an empty body sends the head; FileSender then writes the file's bytes to the socket
    // directly after it.
    responder.writeBody(QByteArray());
    // Another request on this connection before the file is sent would be answered in the
    // middle of it: the guard closes such a connection, as while a worker answers.
    tcp_->setSending(socket, true);
    auto* sender = new FileSender(socket, std::move(file), part ? range.length : size,
                                  [this, socket] { tcp_->setSending(socket, false); });
    // This first call starts the transfer, and later pieces follow each bytesWritten. A length of
    // 0 finishes at once.
    sender->sendMore();
    return part ? 206 : 200;
}

bool HttpFront::listen(const QHostAddress& address, quint16 port) {
    // Many clients connecting in the same moment wait in the queue instead of being refused.
    tcp_->setListenBacklogSize(1024);
    if (!tcp_->listen(address, port)) return false;
    // The HTTP server is bound only after listening has succeeded.
    http_.bind(tcp_);
    return true;
}

void HttpFront::post(Service service, const QHttpServerRequest& request, QHttpServerResponder&& responder) {
    QElapsedTimer timer;
    timer.start();
    const QByteArray body = request.body();
    // Requests that cost a password key leave the main thread; all others are answered here, at
    // once, against store_.
    if (requestCost(service, viewOf(body)) == Cost::PasswordKey) {
        answerFromWorker(service, body.toStdString(), request, std::move(responder));
        return;
    }
    const Reply reply =
        answerOn(&store_, service, viewOf(body), services_, plainAddress(request.remoteAddress().toString()).toStdString());
    responder.write(reply.body, ReplyType, reply.status);
    logRequest(describe(request), reply.what, static_cast<int>(reply.status), timer);
}

void HttpFront::answerFromWorker(Service service, std::string body, const QHttpServerRequest& request,
                                 QHttpServerResponder&& responder) {
    // The responder moves into Waiting, so it outlives this call until finish() uses it.
    auto waiting = std::make_unique<Waiting>(Waiting{responder.socket(), std::move(responder), describe(request), {}});
    waiting->timer.start();
    // Jobs are numbered so finish() can find the waiting request; a job with no entry in waiting_
    // is ignored there.
    const quint64 job = ++lastJob_;
    const bool posted = workers_->post([this, job, service, body = std::move(body),
                                        remote = plainAddress(request.remoteAddress().toString()).toStdString()](Store* store) {
        Reply reply = answerOn(store, service, body, services_, remote);
        // The result is queued to this object's thread, so waiting_ and finish() are touched only
        // on that thread.
        QMetaObject::invokeMethod(this, [this, job, reply = std::move(reply)] { finish(job, reply); },
                                  Qt::QueuedConnection);
    });
    // When the pool will not take the job, the client gets a 503 with the refusal text at once,
    // and nothing waits.
    if (!posted) {
        waiting->responder.write(QByteArray(RefusedReply.data(), RefusedReply.size()), ReplyType,
                                 QHttpServerResponder::StatusCode::ServiceUnavailable);
        logRequest(waiting->request, u"refused: every worker busy", 503, waiting->timer);
        return;
    }
    // Marks the connection so the guard aborts any further request on it, and the idle timer keeps
    // waiting.
    tcp_->setAnswerPending(waiting->socket, true);
    waiting_.emplace(job, std::move(waiting));
}

void HttpFront::finish(quint64 job, const Reply& reply) {
    const auto found = waiting_.find(job);
    if (found == waiting_.end()) return;
    const std::unique_ptr<Waiting> waiting = std::move(found->second);
    waiting_.erase(found);
    // The client may have left, or been closed, while its answer was worked out.
    if (!waiting->socket || waiting->socket->state() != QAbstractSocket::ConnectedState) {
        // Nothing was sent, so the log shows status 0.
        logRequest(waiting->request, reply.what + QStringLiteral(", client gone"), 0, waiting->timer);
        return;
    }
    // The mark is cleared before writing, so the next request on this kept-alive connection is
    // accepted.
    tcp_->setAnswerPending(waiting->socket, false);
    waiting->responder.write(reply.body, ReplyType, reply.status);
    logRequest(waiting->request, reply.what, static_cast<int>(reply.status), waiting->timer);
}

HttpFront::Reply HttpFront::answerOn(Store* store, Service service, std::string_view body,
                                     const ServiceSettings& settings, std::string remoteAddress) {
    using Status = QHttpServerResponder::StatusCode;
    const QByteArray refused(RefusedReply.data(), RefusedReply.size());
    // A worker without a store connection arrives with a null store and is answered with 503 and
    // the refusal text.
    if (!store) return {Status::ServiceUnavailable, refused, QStringLiteral("store error: no connection")};
    ServiceContext context{*store, settings, std::move(remoteAddress)};
    try {
        const Answer answer = answerRequest(service, body, context);
        return {Status::Ok, QByteArray::fromStdString(answer.text),
                QString::fromLatin1(answer.request.data(), static_cast<qsizetype>(answer.request.size()))};
    } catch (const StoreError& error) {
        return {Status::ServiceUnavailable, refused,
                QStringLiteral("store error: %1").arg(QString::fromStdString(error.what()))};
    }
}

}  // namespace torlin::server
