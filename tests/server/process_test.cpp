// Whole torlin-server processes: a restart and a kill lose nothing committed, and two
// processes serve one database.
#include "socket_helpers.h"
#include "test_database.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <memory>

namespace torlin::server {
namespace {

using namespace testing;

// Runs one torlin-server on a free HTTP port against the test database and its folder, listening
// on 127.0.0.1. The extra arguments are appended after the common ones.
class ServerProcess {
public:
    ServerProcess(const TestDatabase& database, const QStringList& extra = {}) : port_(freePort()) {
        // Only stderr is forwarded to the test's own stderr.
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(TORLIN_SERVER_PROGRAM),
                       QStringList{"--http-port", QString::number(port_), "--db", database.address(), "--data-dir",
                                   database.folder(), "--password-iterations", "1000", "--listen", "127.0.0.1"} +
                           extra);
    }
    // On Unix QProcess::kill sends SIGKILL, so neither this nor kill() lets the server shut down
    // cleanly.
    ~ServerProcess() {
        process_.kill();
        process_.waitForFinished();
    }
    bool ready() {
        // Polling stops as soon as the process exits, and the process must then still be running.
        // A server that dies at start-up therefore fails the test without waiting the full 15
        // seconds.
        return waitUntil([this] {
            return process_.state() == QProcess::NotRunning || http(port_, "GET", "/get_ip.php").status == 200;
        }, 15000) && process_.state() == QProcess::Running;
    }
    void kill() {
        process_.kill();
        process_.waitForFinished();
    }
    std::string post(const QByteArray& path, const std::string& body) { return http(port_, "POST", path, body).body; }

private:
    quint16 port_;
    QProcess process_;
};

const std::string CreateAlice =
    "nick=Alice&pw=secret&city=Moscow&country1=Russia&country2=1-001&sex=W&email=a@b.c&dater=01.02.2024"
    "&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0";
const std::string LoginAlice = "nick=Alice&pw=secret&label0=0";
const std::string SubmitAlice = "gid=53&nick=Alice&city=Moscow&country=1-001&score=77&R7=W&R8=5.7f&R9=#&R10=#*";

TEST(ServerProcessTest, KilledAndRestartedServerKeepsEveryCommittedRecord) {
    TestDatabase database;
    TORLIN_SKIP_WITHOUT(database);
    {
        // Both runs get the same database, folder and arguments, so only what was committed
        // decides the restarted server's answers.
        ServerProcess server(database, {"--tables", "none"});
        ASSERT_TRUE(server.ready());
        ASSERT_EQ(server.post("/account", CreateAlice), "ok");
        ASSERT_EQ(server.post("/topten", SubmitAlice), "$1");
        server.kill();  // no clean shutdown
    }
    ServerProcess restarted(database, {"--tables", "none"});
    ASSERT_TRUE(restarted.ready());
    // A reply starting with $ is an accepted log-in, where a refusal is no.
    EXPECT_EQ(restarted.post("/account", LoginAlice).front(), '$');
    EXPECT_EQ(restarted.post("/topten", "gid=53"), "$1 0 77 Alice 1-001 Moscow W 5.7f # # *");
}

TEST(ServerProcessTest, TwoProcessesServeOneDatabase) {
    TestDatabase database;
    TORLIN_SKIP_WITHOUT(database);
    // The two processes share one base port from a block of ten free ports and take disjoint
    // --tables ranges.
    const QString basePort = QString::number(freePortRange(10));
    ServerProcess first(database, {"--tables", "1-5", "--game-base-port", basePort});
    ServerProcess second(database, {"--tables", "6-10", "--game-base-port", basePort});
    ASSERT_TRUE(first.ready());
    ASSERT_TRUE(second.ready());
    ASSERT_EQ(first.post("/account", CreateAlice), "ok");
    // Each later reply shows what the other process wrote: the account made through first, a
    // duplicate refused as is, and the score sent through second.
    EXPECT_EQ(second.post("/account", LoginAlice), "$Moscow Russia 1-001 W a@b.c 01.02.2024 xxx xxx xxx 0 0 0$");
    EXPECT_EQ(second.post("/account", CreateAlice), "is");
    ASSERT_EQ(second.post("/topten", SubmitAlice), "$1");
    EXPECT_EQ(first.post("/topten", "gid=53"), "$1 0 77 Alice 1-001 Moscow W 5.7f # # *");
}

}  // namespace
}  // namespace torlin::server
