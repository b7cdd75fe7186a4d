// Four scripted players on real sockets at one table of the game server.
#include "net/game_message.h"
#include "server/game_table.h"
#include "server/sql_store.h"
#include "server/table_listener.h"
#include "socket_helpers.h"
#include "test_database.h"

#include <gtest/gtest.h>
#include <memory>

namespace torlin::server {
namespace {

using namespace testing;

// The table the listener serves and the table whose seats startGame reserves in the store.
constexpr int Table = 3;

// Each test gets a fresh database, a store on it and a listener on a free localhost port; players_
// owns the sockets startGame opens.
class TableSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        store_ = std::make_unique<SqlStore>(database_.address());
        // Listens with default limits; a test needing other limits calls listen again, which
        // replaces and destroys the first listener.
        listen({});
    }

    // A failed ASSERT here returns only from listen, not from the calling test.
    void listen(TableLimits limits) {
        listener_ = std::make_unique<TableListener>(Table, *store_, limits);
        ASSERT_TRUE(listener_->listen(QHostAddress::LocalHost, 0));
    }

    std::string startGame() { return testing::startGame(*store_, Table, listener_->port(), players_); }
    // Seats 1..4 map to indexes 0..3.
    Player& player(int seat) { return *players_[static_cast<std::size_t>(seat - 1)]; }

    // Members are destroyed in reverse order, so the players go first, then the listener before
    // the store it refers to, and the database last.
    TestDatabase database_;
    std::unique_ptr<SqlStore> store_;
    std::unique_ptr<TableListener> listener_;
    Players players_;
};

TEST_F(TableSocketTest, FourPlayersGetOneDealRelayMovesAndEndWithResults) {
    const std::string deal = startGame();
    ASSERT_EQ(deal.size(), net::OnlineDealLength);
    EXPECT_TRUE(net::decodeDeal(deal, false)) << "36 different cards with their rank values";

    // Player 2 claims seat 1 in its final digit, yet the others receive the record ending in '2':
    // the server stamps the sender's real seat, and the sender gets no echo.
    player(2).send("h12340567", '1');  // claims seat 1
    for (int seat : {1, 3, 4}) {
        const std::string record = player(seat).take(RecordLength);
        EXPECT_EQ(record.substr(0, 9), "h12340567");
        EXPECT_EQ(record.back(), '2');
    }
    EXPECT_TRUE(player(2).nothingMore());

    // A deal request from seat 2 is ignored even though it claims seat 1, so nothing reaches seat
    // 3.
    player(2).send("bnext", '1');  // only seat 1 deals, whatever the record says
    EXPECT_TRUE(player(3).nothingMore());
    player(1).send("bnext");
    // The real seat 1 gets the new deal itself, and every other seat receives the same bytes.
    const std::string next = player(1).take(net::OnlineDealLength);
    EXPECT_TRUE(net::decodeDeal(next, false));
    for (int seat = 2; seat <= 4; ++seat) EXPECT_EQ(player(seat).take(net::OnlineDealLength), next);

    // A results record makes the server send each player the record "e" and close it; the store
    // then holds Player1 with score 12, one game and rating 3.
    player(1).send("o   12   -5    0    3");
    for (int seat = 1; seat <= 4; ++seat) {
        EXPECT_EQ(player(seat).take(RecordLength), serverRecord("e"));
        EXPECT_TRUE(player(seat).closedByServer());
    }
    const std::optional<Standing> first = store_->standing("Player1");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->score, 12);
    EXPECT_EQ(first->games, 1);
    EXPECT_EQ(first->rating, 3);
    for (int seat = 1; seat <= 4; ++seat) EXPECT_FALSE(store_->seat(Table, seat)) << "the finished table is free";
}

TEST_F(TableSocketTest, LeavingAndTimeOutEndTheGameForTheOthers) {
    ASSERT_FALSE(startGame().empty());
    // abort() closes seat 4 without a word; each remaining player gets a notice starting "a####4",
    // naming the seat that left, and is then closed.
    player(4).leave();
    for (int seat = 1; seat <= 3; ++seat) {
        const std::string notice = player(seat).take(RecordLength);
        EXPECT_EQ(notice.substr(0, 6), "a####4");
        EXPECT_TRUE(player(seat).closedByServer());
    }

    // The second startGame reserves the seats again, which works only because the first game freed
    // them.
    ASSERT_FALSE(startGame().empty()) << "the table takes a new game";
    // "TOut" from seat 3 reaches the others as a record starting with 'T' and ending in the
    // sender's digit '3', and it ends the game, freeing seat 1.
    player(3).send("TOut");
    for (int seat : {1, 2, 4}) {
        const std::string notice = player(seat).take(RecordLength);
        EXPECT_EQ(notice.front(), 'T');
        EXPECT_EQ(notice.back(), '3');
    }
    EXPECT_FALSE(store_->seat(Table, 1));
}

TEST_F(TableSocketTest, ThousandIdleConnectionsDoNotStopAGame) {
    std::vector<std::unique_ptr<QTcpSocket>> crowd;
    for (int i = 0; i < 1000; ++i) {
        crowd.push_back(std::make_unique<QTcpSocket>());
        crowd.back()->connectToHost(QHostAddress::LocalHost, listener_->port());
    }
    // The test waits until each socket has either connected or failed, so all 1000 really reach
    // the server before they go.
    waitUntil([&] {
        return std::all_of(crowd.begin(), crowd.end(),
                           [](const auto& s) { return s->state() != QAbstractSocket::ConnectingState &&
                                                      s->state() != QAbstractSocket::HostLookupState; });
    });
    crowd.clear();  // they leave without a word
    // This pause lets the server handle the thousand closes before the real game starts.
    waitUntil([] { return false; }, 300);
    ASSERT_FALSE(startGame().empty());
    player(1).send("sHi");
    EXPECT_EQ(player(4).take(RecordLength).substr(0, 3), "sHi");
}

// The server waits 15 s for a greeting; the same rule in milliseconds here.
TEST_F(TableSocketTest, ConnectionsThatDoNotGreetInTimeAreClosed) {
    constexpr int TimeoutMs = 50;
    TableLimits limits;
    limits.greetingTimeoutMs = TimeoutMs;
    listen(limits);
    // Only seat 1 is reserved; the greeted player uses it, while the silent socket and the
    // half-greeting socket must be closed by the timer.
    ASSERT_TRUE(store_->takeSeat(Table, 1, {"Player1", "Russia", "Moscow", "M", "127.0.0.1", 0, 0, 0}));
    Player greeted(listener_->port(), 1);
    ASSERT_TRUE(greeted.connected());
    greeted.send("connect1");
    Player silent(listener_->port(), 2);
    QTcpSocket halfway;  // a greeting's first bytes, then nothing
    halfway.connectToHost(QHostAddress::LocalHost, listener_->port());
    ASSERT_TRUE(silent.connected());
    ASSERT_TRUE(waitUntil([&] { return halfway.state() == QAbstractSocket::ConnectedState; }));
    halfway.write("conn");

    EXPECT_TRUE(silent.closedByServer());
    EXPECT_TRUE(waitUntil([&] { return halfway.state() == QAbstractSocket::UnconnectedState; }));
    // The wait of three timeouts means the greeted player would have been closed by now if its
    // timer had kept running after the greeting.
    waitUntil([] { return false; }, 3 * TimeoutMs);
    EXPECT_TRUE(greeted.isOpen()) << "a player keeps its seat while it waits for the others";
    EXPECT_EQ(listener_->table().connectedSeats(), 1);
}

// A player that stops reading is dropped once its backlog passes the limit (64 KiB in the
// server, 4 KiB here); the others get every record up to then and the notice "a".
TEST_F(TableSocketTest, PlayerThatReadsNothingIsDroppedAndTheOthersLoseNoRecord) {
    TableLimits limits;
    limits.maxUnsentBytes = 4096;
    limits.sendBufferBytes = 4096;
    listen(limits);
    for (int seat = 1; seat <= SeatsPerTable; ++seat) {
        // The seats carry an empty address, unlike the ones startGame takes.
        ASSERT_TRUE(store_->takeSeat(Table, seat, {"Player" + std::to_string(seat), "Russia", "Moscow", "M", "", 0, 0, 0}));
    }
    for (int seat = 1; seat <= 3; ++seat) {
        players_.push_back(std::make_unique<Player>(listener_->port(), seat));
        ASSERT_TRUE(players_.back()->connected());
        players_.back()->send("connect" + std::to_string(seat));
    }
    // The stalled client greets as seat 4 over a raw socket, so serverRecord does the framing that
    // Player::send would do.
    StalledReader stalled(listener_->port());
    ASSERT_TRUE(stalled.connected());
    ASSERT_TRUE(stalled.send(serverRecord("connect4", 4)));
    // The deal goes out once all four have greeted; the stalled client never reads its copy.
    for (int seat = 1; seat <= 3; ++seat) ASSERT_EQ(player(seat).take(net::OnlineDealLength).size(), net::OnlineDealLength);

    std::string atSeat2;
    std::string atSeat3;
    int sent = 0;
    // Zero-pads each move number to eight digits, e.g. 42 gives "h00000042", so every record is
    // distinct and its position in the stream can be checked.
    const auto moveText = [](int number) {
        char text[16];
        std::snprintf(text, sizeof text, "h%08d", number);
        return std::string(text);
    };
    // Far more than the buffers between the server and the stalled player hold, in bursts
    // a player may send (more at once is a flood, and the flooder is dropped).
    while (player(2).isOpen() && sent < 20000) {
        // Ten records per burst, then a wait of up to 2 s until seat 2 has received everything
        // sent so far or is closed.
        for (int burst = 0; burst < 10; ++burst) player(1).send(moveText(sent++));
        waitUntil([&] {
            atSeat2 += player(2).takeAll();
            atSeat3 += player(3).takeAll();
            return !player(2).isOpen() || atSeat2.size() >= static_cast<std::size_t>(sent) * RecordLength;
        }, 2000);
    }
    ASSERT_FALSE(player(2).isOpen()) << "the game ends when the stalled player is dropped";
    atSeat2 += player(2).takeAll();
    atSeat3 += player(3).takeAll();
    // In each stream, every record except the last must be move 0, 1, 2… in order and stamped seat
    // 1, and the last must be the notice for seat 4; at least two records means at least one move
    // before the notice.
    for (const std::string& stream : {atSeat2, atSeat3}) {
        ASSERT_EQ(stream.size() % RecordLength, 0U);
        const std::size_t records = stream.size() / RecordLength;
        ASSERT_GE(records, 2U);
        for (std::size_t index = 0; index + 1 < records; ++index) {
            ASSERT_EQ(stream.substr(index * RecordLength, RecordLength), serverRecord(moveText(static_cast<int>(index)), 1))
                << "record " << index;
        }
        EXPECT_EQ(stream.substr(stream.size() - RecordLength, 6), "a####4");
    }
    EXPECT_FALSE(store_->seat(Table, 4)) << "the ended game frees the seats";
}

}  // namespace
}  // namespace torlin::server
