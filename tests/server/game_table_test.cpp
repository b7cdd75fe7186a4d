// A game table as a state machine: greetings, the deal, relays and the ways a game ends.
#include "server/game_table.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace torlin::server {
namespace {

// Stands in for the server around one table: each call the table makes lands in a public field the
// tests read back, and the lobby starts with all four seats taken, so any "connectN" greeting
// finds its player.
class RecordingHost : public TableHost {
public:
    // Seats 1 to SeatsPerTable get Player1 to Player4; a test that needs an empty lobby seat
    // erases it afterwards.
    RecordingHost() {
        for (int seat = 1; seat <= SeatsPerTable; ++seat) {
            lobby[seat] = SeatPlayer{"Player" + std::to_string(seat), "Russia", "Moscow", "M", "1.2.3.4", 0, 0, 0};
        }
    }
    void send(int connection, const std::string& bytes) override { sent.push_back({connection, bytes}); }
    void close(int connection) override { closed.insert(connection); }
    // Each deal is "b" and 108 copies of the deal count's digit, so the first deal is "b111…" and
    // the second "b222…", letting a test tell which deal a seat received.
    std::string shuffledDeal() override {
        ++deals;
        return "b" + std::string(108, static_cast<char>('0' + deals));
    }
    // A copy of the lobby player, or nullopt once the seat was freed or erased by a test.
    std::optional<SeatPlayer> lobbySeat(int seat) override {
        const auto found = lobby.find(seat);
        return found == lobby.end() ? std::nullopt : std::optional<SeatPlayer>(found->second);
    }
    void freeLobbySeat(int seat) override { lobby.erase(seat); }
    void recordGame(const std::array<SeatPlayer, SeatsPerTable>& players,
                    const std::array<long long, SeatsPerTable>& results) override {
        games.push_back({players, results});
    }

    // What one connection received, in order.
    std::vector<std::string> receivedBy(int connection) const {
        std::vector<std::string> records;
        for (const auto& [to, bytes] : sent) {
            if (to == connection) records.push_back(bytes);
        }
        return records;
    }

    // Every send with its connection, in call order; tests clear it to look only at what follows.
    std::vector<std::pair<int, std::string>> sent;
    // A set, so a connection closed twice shows once.
    std::set<int> closed;
    std::map<int, SeatPlayer> lobby;
    // Counts shuffledDeal calls and so also picks the digit of the next deal.
    int deals = 0;
    std::vector<std::pair<std::array<SeatPlayer, SeatsPerTable>, std::array<long long, SeatsPerTable>>> games;
};

// The client's framing: the text, "#" up to 50, its seat (or any digit) at position 50.
std::string clientRecord(const std::string& text, char seatDigit) {
    // With a RecordLength of 50, "connect1" is padded with '#' to 50 characters and its last
    // character then becomes the digit: eight letters, 41 '#', the digit.
    std::string record = text;
    record.resize(RecordLength, '#');
    // The digit overwrites whatever is last, so a text of RecordLength characters or more loses
    // its last kept character to it.
    record.back() = seatDigit;
    return record;
}

// Connection c + 10 greets as seat c.
class GameTableTest : public ::testing::Test {
protected:
    // Greets seats 1 to 4 on connections 11 to 14 in order; the fourth greeting starts the game
    // with the first deal.
    void seatAll() {
        for (int seat = 1; seat <= SeatsPerTable; ++seat) {
            table.opened(seat + 10);
            send(seat, "connect" + std::to_string(seat));
        }
    }
    // A digit of 0 means the sender's own seat; any other digit lets a test claim a seat the
    // connection does not hold.
    void send(int seat, const std::string& text, char digit = 0) {
        table.received(seat + 10, clientRecord(text, digit ? digit : static_cast<char>('0' + seat)));
    }
    std::vector<std::string> of(int seat) const { return host.receivedBy(seat + 10); }

    RecordingHost host;
    // Declared after host, so the host already exists when the table is built from it.
    GameTable table{host};
};

// Three greetings deal nothing; the fourth takes one deal and sends the same record to all four
// seats, the fourth included.
TEST_F(GameTableTest, FourthGreetingDealsTheSameRecordToEverySeat) {
    for (int seat = 1; seat <= 3; ++seat) {
        table.opened(seat + 10);
        send(seat, "connect" + std::to_string(seat));
    }
    EXPECT_EQ(host.deals, 0);
    EXPECT_FALSE(table.playing());
    table.opened(14);
    send(4, "connect4");
    EXPECT_TRUE(table.playing());
    // Each seat's whole history is that one deal record: greetings are never echoed.
    for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(of(seat), std::vector<std::string>{"b" + std::string(108, '1')});
}

TEST_F(GameTableTest, MovesAndChatReachTheOtherThreeWithTheSendersRealSeat) {
    seatAll();
    host.sent.clear();
    // The digit claims seat 1, but the table goes by the connection, so the relay carries seat 2.
    send(2, "h1234056789", '1');  // claims to be seat 1
    send(3, "sHello", '3');
    const std::string move = serverRecord("h1234056789", 2);
    const std::string chat = serverRecord("sHello", 3);
    // The sender gets nothing back; the others get both records in the order they were sent.
    EXPECT_EQ(of(1), (std::vector<std::string>{move, chat}));
    EXPECT_EQ(of(2), (std::vector<std::string>{chat}));
    EXPECT_EQ(of(3), (std::vector<std::string>{move}));
    EXPECT_EQ(of(4), (std::vector<std::string>{move, chat}));
    EXPECT_EQ(move[49], '2');
}

// Deal and results records count only from the connection holding seat 1; a digit claiming seat 1
// from another connection changes nothing.
TEST_F(GameTableTest, OnlySeatOneDealsTheNextDealAndSendsResults) {
    seatAll();
    send(2, "bnext", '1');
    send(3, "o   10   20   30   40", '1');
    EXPECT_EQ(host.deals, 1);
    EXPECT_TRUE(host.games.empty());
    // From seat 1, "b" takes a second deal from the host and sends it to every seat.
    send(1, "bnext");
    EXPECT_EQ(host.deals, 2);
    EXPECT_EQ(of(3).back(), "b" + std::string(108, '2'));

    host.sent.clear();
    // Four results, each right-aligned in five characters after the "o".
    send(1, "o   12   -5    0 9999");
    ASSERT_EQ(host.games.size(), 1u);
    // The players array is in seat order, so index 2 is seat 3.
    EXPECT_EQ(host.games[0].second, (std::array<long long, 4>{12, -5, 0, 9999}));
    EXPECT_EQ(host.games[0].first[2].nick, "Player3");
    // Ending a game sends each seat only "e", then frees the four lobby seats and closes all four
    // connections.
    for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(of(seat), std::vector<std::string>{serverRecord("e")});
    EXPECT_FALSE(table.playing());
    EXPECT_TRUE(host.lobby.empty()) << "a finished table frees its seats";
    EXPECT_EQ(host.closed, (std::set<int>{11, 12, 13, 14}));
}

// Seat 3's connection closing ends the game: each other seat gets one record of RecordLength, "a",
// four '#', and the seat that left.
TEST_F(GameTableTest, PlayerLeavingBeforeTheEndIsAnnouncedAtPositionSix) {
    seatAll();
    host.sent.clear();
    table.closed(13);
    for (int seat : {1, 2, 4}) {
        ASSERT_EQ(of(seat).size(), 1u);
        EXPECT_EQ(of(seat)[0].substr(0, 6), "a####3");
        EXPECT_EQ(of(seat)[0].size(), RecordLength);
    }
    EXPECT_TRUE(host.lobby.empty());
    // Connection 13 closed itself, so the host is asked to close only the other three.
    EXPECT_EQ(host.closed, (std::set<int>{11, 12, 14}));
    // Later records of the closed game go nowhere.
    host.sent.clear();
    // The game is over, so even seat 1's deal request is dropped.
    send(1, "bnext");
    EXPECT_TRUE(host.sent.empty());
}

// Twenty whole records in one read are more than the table accepts from a seat: the sender is
// closed and announced as "a####2", as if it had left, and the game ends.
TEST_F(GameTableTest, PlayerFloodingRecordsIsDroppedAndAnnouncedLikeOneThatLeft) {
    seatAll();
    host.sent.clear();
    std::string flood;
    for (int index = 0; index < 20; ++index) flood += clientRecord("sspam", '2');
    table.received(12, flood);
    EXPECT_TRUE(host.closed.contains(12));
    for (int seat : {1, 3, 4}) {
        ASSERT_EQ(of(seat).size(), 1u);
        EXPECT_EQ(of(seat)[0].substr(0, 6), "a####2");
    }
    EXPECT_FALSE(table.playing());
    EXPECT_TRUE(host.lobby.empty());
}

// "TOut" from seat 4 ends the game: the other three receive only "T" framed with seat 4, whatever
// the record claimed, and seat 4 receives nothing.
TEST_F(GameTableTest, TimeOutTellsTheOthersTheSeatAtPositionFifty) {
    seatAll();
    host.sent.clear();
    send(4, "TOut", '1');
    const std::string notice = serverRecord("T", 4);
    EXPECT_EQ(notice[49], '4');
    for (int seat : {1, 2, 3}) EXPECT_EQ(of(seat), std::vector<std::string>{notice});
    EXPECT_TRUE(of(4).empty());
    EXPECT_FALSE(table.playing());
}

// Before a game, "disA" frees the sender's lobby seat and closes its connection, with no record to
// the other seated player.
TEST_F(GameTableTest, LeavingTheLobbySeatFreesItWithoutANotice) {
    table.opened(11);
    send(1, "connect1");
    table.opened(12);
    send(2, "connect2");
    send(2, "disA");
    EXPECT_FALSE(host.lobby.contains(2));
    EXPECT_TRUE(host.lobby.contains(1));
    EXPECT_EQ(host.closed, std::set<int>{12});
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(table.connectedSeats(), 1);
}

// Each greeting arrives on its own connection framed with digit 1; only the greeting text decides
// the seat.
TEST_F(GameTableTest, BadGreetingsAreClosed) {
    host.lobby.erase(3);
    const std::pair<int, std::string> greetings[] = {
        {21, "connect3"},  // nobody took seat 3 in the lobby
        {22, "connect5"},  // no such seat
        {23, "hello"},
        {24, "connect1"},
        {25, "connect1"},  // seat 1 is already connected
    };
    for (const auto& [connection, text] : greetings) {
        table.opened(connection);
        table.received(connection, clientRecord(text, '1'));
    }
    // Connection 24 took seat 1 and stays open; 25, greeting the same seat, is closed and 24 keeps
    // it.
    EXPECT_EQ(host.closed, (std::set<int>{21, 22, 23, 25}));
    EXPECT_EQ(table.connectionOf(1), 24);
}

// Seat 1 left the lobby and cleared seats 2 and 3, whose players kept their connections open.
TEST_F(GameTableTest, PlayersWhoseLobbySeatsWereClearedGiveWayToTheNextPlayers) {
    for (int seat = 1; seat <= 3; ++seat) {
        table.opened(seat + 10);
        send(seat, "connect" + std::to_string(seat));
    }
    host.lobby.erase(2);
    host.lobby.erase(3);
    host.lobby[2] = SeatPlayer{"Newcomer", "Russia", "Moscow", "W", "1.2.3.5", 0, 0, 0};
    table.opened(22);
    // The newcomer's connection takes seat 2 in place of connection 12, and connection 13 is
    // closed too because lobby seat 3 is empty.
    table.received(22, clientRecord("connect2", '2'));
    EXPECT_EQ(table.connectionOf(2), 22);
    EXPECT_EQ(host.closed, (std::set<int>{12, 13})) << "seat 3 is empty in the lobby: its player left too";
    EXPECT_FALSE(table.connectionOf(3));

    host.lobby[3] = SeatPlayer{"Other", "Russia", "Moscow", "M", "1.2.3.6", 0, 0, 0};
    table.opened(23);
    table.received(23, clientRecord("connect3", '3'));
    table.opened(14);
    send(4, "connect4");
    ASSERT_TRUE(table.playing());
    // The game starts with 11, 22, 23 and 14, each getting exactly the one deal record; the
    // displaced 12 and 13 get nothing.
    for (int connection : {11, 22, 23, 14}) EXPECT_EQ(host.receivedBy(connection).size(), 1u) << connection;
    for (int connection : {12, 13}) EXPECT_TRUE(host.receivedBy(connection).empty()) << connection;
}

// Freeing takes two looks: a lobby seat without a connection is only noted at one look and freed
// at the next if it is still unconnected and no new player sat down there in between.
TEST_F(GameTableTest, LobbySeatsWhosePlayersNeverConnectAreFreedAtTheSecondLook) {
    table.opened(11);
    send(1, "connect1");
    table.freeUnclaimedSeats();
    EXPECT_EQ(host.lobby.size(), 4u) << "a player may sit down just before a look";

    // A new player on seat 3 between looks restarts its count.
    host.lobby[3] = SeatPlayer{"Latecomer", "Russia", "Moscow", "M", "1.2.3.7", 0, 0, 0};
    table.opened(12);
    send(2, "connect2");
    table.freeUnclaimedSeats();
    // Seat 4 was unconnected at both looks and is freed; seat 2 connected in between and is kept.
    EXPECT_FALSE(host.lobby.contains(4)) << "unconnected since the first look";
    EXPECT_TRUE(host.lobby.contains(3)) << "a new player sat down since the first look";
    // Seat 3 has now been unconnected and unchanged for two looks.
    table.freeUnclaimedSeats();
    EXPECT_FALSE(host.lobby.contains(3));
    EXPECT_TRUE(host.lobby.contains(1) && host.lobby.contains(2)) << "connected players keep their seats";

    // A running game's seats are never looked at.
    host.lobby[3] = SeatPlayer{"Player3", "Russia", "Moscow", "M", "1.2.3.4", 0, 0, 0};
    host.lobby[4] = SeatPlayer{"Player4", "Russia", "Moscow", "M", "1.2.3.4", 0, 0, 0};
    table.opened(13);
    send(3, "connect3");
    table.opened(14);
    send(4, "connect4");
    // Once playing, any number of looks frees and closes nothing.
    ASSERT_TRUE(table.playing());
    table.freeUnclaimedSeats();
    table.freeUnclaimedSeats();
    EXPECT_EQ(host.lobby.size(), 4u);
    EXPECT_TRUE(host.closed.empty());
}

// With 50-byte records the 100 bytes arrive as 7, 60 and 33: the first read completes nothing, the
// second completes the first record at byte 50 and keeps 17 bytes, the third completes the second.
TEST_F(GameTableTest, RecordsAreReassembledAcrossReads) {
    seatAll();
    host.sent.clear();
    const std::string two = clientRecord("h1", '2') + clientRecord("h2", '2');
    table.received(12, two.substr(0, 7));
    EXPECT_TRUE(host.sent.empty());
    table.received(12, two.substr(7, 60));
    EXPECT_EQ(of(1).size(), 1u);
    table.received(12, two.substr(67));
    EXPECT_EQ(of(1), (std::vector<std::string>{serverRecord("h1", 2), serverRecord("h2", 2)}));
}

// A results record is "o" and four numbers, each right-aligned in a five-character field; whatever
// follows them is ignored.
TEST(ResultsRecordTest, FourRightAlignedNumbers) {
    EXPECT_EQ(parseResults("o   12   -5    0 9999#####"), (std::array<long long, 4>{12, -5, 0, 9999}));
    // Refused in turn: only three numbers, a letter inside a number, a leading letter other than
    // "o", and a space inside a field.
    for (const char* bad : {"o   12   -5    0", "o   1x   -5    0    1", "x   12   -5    0    1", "o  1 2   -5    0    1"}) {
        EXPECT_FALSE(parseResults(bad)) << bad;
    }
}

}  // namespace
}  // namespace torlin::server
