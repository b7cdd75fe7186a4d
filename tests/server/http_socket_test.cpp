// The web service on a real socket: routes, pages, hostile connections, and the requests
// answered on worker threads.
#include "server/http_front.h"
#include "server/password_hash.h"
#include "server/sql_store.h"
#include "server/table_listener.h"
#include "socket_helpers.h"
#include "test_database.h"

#include <QDir>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <array>
#include <condition_variable>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <vector>

namespace torlin::server {
namespace {

using namespace testing;

// The workers' stores open only when the test lets them: until then every request handed
// to the workers waits, for exactly as long as the test needs.
class WorkerGate {
public:
    explicit WorkerGate(QString address) : address_(std::move(address)) {}

    // Every store the workers open goes through this opener: it counts itself as waiting and
    // blocks until open(), after which every open goes straight through.
    WorkerPool::OpenStore opener() {
        return [this]() -> std::unique_ptr<Store> {
            std::unique_lock lock(mutex_);
            ++waiting_;
            // The predicate makes an open() that came first, or a spurious wake-up, harmless.
            changed_.wait(lock, [this] { return open_; });
            return std::make_unique<SqlStore>(address_);
        };
    }
    void open() {
        {
            const std::lock_guard lock(mutex_);
            // The flag is set under the lock, so a worker between its check and its wait cannot
            // miss the notification.
            open_ = true;
        }
        changed_.notify_all();
    }
    bool workerWaiting() {
        const std::lock_guard lock(mutex_);
        // The count is never lowered, so once any worker has asked, this stays true.
        return waiting_ > 0;
    }

private:
    QString address_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
    int waiting_ = 0;
};

// Requests on their own connections, written as soon as each connects; the replies gathered.
class Clients {
public:
    // received_ gets its full size before any socket exists: each read handler keeps a reference
    // into it, which would dangle if the vector grew.
    Clients(quint16 port, int count, const QByteArray& request) : received_(static_cast<std::size_t>(count)) {
        for (int i = 0; i < count; ++i) {
            sockets_.push_back(std::make_unique<QTcpSocket>());
            QTcpSocket* socket = sockets_.back().get();
            QByteArray& bytes = received_[static_cast<std::size_t>(i)];
            // Each read appends to that client's own buffer, so a reply split over reads comes out
            // whole.
            QObject::connect(socket, &QTcpSocket::readyRead, [socket, &bytes] { bytes += socket->readAll(); });
            // The request goes out only once connected, so a thousand clients need no wait of
            // their own.
            QObject::connect(socket, &QTcpSocket::connected, [socket, request] { socket->write(request); });
            socket->connectToHost(QHostAddress::LocalHost, port);
        }
    }
    int answered() const {
        // Counts buffers holding a complete reply; a client still waiting or dropped counts as
        // unanswered.
        return static_cast<int>(std::count_if(received_.begin(), received_.end(), replyComplete));
    }
    std::vector<HttpReply> replies() const {
        std::vector<HttpReply> replies;
        // Incomplete buffers parse too; the tests treat a status of 0 as still waiting.
        for (const QByteArray& bytes : received_) replies.push_back(parseHttpReply(bytes));
        return replies;
    }
    QTcpSocket& socket(int index) { return *sockets_[static_cast<std::size_t>(index)]; }

private:
    std::vector<std::unique_ptr<QTcpSocket>> sockets_;
    std::vector<QByteArray> received_;
};

// The log-in form, and below it the reply expected for the account createAlice makes: city, both
// country fields, sex, mail, date, the three "xxx" values and three zeros between "$" signs.
const std::string LogIn = "nick=Alice&pw=secret&label0=0";
const std::string AliceDetails = "$Moscow Russia 1-001 W a@b.c 01.02.2024 xxx xxx xxx 0 0 0$";

class HttpSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Services share the test database; pages come from its folder.
        store_ = std::make_unique<SqlStore>(database_.address());
        pages_.dataDir = database_.folder();
    }
    void TearDown() override {
        // The gate opens before the front goes, so no worker stays blocked in the opener.
        gate_.open();
        front_.reset();
    }

    // `holdWorkers`: the requests handed to the workers wait until gate_.open().
    void start(HttpLimits limits = {}, bool holdWorkers = false) {
        ServicePaths paths;
        // A path other than "/topten", so the tests can tell the configured path is the one
        // served.
        paths.topTen = QStringLiteral("/wt/top");  // any configured path
        if (!holdWorkers) gate_.open();
        // Port 0 lets the system choose; port_ is read back only after listen succeeds.
        front_ = std::make_unique<HttpFront>(*store_, gate_.opener(), ServiceSettings{}, pages_, paths, limits);
        ASSERT_TRUE(front_->listen(QHostAddress::LocalHost, 0));
        port_ = front_->port();
    }

    void createAlice() {
        Account alice;
        alice.nick = "Alice";
        // Each field matches AliceDetails in turn.
        alice.passwordHash = hashPassword("secret", 1000);
        alice.city = "Moscow";
        alice.country1 = "Russia";
        alice.country2 = "1-001";
        alice.sex = "W";
        alice.email = "a@b.c";
        alice.dateR = "01.02.2024";
        alice.r01 = alice.r02 = alice.r03 = "xxx";
        ASSERT_EQ(store_->createAccount(alice), CreateResult::Created);
    }

    TestDatabase database_;
    WorkerGate gate_{database_.address()};
    std::unique_ptr<SqlStore> store_;
    PageSettings pages_;
    std::unique_ptr<HttpFront> front_;
    quint16 port_ = 0;
};

// Service paths answer POST only and GET goes to the pages; "/topten" is refused because the
// top-ten service lives at the configured path.
TEST_F(HttpSocketTest, ServicesAnswerOnTheirPathsAndPagesOnGet) {
    start();
    EXPECT_EQ(http(port_, "POST", "/account", "label1=0").body, "$0");
    EXPECT_EQ(http(port_, "POST", "/wt/top", "rgid=53").body, "$0");
    EXPECT_EQ(http(port_, "POST", "/topten", "rgid=53").status, 404);
    EXPECT_EQ(http(port_, "GET", "/account").status, 404);
    // The own-address page reports the loopback client as 127.0.0.1.
    const HttpReply own = http(port_, "GET", "/get_ip.php");
    EXPECT_EQ(own.status, 200);
    EXPECT_EQ(own.body, "127.0.0.1");
}

TEST_F(HttpSocketTest, AnnouncedOversizedBodyIsCutOffBeforeItArrives) {
    start();
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port_);
    ASSERT_TRUE(waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
    // A Content-Length of 100,000,000 is refused on its header: the connection closes while 64 KiB
    // are still coming, with no 200.
    socket.write("POST /account HTTP/1.1\r\nHost: x\r\nContent-Length: 100000000\r\n\r\nlabel1=0&pad=");
    socket.write(QByteArray(64 * 1024, 'x'));
    EXPECT_TRUE(waitUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_FALSE(socket.readAll().startsWith("HTTP/1.1 200"));
    // A body under that limit but over the services' own gets the refusal.
    EXPECT_EQ(http(port_, "POST", "/account", "label1=0&pad=" + std::string(8000, 'x')).body, "no");
    // The refusals leave the server answering.
    EXPECT_EQ(http(port_, "POST", "/account", "label1=0").body, "$0");
}

TEST_F(HttpSocketTest, ThousandConnectionsAtOnceAreAllAnswered) {
    start();
    constexpr int Count = 1000;
    Clients clients(port_, Count, httpRequest("POST", "/account", "label1=0"));
    // Every one of a thousand simultaneous connections must get "$0" within 60 seconds.
    EXPECT_TRUE(waitUntil([&] { return clients.answered() == Count; }, 60000)) << clients.answered();
    for (const HttpReply& reply : clients.replies()) EXPECT_EQ(reply.body, "$0");
}

// A log-in costs a tenth of a second of password hashing; a game table on the same event loop
// must not wait for it. Here the log-ins wait in the workers until the table has relayed.
TEST_F(HttpSocketTest, GameTableRelaysAndLightRequestsAnswerWhileLogInsAreWorkedOut) {
    HttpLimits limits;
    // One held worker: no log-in can finish until the gate opens.
    limits.workerThreads = 1;
    start(limits, true);
    createAlice();
    TableListener table(3, *store_);
    ASSERT_TRUE(table.listen(QHostAddress::LocalHost, 0));
    Players players;
    ASSERT_FALSE(startGame(*store_, 3, table.port(), players).empty());

    constexpr int LogIns = 20;
    Clients logIns(port_, LogIns, httpRequest("POST", "/account", LogIn));
    // All twenty log-ins are queued for the worker before the table moves.
    ASSERT_TRUE(waitUntil([&] { return front_->answersPending() == LogIns; }));
    // Five rounds: seat 1 sends a move ending in the round digit; seats 2 to 4 each read one
    // record and find the same first nine characters.
    for (char round = '0'; round <= '4'; ++round) {
        players[0]->send(std::string("h1234056") + round);
        for (int seat = 2; seat <= 4; ++seat) {
            EXPECT_EQ(players[static_cast<std::size_t>(seat - 1)]->take(RecordLength).substr(0, 9),
                      std::string("h1234056") + round);
        }
    }
    // A request needing no password check is answered at once while all twenty log-ins still wait.
    EXPECT_EQ(http(port_, "POST", "/account", "label1=0").body, "$1");
    EXPECT_EQ(logIns.answered(), 0);

    gate_.open();
    ASSERT_TRUE(waitUntil([&] { return logIns.answered() == LogIns; }));
    for (const HttpReply& reply : logIns.replies()) EXPECT_EQ(reply.body, AliceDetails);
    EXPECT_EQ(front_->answersPending(), 0U);
}

TEST_F(HttpSocketTest, ClientsThatLeaveOrAskAgainBeforeTheirAnswerAreDropped) {
    HttpLimits limits;
    limits.workerThreads = 1;
    start(limits, true);
    createAlice();
    // Both requests keep their connections alive, so a client can ask again on the same
    // connection.
    Clients clients(port_, 2, httpRequest("POST", "/account", LogIn, true));
    ASSERT_TRUE(waitUntil([&] { return front_->answersPending() == 2; }));
    // Client 0 leaves; client 1 asks again while its first answer is pending and is closed for it.
    clients.socket(0).abort();
    // No client of ours asks again before its answer; the HTTP server would answer out of order.
    clients.socket(1).write(httpRequest("POST", "/account", "label1=0"));
    EXPECT_TRUE(waitUntil([&] { return clients.socket(1).state() == QAbstractSocket::UnconnectedState; }));

    gate_.open();
    // Both answers are worked out and thrown away: no client receives one, and a fresh log-in
    // still works.
    EXPECT_TRUE(waitUntil([&] { return front_->answersPending() == 0; }));
    EXPECT_EQ(clients.answered(), 0);
    EXPECT_EQ(http(port_, "POST", "/account", LogIn).body, AliceDetails);
}

TEST_F(HttpSocketTest, LogInsBeyondTheWaitingLimitAreRefusedAtOnce) {
    HttpLimits limits;
    limits.workerThreads = 1;
    // One log-in is held inside the worker; with room for two more to wait, two of the next four
    // are refused at once.
    limits.maxWaitingForWorkers = 2;
    start(limits, true);
    createAlice();
    Clients first(port_, 1, httpRequest("POST", "/account", LogIn));
    ASSERT_TRUE(waitUntil([&] { return gate_.workerWaiting(); }));  // the worker holds it
    Clients more(port_, 4, httpRequest("POST", "/account", LogIn));
    // The refusals come back while the gate is still shut.
    ASSERT_TRUE(waitUntil([&] { return more.answered() == 2; }));
    for (const HttpReply& reply : more.replies()) {
        if (reply.status == 0) continue;  // still waiting
        EXPECT_EQ(reply.status, 503);
        EXPECT_EQ(reply.body, "no");
    }

    gate_.open();
    ASSERT_TRUE(waitUntil([&] { return first.answered() == 1 && more.answered() == 4; }));
    EXPECT_EQ(first.replies()[0].body, AliceDetails);
    const std::vector<HttpReply> replies = more.replies();
    // The two that waited are served once the worker is free.
    EXPECT_EQ(std::count_if(replies.begin(), replies.end(), [](const HttpReply& r) { return r.body == AliceDetails; }), 2);
}

// This process's resident memory in KiB, from /proc.
long residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The first word after "VmRSS:", e.g. "VmRSS:   12345 kB" gives 12345; a missing file or
        // line gives -1.
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
    }
    return -1;
}

// A socket keeps every byte it was given until the client takes it: a download handed over
// whole would hold a copy of the file for every client that stops reading.
TEST_F(HttpSocketTest, LargeFilesAreSentAsTheClientsReadThem) {
    // Sixteen stalled readers of a 16 MiB file would hold 256 MiB if each got it whole; growth
    // must stay under a quarter of that, 65,536 KiB.
    constexpr int FileMiB = 16;
    constexpr int Stalled = 16;
    QByteArray library(FileMiB * 1024 * 1024, Qt::Uninitialized);
    // A byte pattern tied to the position, so a shifted or cut copy fails the comparison.
    for (qsizetype at = 0; at < library.size(); ++at) library[at] = static_cast<char>((at * 7919) >> 5);
    ASSERT_TRUE(QDir(pages_.dataDir).mkpath(QStringLiteral("downloads")));
    // Stored under "downloads" but asked for below "/downloads/vezer/cards/".
    QFile file(QDir(pages_.dataDir).filePath(QStringLiteral("downloads/QimCards06A.dll")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(library), library.size());
    file.close();
    start();

    const long before = residentKiB();
    std::vector<std::unique_ptr<StalledReader>> stalled;
    for (int i = 0; i < Stalled; ++i) {
        stalled.push_back(std::make_unique<StalledReader>(port_));
        ASSERT_TRUE(stalled.back()->connected());
        ASSERT_TRUE(stalled.back()->send(httpRequest("GET", "/downloads/vezer/cards/QimCards06A.dll", {}).toStdString()));
    }
    // A condition that is never true turns the wait into a one-second pause that keeps the event
    // loop running.
    waitUntil([] { return false; }, 1000);  // the server takes every request and fills the buffers
    const long grown = residentKiB() - before;
    EXPECT_LT(grown, FileMiB * 1024 * Stalled / 4) << "KiB grown for " << Stalled << " stalled downloads";

    // A client that does read gets the whole file while the others stall.
    const HttpReply whole = http(port_, "GET", "/downloads/vezer/cards/QimCards06A.dll");
    EXPECT_EQ(whole.status, 200);
    EXPECT_TRUE(whole.body == library.toStdString()) << "a reader gets the file byte for byte beside them";
}

// Media players ask for the part of a track they still need.
TEST_F(HttpSocketTest, ATrackOrALibraryIsSentInTheByteRangeAsked) {
    // A 200,000-byte track and a 17-byte one.
    QByteArray large(200'000, Qt::Uninitialized);
    for (qsizetype at = 0; at < large.size(); ++at) large[at] = static_cast<char>((at * 131) >> 3);
    const QByteArray small = QByteArrayLiteral("ID3 a short track");
    ASSERT_TRUE(QDir(pages_.dataDir).mkpath(QStringLiteral("musik")));
    for (const auto& [name, bytes] : {std::pair{QStringLiteral("musik/Long~Track.mp3"), large},
                                      std::pair{QStringLiteral("musik/Short~Track.mp3"), small}}) {
        QFile file(QDir(pages_.dataDir).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    start();
    // Traced: "-10" is the last ten bytes, 199,990 to 199,999; an end past the file stops at its
    // last byte, leaving one; several ranges or a reversed one get the whole file with 200; a
    // start at or past the size gets 416 and no body.
    const struct {
        QByteArray path;
        const QByteArray* file;
        QByteArray range;
        int status;
        qsizetype first;
        qsizetype length;
    } cases[] = {
        {"/musik/Long~Track.mp3", &large, "bytes=100000-100099", 206, 100'000, 100},
        {"/musik/Long~Track.mp3", &large, "bytes=150000-", 206, 150'000, 50'000},
        {"/musik/Long~Track.mp3", &large, "bytes=-10", 206, 199'990, 10},
        {"/musik/Long~Track.mp3", &large, "bytes=199999-300000", 206, 199'999, 1},
        {"/musik/Long~Track.mp3", &large, "bytes=1-2,5-6", 200, 0, 200'000},
        {"/musik/Long~Track.mp3", &large, "bytes=200000-", 416, 0, 0},
        {"/musik/Short~Track.mp3", &small, "bytes=4-", 206, 4, small.size() - 4},
        {"/musik/Short~Track.mp3", &small, "bytes=9-3", 200, 0, small.size()},
        {"/musik/Short~Track.mp3", &small, "bytes=99-", 416, 0, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.path.toStdString() + " " + each.range.toStdString());
        const HttpReply reply = http(port_, "GET", each.path, {}, "Range: " + each.range + "\r\n");
        EXPECT_EQ(reply.status, each.status);
        EXPECT_TRUE(reply.body == each.file->mid(each.first, each.length).toStdString());
        // The total size after the slash, e.g. "/200000" for the long track.
        const QByteArray size = "/" + QByteArray::number(each.file->size());
        if (each.status == 206) {
            // For 100,000-100,099 this is "bytes 100000-100099/200000": the end is first plus
            // length minus one.
            EXPECT_TRUE(reply.head.contains("Content-Range: bytes " + QByteArray::number(each.first) + "-" +
                                            QByteArray::number(each.first + each.length - 1) + size));
        }
        if (each.status == 416) {
            EXPECT_TRUE(reply.head.contains("Content-Range: bytes *" + size));
        }
    }
}

// The server closes a connection silent for 30 s; the same rule in milliseconds here.
TEST_F(HttpSocketTest, ConnectionsThatStaySilentAreClosed) {
    HttpLimits limits;
    limits.idleTimeoutMs = 200;
    start(limits);
    QTcpSocket silent;
    QTcpSocket halfway;  // the start of a request, then nothing
    QTcpSocket answered;  // kept alive after its answer, then silent
    QTcpSocket dribbling;  // a request a byte at a time, each well within the time-out
    QByteArray reply;
    QObject::connect(&answered, &QTcpSocket::readyRead, [&] { reply += answered.readAll(); });
    const std::array<QTcpSocket*, 4> sockets{&silent, &halfway, &answered, &dribbling};
    for (QTcpSocket* socket : sockets) socket->connectToHost(QHostAddress::LocalHost, port_);
    ASSERT_TRUE(waitUntil([&] {
        return std::all_of(sockets.begin(), sockets.end(),
                           [](QTcpSocket* s) { return s->state() == QAbstractSocket::ConnectedState; });
    }));
    // The blank line ending the headers never comes, so the request stays unfinished.
    halfway.write("POST /account HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    // Kept alive: it gets its answer and then stays silent.
    answered.write(httpRequest("POST", "/account", "label1=0", true));
    const QByteArray slowRequest = httpRequest("POST", "/account", "label1=0");
    QTimer drip;
    qsizetype dripped = 0;
    // One byte every 40 ms, well inside 200 ms, yet the server still closes: the time-out holds
    // for the whole request, not for each gap between bytes.
    QObject::connect(&drip, &QTimer::timeout, [&] {
        if (dribbling.state() == QAbstractSocket::ConnectedState && dripped < slowRequest.size()) {
            dribbling.write(slowRequest.mid(dripped++, 1));
        }
    });
    drip.start(40);
    for (QTcpSocket* socket : sockets) {
        EXPECT_TRUE(waitUntil([&] { return socket->state() == QAbstractSocket::UnconnectedState; }));
    }
    EXPECT_LT(dripped, slowRequest.size()) << "closed before the whole request had come";
    // The kept-alive connection did get its answer before it was closed.
    EXPECT_EQ(parseHttpReply(reply).body, "$0");
}

}  // namespace
}  // namespace torlin::server
