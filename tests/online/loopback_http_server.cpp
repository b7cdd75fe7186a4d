/*
 * Runs an HTTP test server on the loopback interface, one connection at a time. The constructor
 * binds a kernel-chosen port and starts a thread that polls the listener. answer reads one request
 * head, looks the path up in the replies registered through serve, and writes the reply. The
 * replies map and the User-Agent list are shared with the test thread under mutex_. stopping_ is
 * checked every 20 ms, so the destructor can join the thread. Replies can be cut short or stalled
 * to imitate broken servers, and byte ranges are honoured for 200 replies.
 */
#include "online/loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace torlin::fixture {

namespace {

int boundLoopbackSocket(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // sin_port stays 0, so bind picks a free port; getsockname then reports which one.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) throw std::runtime_error("bind");
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

bool readable(int fd, int timeoutMs) {
    pollfd waiting{.fd = fd, .events = POLLIN, .revents = 0};
    // True only when poll reports an event within the timeout; a peer's hang-up counts too, after
    // which recv returns 0.
    return poll(&waiting, 1, timeoutMs) > 0;
}

void sendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // send may take fewer bytes than asked, so the rest is sent in turn. MSG_NOSIGNAL turns a
        // closed peer into an error instead of SIGPIPE, and any error just stops sending.
        const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

std::string headerValue(const std::string& head, const std::string& name) {
    // Searching with the preceding CRLF skips the request line and matches only whole header
    // names, case-sensitively; the 4 skips the CRLF plus ": ". "\r\nRange: bytes=0-9\r\n" gives
    // "bytes=0-9", and a missing header gives an empty string.
    const std::size_t at = head.find("\r\n" + name + ": ");
    if (at == std::string::npos) return {};
    const std::size_t start = at + name.size() + 4;
    return head.substr(start, head.find("\r\n", start) - start);
}

// The first and last byte of "bytes=first-last" or "bytes=first-" within a body of `size`.
std::optional<std::pair<std::size_t, std::size_t>> byteRange(const std::string& header, std::size_t size) {
    std::size_t first = 0;
    std::size_t last = 0;
    char dash = 0;
    std::istringstream in(header.starts_with("bytes=") ? header.substr(6) : std::string());
    // With size 300, "bytes=100-" gives 100..299 and "bytes=100-999" is clamped to 100..299, while
    // "bytes=300-" and "bytes=5-2" give nothing. An empty body always fails this check, so size -
    // 1 never wraps.
    if (!(in >> first >> dash) || dash != '-' || first >= size) return std::nullopt;
    if (!(in >> last) || last >= size) last = size - 1;
    if (last < first) return std::nullopt;
    return std::pair{first, last};
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
    listener_ = boundLoopbackSocket(port_);
    listen(listener_, 8);
    // The thread starts only after the socket listens and port_ is set.
    thread_ = std::thread([this] { run(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // run and answer notice the flag within one 20 ms poll, so join returns; the listener is
    // closed only afterwards, when the thread no longer uses it.
    stopping_ = true;
    thread_.join();
    close(listener_);
}

void LoopbackHttpServer::serve(const std::string& path, HttpReply reply) {
    const std::lock_guard lock(mutex_);
    replies_[path] = std::move(reply);
}

std::string LoopbackHttpServer::address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

std::vector<std::string> LoopbackHttpServer::userAgents() const {
    const std::lock_guard lock(mutex_);
    return userAgents_;
}

void LoopbackHttpServer::run() {
    while (!stopping_) {
        if (!readable(listener_, 20)) continue;
        const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        // Connections are served one after another, so a stalled reply holds up every later client
        // until it ends.
        answer(connection);
        close(connection);
    }
}

void LoopbackHttpServer::answer(int connection) {
    std::string head;
    char buffer[4096];
    // Only the head is read; any request body is ignored.
    while (head.find("\r\n\r\n") == std::string::npos) {
        if (stopping_ || !readable(connection, 20)) {
            if (stopping_) return;
            continue;
        }
        const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) return;
        head.append(buffer, static_cast<std::size_t>(got));
    }
    // The path is the second word of the request line, query included: "GET /a?x HTTP/1.1" gives
    // "/a?x".
    const std::size_t pathStart = head.find(' ') + 1;
    const std::string path = head.substr(pathStart, head.find(' ', pathStart) - pathStart);
    HttpReply reply{.status = 404, .body = "<html>Not Found</html>"};
    {
        const std::lock_guard lock(mutex_);
        // Recorded for every request, unknown paths too, and empty when the header is absent.
        userAgents_.push_back(headerValue(head, "User-Agent"));
        if (const auto found = replies_.find(path); found != replies_.end()) reply = found->second;
    }
    // A media player asks for pieces of a track ("Range: bytes=first-last"): it gets exactly them.
    if (const auto range = byteRange(headerValue(head, "Range"), reply.body.size()); range && reply.status == 200) {
        reply.status = 206;
        reply.body = reply.body.substr(range->first, range->second - range->first + 1);
    }
    sendAll(connection, "HTTP/1.1 " + std::to_string(reply.status) + " Reply\r\nContent-Length: " +
                            std::to_string(reply.body.size()) + "\r\nAccept-Ranges: bytes\r\nConnection: close\r\n\r\n");
    // With bytesSent below the body size only a prefix goes out, although Content-Length promised
    // the whole body; npos sends it all.
    sendAll(connection, std::string_view(reply.body).substr(0, reply.bytesSent));
    // Held open until the client gives up or the server stops.
    while (reply.stallAfterSending && !stopping_) {
        // Incoming bytes are discarded; the loop ends when the client closes or errors, or when
        // the server stops.
        if (readable(connection, 20) && recv(connection, buffer, sizeof buffer, 0) <= 0) return;
    }
}

std::string refusingAddress() {
    int port = 0;
    const int fd = boundLoopbackSocket(port);
    // The port was bound but never listened on, so after close, connections to it are refused
    // unless something else takes the port.
    close(fd);
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

}  // namespace torlin::fixture
