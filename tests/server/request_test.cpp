// Every request of the four services against a real store: the exact reply on a fresh
// database and after the changes the client makes.
#include "server/service_table.h"
#include "server/sql_store.h"
#include "test_database.h"

#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

namespace torlin::server {
namespace {

using testing::TestDatabase;

// Each test gets its own TestDatabase and a SqlStore on it. It calls answerRequest directly, with
// no HTTP in between.
class RequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        TORLIN_SKIP_WITHOUT(database_);
        // store_ is built from database_.address(), so post() and direct store_ calls in one test
        // share a single database.
        store_ = std::make_unique<SqlStore>(database_.address());
        settings_.passwordIterations = 1000;  // the hash is tested on its own; keep the cases fast
    }

    std::string post(Service service, std::string_view body) {
        ServiceContext context{*store_, settings_, "127.0.0.1"};
        return answerRequest(service, body, context).text;
    }

    // Builds a full account-creation body, so callers vary only the nick, password or city.
    static std::string createBody(const std::string& nick, const std::string& password = "secret",
                                  const std::string& city = "Moscow") {
        return "nick=" + nick + "&pw=" + password + "&city=" + city +
               "&country1=Russia&country2=1-001&sex=M&email=player@mail.ru&dater=01.02.2024"
               "&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0";
    }

    // gameId defaults to 53, the game the top-ten tests read back with gid=53.
    static std::string submitBody(const std::string& nick, int score, int gameId = 53) {
        return "gid=" + std::to_string(gameId) + "&nick=" + nick + "&city=Moscow&country=1-001&score=" +
               std::to_string(score) + "&R7=M&R8=5.7f&R9=#&R10=#*";
    }

    // The fields come back in the crdtorlinbest read. For example, gameRecordBody("secret", 1,
    // "12.05", 1, 15) reads back as $1 0 12.05 0 1 15 0 #$.
    static std::string gameRecordBody(const std::string& password, int kon, const std::string& rating, int konL,
                                      int score) {
        return "nick=Alice&pw=" + password + "&crdtorlinkon=" + std::to_string(kon) +
               "&crdtorlinbest=0&crdtorlinrating=" + rating + "&crdtorlinses=0&crdtorlinkonl=" +
               std::to_string(konL) + "&crdtorlinscore=" + std::to_string(score) + "&crdtorlinR1=0&crdtorlinR2=#";
    }

    // Every field name carries the seat number, so seat 2 sends nick2, score2 and so on, with ip
    // 10.0.0.2. The tests pass operation 1 to sit, 2 with nick X to leave and 0 with nick X to
    // clear a seat.
    static std::string takeSeatBody(int table, int seat, const std::string& nick, int operation = 1) {
        const std::string s = std::to_string(seat);
        return "client4on" + s + "=0&gid=53&num=" + std::to_string(table) + "&can=" + std::to_string(operation) +
               "&nick" + s + "=" + nick + "&score" + s + "=5&kon" + s + "=2&rating" + s + "=1&country" + s +
               "=Russia&city" + s + "=Moscow&sex" + s + "=M&ip" + s + "=10.0.0." + s;
    }

    TestDatabase database_;
    ServiceSettings settings_;
    std::unique_ptr<SqlStore> store_;
};

// One request paired with the exact reply expected for it.
struct Case {
    Service service;
    std::string body;
    std::string reply;
};

// On an empty database, lists answer the empty string, counts answer $0 and places answer $1. A
// game record for a missing account is refused.
TEST_F(RequestTest, FreshDatabaseAnswersEveryReadWithItsEmptyValue) {
    const Case cases[] = {
        {Service::Account, "label1=0", "$0"},
        {Service::Account, "nick=Alice&pw=secret&label0=0", "no"},
        {Service::Account, "kon=0", ""},
        {Service::Account, "crdtorlinrating=0", "$1"},
        {Service::Account, "nick=Alice&labelinforead=0", "no"},
        {Service::Account, "nick=Alice&pw=secret&crdtorlinbest=0", "no"},
        {Service::TopTen, "rgid=53", "$0"},
        {Service::TopTen, "gid=53", ""},
        {Service::TopTen, "gid=53&nick=Alice&city=Moscow", ""},
        {Service::TopTen, "gid=100", ""},
        {Service::TopTen, "rgid=100", "$0"},
        {Service::Statistics, "gid=53", "$0 0 0 # 0 0 0 0 0 0 0 0 0 0 0 0 0 # *"},
        {Service::Tournament, "serverinforead=0&gid=53", "$Y Torlin_server$"},
        {Service::Tournament, "readclient2=0&gid=53&num=4", "$X 0 0 0 X X X X$"},
        {Service::Tournament, "readrating53=0&nick=Alice", "$0 0 0$"},
        {Service::Tournament, "places53=0&score1=0", "$1"},
        {Service::Tournament, "top10s53=0&nick=z", ""},
        {Service::Tournament, "top10r53=0&nick=z", ""},
        {Service::Tournament, "top10k53=0&nick=z", ""},
        {Service::Tournament, "placer53=0&rating1=0", "$1"},
        {Service::Tournament, "placek53=0&kon1=0", "$1"},
        {Service::Account, gameRecordBody("secret", 1, "-49.95", 0, 0), "no"},
    };
    // Streaming the body into the failure message names the case that failed.
    for (const Case& c : cases) EXPECT_EQ(post(c.service, c.body), c.reply) << c.body;

    std::string tables;
    // Tables are listed from 10 down to 1. Each has port 25700 plus its number (table 10 on 25710)
    // and a free-seat count of 4. One X entry per seat follows, then a closing *.
    for (int table = 10; table >= 1; --table) {
        tables += "$" + std::to_string(table) + " 127.0.0.1 " + std::to_string(25700 + table) + " 4 0 #";
        for (int seat = 1; seat <= SeatsPerTable; ++seat) tables += " X 0 0 0 X X X X";
        tables += " *";
    }
    EXPECT_EQ(post(Service::Tournament, "readtable410=53&gid=53"), tables);
}

TEST_F(RequestTest, CreatedAccountLogsInWithItsDetailsAndOnlyWithItsPassword) {
    EXPECT_EQ(post(Service::Account, createBody("Alice")), "ok");
    EXPECT_EQ(post(Service::Account, "nick=Alice&pw=secret&label0=0"),
              "$Moscow Russia 1-001 M player@mail.ru 01.02.2024 xxx xxx xxx 0 0 0$");
    // Form bodies are percent-encoded; the nick is found without regard to case.
    EXPECT_EQ(post(Service::Account, "nick=al%69CE&pw=secret&label0=0"),
              "$Moscow Russia 1-001 M player@mail.ru 01.02.2024 xxx xxx xxx 0 0 0$");
    // Passwords compare exactly: Secret differs from secret only in case and is still refused.
    EXPECT_EQ(post(Service::Account, "nick=Alice&pw=Secret&label0=0"), "no");
    // ALICE collides with Alice because nicks ignore case, so creation answers is.
    EXPECT_EQ(post(Service::Account, createBody("ALICE", "other")), "is");
    // label1 read $0 on the fresh database and reads $1 after this one account.
    EXPECT_EQ(post(Service::Account, "label1=0"), "$1");
}

TEST_F(RequestTest, LogInReplyCannotReadAsARefusal) {
    // The client takes "no" anywhere in the reply as a refusal.
    ASSERT_EQ(post(Service::Account, createBody("Bruno", "secret", "Reno")), "ok");
    const std::string reply = post(Service::Account, "nick=Bruno&pw=secret&label0=0");
    // Reno ends in no. The expected reply upper-cases its last letter to RenO, so nothing in the
    // text reads no.
    EXPECT_EQ(reply, "$RenO Russia 1-001 M player@mail.ru 01.02.2024 xxx xxx xxx 0 0 0$");
}

TEST_F(RequestTest, RatedGameIsBookedAndSettledAsSent) {
    ASSERT_EQ(post(Service::Account, createBody("Alice")), "ok");
    EXPECT_EQ(post(Service::Account, "nick=Alice&pw=secret&crdtorlinbest=0"), "$0 0 0 0 0 0 0 #$");
    // The first game is booked as a loss of 50, then settled with its result 12.
    EXPECT_EQ(post(Service::Account, gameRecordBody("secret", 1, "-49.95", 0, 0)), "ok");
    EXPECT_EQ(post(Service::Account, "nick=Alice&pw=secret&crdtorlinbest=0"), "$1 0 -49.95 0 0 0 0 #$");
    // A second record for the same game 1 replaces the booking rather than adding to it. The read
    // still shows one game, now with rating 12.05, konL 1 and score 15.
    EXPECT_EQ(post(Service::Account, gameRecordBody("secret", 1, "12.05", 1, 15)), "ok");
    EXPECT_EQ(post(Service::Account, "nick=Alice&pw=secret&crdtorlinbest=0"), "$1 0 12.05 0 1 15 0 #$");
    // A wrong password changes nothing.
    EXPECT_EQ(post(Service::Account, gameRecordBody("wrong1", 9, "99", 9, 99)), "no");
    EXPECT_EQ(post(Service::Account, "nick=Alice&pw=secret&crdtorlinbest=0"), "$1 0 12.05 0 1 15 0 #$");

    EXPECT_EQ(post(Service::Account, "kon=0"), "$1 Alice Moscow 1-001 1-001 M 12.05 *");
    // With Alice at 12.05, a rating of 12.05 places first and a rating of 1 places second, behind
    // her.
    EXPECT_EQ(post(Service::Account, "crdtorlinrating=12.05"), "$1");
    EXPECT_EQ(post(Service::Account, "crdtorlinrating=1"), "$2");
}

TEST_F(RequestTest, RatingTopTenRanksRatedAccountsAndTiesByRegistration) {
    for (const char* nick : {"Alice", "Bob", "Carol"}) ASSERT_EQ(post(Service::Account, createBody(nick)), "ok");
    const auto write = [this](const std::string& nick, const std::string& rating) {
        return post(Service::Account, "nick=" + nick + "&pw=secret&crdtorlinkon=2&crdtorlinbest=0&crdtorlinrating=" +
                                          rating + "&crdtorlinses=0&crdtorlinkonl=0&crdtorlinscore=0&crdtorlinR1=0"
                                                   "&crdtorlinR2=#");
    };
    // Carol writes 5.5 before Alice does, yet Alice lists above her. The tie follows the order the
    // accounts were created, not the order of the writes.
    ASSERT_EQ(write("Carol", "5.5"), "ok");
    ASSERT_EQ(write("Bob", "7"), "ok");
    ASSERT_EQ(write("Alice", "5.5"), "ok");
    EXPECT_EQ(post(Service::Account, "kon=0"),
              "$1 Bob Moscow 1-001 1-001 M 7 *$2 Alice Moscow 1-001 1-001 M 5.5 *$3 Carol Moscow 1-001 1-001 M 5.5 *");
}

TEST_F(RequestTest, TopTenRanksByScoreWithEarlierEntriesFirst) {
    // Traced: Bob's 100 is first and Carol's 150 goes above him. Dave's 100 ties Bob's and ranks
    // after the earlier entry, so third.
    EXPECT_EQ(post(Service::TopTen, submitBody("Bob", 100)), "$1");
    EXPECT_EQ(post(Service::TopTen, submitBody("Carol", 150)), "$1");
    EXPECT_EQ(post(Service::TopTen, submitBody("Dave", 100)), "$3");
    // A worse score of Bob's reaches a place but does not replace his entry.
    EXPECT_EQ(post(Service::TopTen, submitBody("Bob", 90)), "$3");
    EXPECT_EQ(post(Service::TopTen, "gid=53"),
              "$1 0 150 Carol 1-001 Moscow M 5.7f # # *"
              "$2 0 100 Bob 1-001 Moscow M 5.7f # # *"
              "$3 0 100 Dave 1-001 Moscow M 5.7f # # *");
    // The count is 4, one per submission, although only three entries are listed.
    EXPECT_EQ(post(Service::TopTen, "rgid=53"), "$4");
    // dave and MOSCOW find Dave's entry regardless of case.
    EXPECT_EQ(post(Service::TopTen, "gid=53&nick=dave&city=MOSCOW"), "$3 0 100 Dave 1-001 Moscow M 5.7f # # *");
    // Another game's table is its own.
    EXPECT_EQ(post(Service::TopTen, "gid=353"), "");
    // Dave's better score replaces his entry and moves it to first.
    EXPECT_EQ(post(Service::TopTen, submitBody("Dave", 160)), "$1");
    EXPECT_EQ(post(Service::TopTen, "gid=53&nick=Dave&city=Moscow"), "$1 0 160 Dave 1-001 Moscow M 5.7f # # *");
}

TEST_F(RequestTest, ChatMessagesAreNumberedByTheServerNewestFirst) {
    const std::string first = "gid=100&nick=Bob&city=Moscow&country=1-001&score=1&R7=M&R8=5.7f"
                              "&R9=12:00_01.02.2024_Torlin&R10=Hello world!*";
    // A second client that read the list before the first message was sent asks for 1 too.
    const std::string second = "gid=100&nick=Eve&city=Paris&country=1-077&score=1&R7=W&R8=5.7f"
                               "&R9=12:01_01.02.2024_Torlin&R10=Hi*";
    EXPECT_EQ(post(Service::TopTen, first), "$1");
    // Both messages ask for number 1. The server gives Eve's later message 2 and lists it first.
    EXPECT_EQ(post(Service::TopTen, second), "$1");
    // In the listing, spaces and colons read back as underscores: 12:00 becomes 12_00 and Hello
    // world! becomes Hello_world!.
    EXPECT_EQ(post(Service::TopTen, "gid=100"),
              "$1 0 2 Eve 1-077 Paris W 5.7f 12_01_01.02.2024_Torlin Hi *"
              "$2 0 1 Bob 1-001 Moscow M 5.7f 12_00_01.02.2024_Torlin Hello_world! *");
    EXPECT_EQ(post(Service::TopTen, "rgid=100"), "$2");
}

TEST_F(RequestTest, StatisticsCountStartsReportsAndLikes) {
    // Repeated stat1 requests answer a running count, $1 then $2. The R1 to R12 reports and the
    // stat3 likes keep counts of their own.
    EXPECT_EQ(post(Service::Statistics, "gid=53&stat1=1&stat2=1"), "$1");
    EXPECT_EQ(post(Service::Statistics, "gid=53&stat1=1&stat2=0"), "$2");
    EXPECT_EQ(post(Service::Statistics, "gid=53&R1=1&R2=0&R3=12&R4=0&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0"),
              "$1");
    EXPECT_EQ(post(Service::Statistics, "gid=53&R1=1&R2=1&R3=0&R4=7&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0"),
              "$2");
    EXPECT_EQ(post(Service::Statistics, "gid=53&stat3=1&stat4=Bob"), "$1");
    EXPECT_EQ(post(Service::Statistics, "gid=53&stat3=1&stat4=Eve"), "$2");
    EXPECT_EQ(post(Service::Statistics, "gid=53"), "$2 1 2 Eve 2 1 12 7 0 0 0 0 0 0 0 0 2 # *");
    // gid 54 got no requests and still reads as empty.
    EXPECT_EQ(post(Service::Statistics, "gid=54"), "$0 0 0 # 0 0 0 0 0 0 0 0 0 0 0 0 0 # *");
}

TEST_F(RequestTest, ContactCardKeepsItsFieldsAndCannotBreakItsReply) {
    ASSERT_EQ(post(Service::Account, createBody("Alice")), "ok");
    // A fresh card is fourteen empty fields joined by thirteen tildes.
    EXPECT_EQ(post(Service::Account, "nick=Alice&labelinforead=0"), "$~~~~~~~~~~~~~$");
    // Raw bodies are not decoded: "+" stays; "$" and "~" would cut the reply and become blanks.
    const std::string save =
        "nick=Alice&labelinfosave=0&namei=Ann&name2=Lee&about=a$b~c&telephone=+7 999 1%&emailo=a@b.c&website=w.org"
        "&skype=sk&ok=o&vk=v&telegram=t&facebook=f&twitter=tw&instagramm=i&youtube=y&t";
    // The read lists skype before website, the reverse of the body. The trailing &t has no = sign
    // and stays part of youtube's value.
    EXPECT_EQ(post(Service::Account, save), "ok");
    EXPECT_EQ(post(Service::Account, "nick=Alice&labelinforead=0"),
              "$Ann~Lee~a b c~+7 999 1%~a@b.c~sk~w.org~o~v~t~f~tw~i~y&t$");
    // A card saying "no" must not read as "no card".
    EXPECT_EQ(post(Service::Account, "nick=Alice&labelinfosave=0&about=no news"), "ok");
    // about is the third field, and no news comes back as nO news.
    EXPECT_EQ(post(Service::Account, "nick=Alice&labelinforead=0"), "$~~nO news~~~~~~~~~~~$");
    // Saving a card for a nick with no account is refused.
    EXPECT_EQ(post(Service::Account, "nick=Nobody&labelinfosave=0&about=x"), "no");
}

TEST_F(RequestTest, SeatTakenTwiceAnswersIsAndTablesListTenFirst) {
    for (const char* nick : {"Alice", "Bob"}) ASSERT_EQ(post(Service::Account, createBody(nick)), "ok");
    EXPECT_EQ(post(Service::Tournament, takeSeatBody(3, 1, "Alice")), "ok");
    // Bob's try at the taken seat answers is.
    EXPECT_EQ(post(Service::Tournament, takeSeatBody(3, 1, "Bob")), "is");
    // Nobody has no account and is refused.
    EXPECT_EQ(post(Service::Tournament, takeSeatBody(3, 2, "Nobody")), "no");
    // One nick, one seat: not a second one at this table nor at another.
    EXPECT_EQ(post(Service::Tournament, takeSeatBody(3, 2, "ALICE")), "no");
    // Alice already sits at table 3, so table 7 refuses her too.
    EXPECT_EQ(post(Service::Tournament, takeSeatBody(7, 1, "Alice")), "no");
    EXPECT_EQ(post(Service::Tournament, "readclient2=0&gid=53&num=3"), "$X 0 0 0 X X X X$");
    EXPECT_EQ(post(Service::Tournament, "readclient1=0&gid=53&num=3"), "$Alice 5 2 1 Russia Moscow M 10.0.0.1$");
    // Without its own address (the page failed) the seat gets the address the request came from.
    EXPECT_EQ(post(Service::Tournament, "client4on2=0&gid=53&num=3&can=1&nick2=Bob&score2=0&kon2=0&rating2=0"
                                        "&country2=Russia&city2=Moscow&sex2=M&ip2="),
              "ok");
    EXPECT_EQ(post(Service::Tournament, "readclient2=0&gid=53&num=3"), "$Bob 0 0 0 Russia Moscow M 127.0.0.1$");
    // Bob leaves seat 2, so table 3 holds only Alice when the tables are read.
    ASSERT_EQ(post(Service::Tournament, takeSeatBody(3, 2, "X", 2)), "ok");

    const std::string tables = post(Service::Tournament, "readtable410=53&gid=53");
    const std::string freeSeat = " X 0 0 0 X X X X";
    std::string expected;
    for (int table = 10; table >= 1; --table) {
        const std::string head = "$" + std::to_string(table) + " 127.0.0.1 " + std::to_string(25700 + table);
        // Table 3 shows a free-seat count of 3, with Alice in seat 1 and three free seats after
        // her.
        if (table == 3) expected += head + " 3 0 # Alice 5 2 1 Russia Moscow M 10.0.0.1" + freeSeat + freeSeat + freeSeat + " *";
        else expected += head + " 4 0 #" + freeSeat + freeSeat + freeSeat + freeSeat + " *";
    }
    EXPECT_EQ(tables, expected);

    // Once Alice leaves seat 1, Bob, now seated nowhere, may take it.
    EXPECT_EQ(post(Service::Tournament, takeSeatBody(3, 1, "X", 2)), "ok");
    EXPECT_EQ(post(Service::Tournament, "readclient1=0&gid=53&num=3"), "$X 0 0 0 X X X X$");
    EXPECT_EQ(post(Service::Tournament, takeSeatBody(3, 1, "Bob")), "ok");
}

TEST_F(RequestTest, SeatOperationsLeaveAndClearAnySeat) {
    for (const char* nick : {"Alice", "Bob", "Carol"}) ASSERT_EQ(post(Service::Account, createBody(nick)), "ok");
    ASSERT_EQ(post(Service::Tournament, takeSeatBody(5, 1, "Alice")), "ok");
    ASSERT_EQ(post(Service::Tournament, takeSeatBody(5, 2, "Bob")), "ok");
    ASSERT_EQ(post(Service::Tournament, takeSeatBody(5, 3, "Carol")), "ok");
    // Seat 1 leaves with the empty player and clears seats 2 and 3.
    EXPECT_EQ(post(Service::Tournament, takeSeatBody(5, 1, "X", 2)), "ok");
    EXPECT_EQ(post(Service::Tournament, takeSeatBody(5, 2, "X", 0)), "ok");
    EXPECT_EQ(post(Service::Tournament, takeSeatBody(5, 3, "X", 0)), "ok");
    EXPECT_EQ(post(Service::Tournament, takeSeatBody(5, 4, "X", 0)), "ok") << "clearing a free seat is no fault";
    // Every seat of table 5 reads back as the empty X player.
    for (int seat = 1; seat <= SeatsPerTable; ++seat) {
        EXPECT_EQ(post(Service::Tournament, "readclient" + std::to_string(seat) + "=0&gid=53&num=5"),
                  "$X 0 0 0 X X X X$");
    }
}

// One country's short name is empty: its players create accounts, sit down and submit.
TEST_F(RequestTest, EmptyCountryNameTravelsAsHash) {
    // country1 is empty here and comes back as # in the log-in reply.
    const std::string create = "nick=Kofi&pw=secret&city=Brazzaville&country1=&country2=6-012&sex=M&email=k@c.cg"
                               "&dater=01.02.2024&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0";
    ASSERT_EQ(post(Service::Account, create), "ok");
    EXPECT_EQ(post(Service::Account, "nick=Kofi&pw=secret&label0=0"),
              "$Brazzaville # 6-012 M k@c.cg 01.02.2024 xxx xxx xxx 0 0 0$");
    // An empty country and a literal # both store as #. Leaving the seat after each pass lets Kofi
    // sit again, since one nick holds one seat.
    for (const char* country : {"", "#"}) {
        EXPECT_EQ(post(Service::Tournament, "client4on1=0&gid=53&num=2&can=1&nick1=Kofi&score1=0&kon1=0&rating1=0"
                                            "&country1=" + std::string(country) +
                                                "&city1=Brazzaville&sex1=M&ip1=1.2.3.4"),
                  "ok");
        EXPECT_EQ(post(Service::Tournament, "readclient1=0&gid=53&num=2"), "$Kofi 0 0 0 # Brazzaville M 1.2.3.4$");
        ASSERT_EQ(post(Service::Tournament, takeSeatBody(2, 1, "X", 2)), "ok");
    }
    // The score entry's empty country also lists as #.
    EXPECT_EQ(post(Service::TopTen, "gid=353&nick=Kofi&city=Brazzaville&country=&score=40&R7=M&R8=5.7f&R9=#&R10=#*"),
              "$1");
    EXPECT_EQ(post(Service::TopTen, "gid=353"), "$1 0 40 Kofi # Brazzaville M 5.7f # # *");
}

TEST_F(RequestTest, TournamentStandingsFollowRecordedTableGames) {
    std::array<SeatPlayer, SeatsPerTable> players;
    const char* nicks[] = {"Alice", "Bob", "Carol", "Dave"};
    for (std::size_t i = 0; i < players.size(); ++i) players[i] = {nicks[i], "Russia", "Moscow", "M", "1.2.3.4", 0, 0, 0};
    // The games go to the store directly, with no seat requests. Scores add up per player: Alice
    // 30+1=31, Bob -5+2=-3, Carol 12+3=15, Dave 0+4=4.
    store_->recordTableGame(players, {30, -5, 12, 0});
    store_->recordTableGame(players, {1, 2, 3, 4});
    // alice finds Alice despite the case, and 31 is her summed score.
    EXPECT_EQ(post(Service::Tournament, "readrating53=0&nick=alice"), "$31 3 2$");
    EXPECT_EQ(post(Service::Tournament, "places53=0&score1=31"), "$1");
    // A score of 4 places third, behind 31 and 15 and level with Dave's 4.
    EXPECT_EQ(post(Service::Tournament, "places53=0&score1=4"), "$3");
    EXPECT_EQ(post(Service::Tournament, "placer53=0&rating1=0"), "$5");
    // The list runs from the highest summed score to the lowest, so Bob's -3 is last.
    EXPECT_EQ(post(Service::Tournament, "top10s53=0&nick=z"),
              "$1 Alice Moscow Russia M 31 *$2 Carol Moscow Russia M 15 *"
              "$3 Dave Moscow Russia M 4 *$4 Bob Moscow Russia M -3 *");
    // Games are equal: the earlier player first.
    EXPECT_EQ(post(Service::Tournament, "top10k53=0&nick=z").substr(0, 22), "$1 Alice Moscow Russia");
}

// Hostile requests: each is refused with "no" and changes nothing.
TEST_F(RequestTest, RefusedRequestsChangeNothing) {
    ASSERT_EQ(post(Service::Account, createBody("Alice")), "ok");
    // 5000 padding bytes are added to a body whose label1=0 alone is answered on a fresh database.
    const std::string oversized = "label1=0&pad=" + std::string(5000, 'x');
    std::string manyFields;
    // Builds 41 fields, f0=1 through f40=1, each followed by &.
    for (int i = 0; i < 41; ++i) manyFields += "f" + std::to_string(i) + "=1&";
    // Each row breaks one rule of an otherwise accepted request. Among them: a nick with a space,
    // $, ~ or #, a city with a space, a non-numeric or overflowing number, a missing password or
    // score, a rating of 1,5 or 1e5, a 21-character name, a line break, num=11, seat 5 and can=3.
    const Case cases[] = {
        {Service::Account, "nick=Al ice&pw=secret&city=Moscow&country1=Russia&country2=1-001&sex=M&email=a@b.c"
                           "&dater=01.02.2024&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0", "no"},
        {Service::Account, "nick=Al$ce&pw=secret&city=Moscow&country1=Russia&country2=1-001&sex=M&email=a@b.c"
                           "&dater=01.02.2024&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0", "no"},
        {Service::Account, "nick=Al~ce&pw=secret&city=Moscow&country1=Russia&country2=1-001&sex=M&email=a@b.c"
                           "&dater=01.02.2024&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0", "no"},
        {Service::Account, "nick=Al#ce&pw=secret&city=Moscow&country1=Russia&country2=1-001&sex=M&email=a@b.c"
                           "&dater=01.02.2024&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0", "no"},
        {Service::Account, "nick=Bob&pw=secret&city=New York&country1=USA&country2=2-001&sex=M&email=a@b.c"
                           "&dater=01.02.2024&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0", "no"},
        {Service::Account, "nick=Bob&pw=secret&city=Moscow&country1=Russia&country2=1-001&sex=M&email=a@b.c"
                           "&dater=01.02.2024&R01=xxx&R02=xxx&R03=xxx&R04=12x&R05=0&R06=0", "no"},
        {Service::Account, "nick=Bob&pw=secret&city=Moscow&country1=Russia&country2=1-001&sex=M&email=a@b.c"
                           "&dater=01.02.2024&R01=xxx&R02=xxx&R03=xxx&R04=99999999999&R05=0&R06=0", "no"},
        {Service::Account, "nick=Bob&pw=secret&city=Moscow&country1=Russia&country2=9-999&sex=M&email=a@b.c"
                           "&dater=01.02.2024&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0", "no"},
        {Service::Account, "nick=Bob&city=Moscow&country1=Russia&country2=1-001&sex=M&email=a@b.c"
                           "&dater=01.02.2024&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0", "no"},
        {Service::Account, "nick=Bob&pw=secret&city=Moscow&country1=Russia&country2=1-001&sex=X&email=a@b.c"
                           "&dater=01.02.2024&R01=x x&R02=xxx&R03=xxx&R04=0&R05=0&R06=0", "no"},
        {Service::Account, "nick=Alice&label0=0", "no"},
        {Service::Account, "nick=Alice&pw=secret&crdtorlinkon=1&crdtorlinbest=0&crdtorlinrating=1,5&crdtorlinses=0"
                           "&crdtorlinkonl=0&crdtorlinscore=0&crdtorlinR1=0&crdtorlinR2=#", "no"},
        {Service::Account, "nick=Alice&pw=secret&crdtorlinkon=1&crdtorlinbest=0&crdtorlinrating=1e5&crdtorlinses=0"
                           "&crdtorlinkonl=0&crdtorlinscore=0&crdtorlinR1=0&crdtorlinR2=a b", "no"},
        {Service::Account, "nick=Alice&labelinfosave=0&namei=" + std::string(21, 'a'), "no"},
        {Service::Account, "nick=Alice&labelinfosave=0&about=line\nbreak", "no"},
        {Service::Account, oversized, "no"},
        {Service::Account, manyFields, "no"},
        {Service::Account, "la bel1=0", "no"},
        {Service::Account, "", "no"},
        {Service::TopTen, "gid=53&nick=Bob&city=Moscow&country=1-001&score=1e5&R7=M&R8=5.7f&R9=#&R10=#*", "no"},
        {Service::TopTen, "gid=53&nick=Bob&city=Moscow&country=1-001&R7=M&R8=5.7f&R9=#&R10=#*", "no"},
        {Service::TopTen, "gid=53&nick=B*b&city=Moscow&country=1-001&score=5&R7=M&R8=5.7f&R9=#&R10=#*", "no"},
        {Service::TopTen, "gid=53&nick=Bob&city=Moscow&country=1$001&score=5&R7=M&R8=5.7f&R9=#&R10=#*", "no"},
        {Service::TopTen, "gid=53&nick=Bob&city=Moscow&country=1-001&score=5&R7=M&R8=5.7f&R9=a b&R10=#*", "no"},
        {Service::TopTen, "gid=abc&nick=Bob&city=Moscow&country=1-001&score=5&R7=M&R8=5.7f&R9=#&R10=#*", "no"},
        {Service::TopTen, "gid=0", "no"},
        {Service::Statistics, "gid=53&R1=1&R2=0&R3=-5&R4=0&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0", "no"},
        {Service::Statistics, "gid=53&R2=0&R3=5", "no"},
        {Service::Statistics, "gid=53&stat1=1&stat2=7", "no"},
        {Service::Statistics, "gid=53&stat3=1&stat4=E ve", "no"},
        {Service::Tournament, "client4on1=0&gid=53&num=11&can=1&nick1=Alice&score1=0&kon1=0&rating1=0"
                              "&country1=Russia&city1=Moscow&sex1=M&ip1=1.2.3.4", "no"},
        {Service::Tournament, "client4on1=0&gid=53&num=1&can=3", "no"},
        {Service::Tournament, "client4on5=0&gid=53&num=1&can=1&nick5=Alice&score5=0&kon5=0&rating5=0"
                              "&country5=Russia&city5=Moscow&sex5=M&ip5=1.2.3.4", "no"},
        {Service::Tournament, "client4on1=0&gid=53&num=1&can=1&nick1=Alice&score1=0&kon1=0&rating1=0"
                              "&country1=Russia&city1=Moscow&sex1=M&ip1=1.2 3.4", "no"},
        {Service::Tournament, "readclient1=0&gid=53&num=x", "no"},
        {Service::Tournament, "readclient1=0&gid=53&num=", "no"},
        {Service::Tournament, "readclient1=0&gid=53", "no"},
        {Service::Tournament, "placex53=0&score1=5", "no"},
        {Service::Tournament, "places53=0", "no"},
        {Service::Tournament, "places53=0&score1=5.5", "no"},
        {Service::Tournament, "readrating53=0", "no"},
        {Service::Tournament, "top10x53=0&nick=z", "no"},
        {Service::Account, "nick=Alice&pw=sec+ret&label0=0", "no"},
        {Service::Account, "nick=Al$ce&labelinfosave=0&about=x", "no"},
        {Service::TopTen, "gid=53&nick=Bo#b&city=Moscow&country=1-001&score=5&R7=M&R8=5.7f&R9=#&R10=#*", "no"},
        {Service::TopTen, "gid=53&nick=Bob&city=Mos~cow&country=1-001&score=5&R7=M&R8=5.7f&R9=#&R10=#*", "no"},
        {Service::TopTen, "gid=53&nick=Bob&city=Moscow&country=1-001&score=&R7=M&R8=5.7f&R9=#&R10=#*", "no"},
        {Service::TopTen, "gid=53&nick=Bob&city=Moscow&country=1-001&score=5&R7=M&R8=5.7f&R9=#&R10=a~b*", "no"},
        {Service::Statistics, "gid=53&stat3=1&stat4=E~ve", "no"},
        {Service::Statistics, "gid=53&stat1=1", "no"},
    };
    // A seat's city travels as one token of the tables' reply.
    std::vector<Case> seatCases;
    // An empty city is refused for a seat, though EmptyCountryNameTravelsAsHash accepts an empty
    // country as #.
    for (const char* city : {"Mos$cow", "Mos~cow", "Mos#cow", "Mos cow", "Mos*cow", ""}) {
        seatCases.push_back({Service::Tournament,
                          std::string("client4on1=0&gid=53&num=1&can=1&nick1=Alice&score1=0&kon1=0&rating1=0"
                                      "&country1=Russia&sex1=M&ip1=1.2.3.4&city1=") + city,
                          "no"});
    }
    for (const Case& c : cases) EXPECT_EQ(post(c.service, c.body), c.reply) << c.body;
    for (const Case& c : seatCases) EXPECT_EQ(post(c.service, c.body), c.reply) << c.body;

    // Only Alice, created before the cases, exists afterwards.
    EXPECT_EQ(store_->accountCount(), 1);
    // Her game record, card, the top ten, the statistics and every table's first seat are still as
    // on a fresh database.
    EXPECT_EQ(post(Service::Account, "nick=Alice&pw=secret&crdtorlinbest=0"), "$0 0 0 0 0 0 0 #$");
    EXPECT_EQ(post(Service::Account, "nick=Alice&labelinforead=0"), "$~~~~~~~~~~~~~$");
    EXPECT_EQ(post(Service::TopTen, "rgid=53"), "$0");
    EXPECT_EQ(post(Service::Statistics, "gid=53"), "$0 0 0 # 0 0 0 0 0 0 0 0 0 0 0 0 0 # *");
    for (int table = 1; table <= TableCount; ++table) EXPECT_FALSE(store_->seat(table, 1)) << table;
}

// Reads the database's own files: the SQLite file and its log, or every file of the
// PostgreSQL cluster (its write-ahead log holds each committed row at once).
TEST_F(RequestTest, DatabaseHoldsNoPasswordInPlainText) {
    // Both accounts share one password, so their stored hashes can be compared.
    ASSERT_EQ(post(Service::Account, createBody("Alice", "Zebra9Secret")), "ok");
    ASSERT_EQ(post(Service::Account, createBody("Bob", "Zebra9Secret")), "ok");
    const std::string hashOfAlice = store_->account("Alice")->passwordHash;
    EXPECT_NE(hashOfAlice, store_->account("Bob")->passwordHash) << "each account has its own salt";
    QStringList files;
    // Chosen at compile time. On PostgreSQL every file of the shared cluster is read; on SQLite,
    // the database file and its -wal file.
    if constexpr (testing::OnPostgres) {
        QDirIterator all(testing::PostgresCluster::shared().dataFolder(), QDir::Files, QDirIterator::Subdirectories);
        while (all.hasNext()) files << all.next();
    } else {
        files << database_.address() << database_.address() + QStringLiteral("-wal");
    }
    bool hashFound = false;  // shows that the files read are the ones written
    for (const QString& name : files) {
        QFile file(name);
        // A file that cannot be opened is skipped rather than failing the test.
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.contains("Zebra9Secret")) << name.toStdString();
        hashFound = hashFound || bytes.contains(QByteArray::fromStdString(hashOfAlice));
    }
    EXPECT_TRUE(hashFound);
    // Logging in with the plain password still succeeds, so the hash stored is the one that gets
    // checked.
    EXPECT_EQ(post(Service::Account, "nick=Alice&pw=Zebra9Secret&label0=0").front(), '$');
}

}  // namespace
}  // namespace torlin::server
