#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace torlin::server {

// Texts are the client's Windows-1251 bytes throughout.

struct Account {
    std::string nick;
    std::string passwordHash;  // see password_hash.h; never the password itself
    std::string city, country1, country2, sex, email, dateR;
    std::string r01, r02, r03;
    long long r04 = 0, r05 = 0, r06 = 0;
};

// The account's rated-game record, stored as the client sends it.
struct GameRecord {
    long long kon = 0, best = 0, sessions = 0, konL = 0, score = 0, r1 = 0;
    double rating = 0;
    std::string r2 = "#";
};

struct RatingEntry {
    std::string nick, city, country, sex;
    double rating = 0;
};

inline constexpr int ContactFieldCount = 14;
// In the order the read-contact-card reply lists them.
using ContactCard = std::array<std::string, ContactFieldCount>;

// One line of a world top ten table (or one chat message: score is its number).
struct ResultEntry {
    int place = 0;
    long long score = 0;
    std::string nick, country, city, r07, r08, r09, r10;
};

inline constexpr int ChatGameId = 100;
inline constexpr int StatCounterCount = 12;

struct Statistics {
    long long starts = 0, uniqueStarts = 0, likes = 0, reports = 0;
    std::string lastLiker = "#";
    std::array<long long, StatCounterCount> counters{};
};

inline constexpr int TableCount = 10;
inline constexpr int SeatsPerTable = 4;

// A player in a tournament seat, as the lobby sends it.
struct SeatPlayer {
    std::string nick, country, city, sex, ip;
    long long score = 0, kon = 0, rating = 0;
};

struct Standing {
    std::string nick, city, country, sex;
    long long score = 0, rating = 0, games = 0;
};

enum class StandingKind { Score, Rating, Games };

enum class CreateResult { Created, NickTaken };

// Everything the server keeps. One implementation on Qt Sql serves SQLite and PostgreSQL;
// every method is one short transaction, so several processes may share one database.
// A method throws StoreError when the database fails.
class Store {
public:
    virtual ~Store() = default;

    virtual CreateResult createAccount(const Account& account) = 0;
    virtual std::optional<Account> account(const std::string& nick) = 0;
    virtual long long accountCount() = 0;

    virtual std::optional<GameRecord> gameRecord(const std::string& nick) = 0;
    virtual void writeGameRecord(const std::string& nick, const GameRecord& record) = 0;
    // 1 + the number of rated accounts with a higher rating.
    virtual long long ratingPlace(double rating) = 0;
    // Rated accounts, best first; ties: the earlier registered first.
    virtual std::vector<RatingEntry> ratingTopTen() = 0;

    // Nothing when there is no such account; an account without a card has empty fields.
    virtual std::optional<ContactCard> contactCard(const std::string& nick) = 0;
    // False when there is no such account.
    virtual bool saveContactCard(const std::string& nick, const ContactCard& card) = 0;

    virtual long long resultCount(int gameId) = 0;
    virtual std::vector<ResultEntry> topTen(int gameId) = 0;
    virtual std::optional<ResultEntry> ownEntry(int gameId, const std::string& nick, const std::string& city) = 0;
    // Keeps the better of the old and the new score for the nick and city; returns the
    // place the submitted score reaches (ties: earlier first, so behind its equals).
    virtual long long submitResult(int gameId, const ResultEntry& entry) = 0;
    // The chat board: the store numbers the messages; returns the new message's number.
    virtual long long postMessage(const ResultEntry& message) = 0;
    // The ten newest messages, newest first.
    virtual std::vector<ResultEntry> latestMessages() = 0;

    virtual Statistics statistics(int gameId) = 0;
    // Each returns the counter it changed, after the change.
    virtual long long addStart(int gameId, bool unique) = 0;
    virtual long long addGameReport(int gameId, const std::array<long long, StatCounterCount>& counters) = 0;
    virtual long long addLike(int gameId, const std::string& nick) = 0;

    // Seats 1..4 of table 1..10; nothing when the seat is free.
    virtual std::optional<SeatPlayer> seat(int table, int seatNo) = 0;
    // False when somebody already sits there.
    virtual bool takeSeat(int table, int seatNo, const SeatPlayer& player) = 0;
    // Whether the nick (without regard to case) holds any seat of any table.
    virtual bool isSeated(const std::string& nick) = 0;
    virtual void clearSeat(int table, int seatNo) = 0;
    virtual std::optional<Standing> standing(const std::string& nick) = 0;
    // 1 + the number of players with a greater value of that kind.
    virtual long long standingPlace(StandingKind kind, long long value) = 0;
    virtual std::vector<Standing> standingsTopTen(StandingKind kind) = 0;
    // One finished table game: each player's result is added to its score, its games grow
    // by one and its rating by the number of players it beat.
    virtual void recordTableGame(const std::array<SeatPlayer, SeatsPerTable>& players,
                                 const std::array<long long, SeatsPerTable>& results) = 0;
};

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace torlin::server
