// The store's own promises: the schema is applied once, data survives reopening, and two
// connections (two server processes) see one database.
#include "server/sql_store.h"
#include "test_database.h"

#include <gtest/gtest.h>

namespace torlin::server {
namespace {

using testing::TestDatabase;

// Fills every account field so createAccount gets a complete record; only the nick changes between
// calls.
Account accountNamed(const std::string& nick) {
    Account account;
    account.nick = nick;
    // A fixed string in the stored hash format; no test here checks a password, so it only has to
    // be stored.
    account.passwordHash = "pbkdf2-sha256$1$c2FsdA==$a2V5";
    account.city = "Moscow";
    account.country1 = "Russia";
    account.country2 = "1-001";
    account.sex = "M";
    account.email = "a@b.c";
    account.dateR = "01.02.2024";
    account.r01 = account.r02 = account.r03 = "xxx";
    return account;
}

// Version 2 on the first open and again after reopening shows the schema is applied once and left
// alone; a count of 1 shows the account persisted.
TEST(StoreTest, ReopeningKeepsDataAndSchemaVersion) {
    TestDatabase database;
    TORLIN_SKIP_WITHOUT(database);
    {
        SqlStore store(database.address());
        EXPECT_EQ(store.schemaVersion(), 2);
        ASSERT_EQ(store.createAccount(accountNamed("Alice")), CreateResult::Created);
    }
    SqlStore reopened(database.address());
    EXPECT_EQ(reopened.schemaVersion(), 2);
    EXPECT_EQ(reopened.accountCount(), 1);
}

// Two SqlStore objects on one address stand in for two server processes sharing one database.
TEST(StoreTest, TwoConnectionsShareAccountsSeatsAndChatNumbers) {
    TestDatabase database;
    TORLIN_SKIP_WITHOUT(database);
    SqlStore first(database.address());
    SqlStore second(database.address());
    ASSERT_EQ(first.createAccount(accountNamed("Alice")), CreateResult::Created);
    // Nick uniqueness ignores case across connections: "aLICE" collides with "Alice", and a lookup
    // by "alice" finds the account.
    EXPECT_EQ(second.createAccount(accountNamed("aLICE")), CreateResult::NickTaken);
    ASSERT_TRUE(second.account("alice"));

    const SeatPlayer player{"Alice", "Russia", "Moscow", "M", "1.2.3.4", 0, 0, 0};
    // Table 2, seat 3 goes to the first taker; the same seat through the other connection returns
    // false.
    EXPECT_TRUE(first.takeSeat(2, 3, player));
    EXPECT_FALSE(second.takeSeat(2, 3, player));

    ResultEntry message{0, 0, "Alice", "1-001", "Moscow", "M", "5.7f", "t", "hello"};
    // postMessage returns a number that keeps counting across connections, 1 then 2, and the
    // newest message is listed first, carrying that number as its score.
    EXPECT_EQ(first.postMessage(message), 1);
    EXPECT_EQ(second.postMessage(message), 2);
    EXPECT_EQ(first.latestMessages().front().score, 2);
}

// Statements are reused and lists kept between reads: a read must still see every commit,
// its own connection's and another's (another thread or process).
TEST(StoreTest, ReadsSeeTheWritesOfThisAndOtherConnectionsAtOnce) {
    TestDatabase database;
    TORLIN_SKIP_WITHOUT(database);
    SqlStore first(database.address());
    SqlStore second(database.address());
    const auto entry = [](const std::string& nick, long long score) {
        return ResultEntry{0, score, nick, "1-001", "Moscow", "M", "5.7f", "#", "#"};
    };
    // leader returns the front nick plus the list size, or empty with no results; each check
    // confirms both the higher score leading and the list growing, e.g. Boris 20 over Alice 10
    // gives "Boris 2".
    const auto leader = [&first] {
        const std::vector<ResultEntry> list = first.topTen(53);
        return list.empty() ? std::string() : list.front().nick + " " + std::to_string(list.size());
    };
    EXPECT_EQ(leader(), "");
    first.submitResult(53, entry("Alice", 10));
    EXPECT_EQ(leader(), "Alice 1");
    second.submitResult(53, entry("Boris", 20));
    EXPECT_EQ(leader(), "Boris 2");
    first.submitResult(53, entry("Clara", 30));
    EXPECT_EQ(leader(), "Clara 3");
    EXPECT_TRUE(first.topTen(54).empty()) << "each game id has its own list";

    ResultEntry message{0, 0, "Alice", "1-001", "Moscow", "M", "5.7f", "t", "hello"};
    EXPECT_TRUE(first.latestMessages().empty());
    second.postMessage(message);
    // A post from the second connection is visible to the first on its very next read.
    EXPECT_EQ(first.latestMessages().size(), 1U);
    first.postMessage(message);
    EXPECT_EQ(first.latestMessages().front().score, 2);
}

TEST(StoreTest, TextsComeBackByteForByte) {
    TestDatabase database;
    TORLIN_SKIP_WITHOUT(database);
    SqlStore store(database.address());
    // Windows-1251 "Москва" and every high byte a contact card might hold.
    Account account = accountNamed("Ivan");
    account.city = "\xCC\xEE\xF1\xEA\xE2\xE0";
    ASSERT_EQ(store.createAccount(account), CreateResult::Created);
    // The lookup uses an upper-case nick and must return the city bytes unchanged.
    EXPECT_EQ(store.account("IVAN")->city, account.city);
    ContactCard card;
    // Slot 2 gets the 128 bytes from 0x80 to 0xFF in ascending order; comparing the whole card
    // also checks that the other slots come back as they were.
    for (int byte = 0x80; byte <= 0xFF; ++byte) card[2] += static_cast<char>(byte);
    ASSERT_TRUE(store.saveContactCard("Ivan", card));
    EXPECT_EQ(store.contactCard("ivan"), card);
}

TEST(StoreTest, CyrillicNicksAreUniqueWithoutRegardToCase) {
    TestDatabase database;
    TORLIN_SKIP_WITHOUT(database);
    // The two nicks differ only in their first byte, so NickTaken shows the store's case folding
    // covers these bytes too.
    SqlStore store(database.address());
    ASSERT_EQ(store.createAccount(accountNamed("\xC8\xE2\xE0\xED")), CreateResult::Created);  // Иван
    EXPECT_EQ(store.createAccount(accountNamed("\xE8\xE2\xE0\xED")), CreateResult::NickTaken);  // иван
}

}  // namespace
}  // namespace torlin::server
