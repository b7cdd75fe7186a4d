#pragma once

#include <atomic>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace torlin::fixture {

// What the server answers for one path. A reply may stop early: the header still promises the
// whole body, so the client sees the connection cut in the middle.
struct HttpReply {
    int status = 200;
    std::string body{};
    std::size_t bytesSent = std::string::npos;  // of the body, then the connection is closed
    bool stallAfterSending = false;             // keep the connection open, sending nothing more
};

// A small HTTP/1.1 server on 127.0.0.1 and a free port, one connection at a time on its own
// thread; unknown paths get 404.
class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    void serve(const std::string& path, HttpReply reply);
    // "http://127.0.0.1:<port>/"
    std::string address() const;
    // The User-Agent header of every request so far, in order.
    std::vector<std::string> userAgents() const;

private:
    void run();
    void answer(int connection);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, HttpReply> replies_;
    std::vector<std::string> userAgents_;
    std::thread thread_;
};

// An address on which nothing listens: the port was bound and let go again.
std::string refusingAddress();

}  // namespace torlin::fixture
