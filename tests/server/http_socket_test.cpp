// The web service on a real socket: routes, pages and hostile connections.
#include "server/http_front.h"
#include "server/sql_store.h"
#include "socket_helpers.h"
#include "test_database.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace torlin::server {
namespace {

using namespace testing;

class HttpSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        store_ = std::make_unique<SqlStore>(database_.address());
        pages_.dataDir = database_.folder();
        ServicePaths paths;
        paths.topTen = QStringLiteral("/wt/top");  // any configured path
        front_ = std::make_unique<HttpFront>(*store_, ServiceSettings{}, pages_, paths);
        ASSERT_TRUE(front_->listen(QHostAddress::LocalHost, 0));
        port_ = front_->port();
    }

    TestDatabase database_;
    std::unique_ptr<SqlStore> store_;
    PageSettings pages_;
    std::unique_ptr<HttpFront> front_;
    quint16 port_ = 0;
};

TEST_F(HttpSocketTest, ServicesAnswerOnTheirPathsAndPagesOnGet) {
    EXPECT_EQ(http(port_, "POST", "/account", "label1=0").body, "$0");
    EXPECT_EQ(http(port_, "POST", "/wt/top", "rgid=53").body, "$0");
    EXPECT_EQ(http(port_, "POST", "/topten", "rgid=53").status, 404);
    EXPECT_EQ(http(port_, "GET", "/account").status, 404);
    const HttpReply own = http(port_, "GET", "/get_ip.php");
    EXPECT_EQ(own.status, 200);
    EXPECT_EQ(own.body, "127.0.0.1");
}

TEST_F(HttpSocketTest, AnnouncedOversizedBodyIsCutOffBeforeItArrives) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port_);
    ASSERT_TRUE(waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
    socket.write("POST /account HTTP/1.1\r\nHost: x\r\nContent-Length: 100000000\r\n\r\nlabel1=0&pad=");
    socket.write(QByteArray(64 * 1024, 'x'));
    EXPECT_TRUE(waitUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_FALSE(socket.readAll().startsWith("HTTP/1.1 200"));
    // A body under that limit but over the services' own gets the refusal.
    EXPECT_EQ(http(port_, "POST", "/account", "label1=0&pad=" + std::string(8000, 'x')).body, "no");
    EXPECT_EQ(http(port_, "POST", "/account", "label1=0").body, "$0");
}

TEST_F(HttpSocketTest, ThousandConnectionsAtOnceAreAllAnswered) {
    constexpr int Count = 1000;
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    std::vector<QByteArray> received(Count);
    for (int i = 0; i < Count; ++i) {
        sockets.push_back(std::make_unique<QTcpSocket>());
        QTcpSocket* socket = sockets.back().get();
        QObject::connect(socket, &QTcpSocket::readyRead, [socket, &received, i] { received[static_cast<std::size_t>(i)] += socket->readAll(); });
        QObject::connect(socket, &QTcpSocket::connected, [socket] { socket->write(httpRequest("POST", "/account", "label1=0")); });
        socket->connectToHost(QHostAddress::LocalHost, port_);
    }
    const auto answered = [&] {
        return std::count_if(received.begin(), received.end(), [](const QByteArray& bytes) { return replyComplete(bytes); });
    };
    EXPECT_TRUE(waitUntil([&] { return answered() == Count; }, 60000)) << answered();
    for (const QByteArray& bytes : received) {
        EXPECT_EQ(parseHttpReply(bytes).body, "$0");
    }
}

}  // namespace
}  // namespace torlin::server
