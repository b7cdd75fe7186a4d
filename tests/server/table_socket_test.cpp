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

constexpr int Table = 3;

// One player's connection: what it sends is framed as the client frames it.
class Player {
public:
    Player(quint16 port, int seat) : seat_(seat) {
        QObject::connect(&socket_, &QTcpSocket::readyRead, [this] { received_ += socket_.readAll(); });
        socket_.connectToHost(QHostAddress::LocalHost, port);
    }
    bool connected() { return waitUntil([this] { return socket_.state() == QAbstractSocket::ConnectedState; }); }
    void send(const std::string& text, char seatDigit = 0) {
        std::string record = text;
        record.resize(RecordLength, '#');
        record.back() = seatDigit ? seatDigit : static_cast<char>('0' + seat_);
        socket_.write(record.data(), static_cast<qint64>(record.size()));
    }
    // The next `length` bytes the server sent, once they have arrived; empty when they do not.
    std::string take(std::size_t length) {
        if (!waitUntil([&] { return static_cast<std::size_t>(received_.size()) >= length; }, 5000)) return {};
        const std::string bytes = received_.left(static_cast<qsizetype>(length)).toStdString();
        received_.remove(0, static_cast<qsizetype>(length));
        return bytes;
    }
    bool nothingMore(int waitMs = 200) {
        waitUntil([] { return false; }, waitMs);
        return received_.isEmpty();
    }
    bool closedByServer() { return waitUntil([this] { return socket_.state() == QAbstractSocket::UnconnectedState; }); }
    void leave() { socket_.abort(); }

private:
    int seat_;
    QTcpSocket socket_;
    QByteArray received_;
};

class TableSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        store_ = std::make_unique<SqlStore>(database_.address());
        listener_ = std::make_unique<TableListener>(Table, *store_);
        ASSERT_TRUE(listener_->listen(QHostAddress::LocalHost, 0));
    }

    // The lobby's seats taken, four players connected and greeted, the first deal read.
    std::string startGame() {
        for (int seat = 1; seat <= SeatsPerTable; ++seat) {
            const std::string nick = "Player" + std::to_string(seat);
            if (!store_->takeSeat(Table, seat, {nick, "Russia", "Moscow", "M", "127.0.0.1", 0, 0, 0})) return {};
        }
        players_.clear();
        for (int seat = 1; seat <= SeatsPerTable; ++seat) {
            players_.push_back(std::make_unique<Player>(listener_->port(), seat));
            if (!players_.back()->connected()) return {};
            players_.back()->send("connect" + std::to_string(seat));
        }
        std::string deal = player(1).take(net::OnlineDealLength);
        for (int seat = 2; seat <= SeatsPerTable; ++seat) {
            if (player(seat).take(net::OnlineDealLength) != deal) return {};
        }
        return deal;
    }
    Player& player(int seat) { return *players_[static_cast<std::size_t>(seat - 1)]; }

    TestDatabase database_;
    std::unique_ptr<SqlStore> store_;
    std::unique_ptr<TableListener> listener_;
    std::vector<std::unique_ptr<Player>> players_;
};

TEST_F(TableSocketTest, FourPlayersGetOneDealRelayMovesAndEndWithResults) {
    const std::string deal = startGame();
    ASSERT_EQ(deal.size(), net::OnlineDealLength);
    EXPECT_TRUE(net::decodeDeal(deal, false)) << "36 different cards with their rank values";

    player(2).send("h12340567", '1');  // claims seat 1
    for (int seat : {1, 3, 4}) {
        const std::string record = player(seat).take(RecordLength);
        EXPECT_EQ(record.substr(0, 9), "h12340567");
        EXPECT_EQ(record.back(), '2');
    }
    EXPECT_TRUE(player(2).nothingMore());

    player(2).send("bnext", '1');  // only seat 1 deals, whatever the record says
    EXPECT_TRUE(player(3).nothingMore());
    player(1).send("bnext");
    const std::string next = player(1).take(net::OnlineDealLength);
    EXPECT_TRUE(net::decodeDeal(next, false));
    for (int seat = 2; seat <= 4; ++seat) EXPECT_EQ(player(seat).take(net::OnlineDealLength), next);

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
    player(4).leave();
    for (int seat = 1; seat <= 3; ++seat) {
        const std::string notice = player(seat).take(RecordLength);
        EXPECT_EQ(notice.substr(0, 6), "a####4");
        EXPECT_TRUE(player(seat).closedByServer());
    }

    ASSERT_FALSE(startGame().empty()) << "the table takes a new game";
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
    waitUntil([&] {
        return std::all_of(crowd.begin(), crowd.end(),
                           [](const auto& s) { return s->state() != QAbstractSocket::ConnectingState &&
                                                      s->state() != QAbstractSocket::HostLookupState; });
    });
    crowd.clear();  // they leave without a word
    waitUntil([] { return false; }, 300);
    ASSERT_FALSE(startGame().empty());
    player(1).send("sHi");
    EXPECT_EQ(player(4).take(RecordLength).substr(0, 3), "sHi");
}

}  // namespace
}  // namespace torlin::server
