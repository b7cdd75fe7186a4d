#pragma once

#include "server/store.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <QString>
#include <memory>
#include <unordered_map>


namespace torlin::server {

// The store on Qt Sql. `where` is a file name for SQLite (one file, write-ahead log) or a
// "postgresql://user:password@host:port/database" address; a Unix socket folder is given
// as "postgresql:///database?host=/path/to/folder". The schema is brought up to date on
// opening: each version's statements run once, in order, in one transaction.
class SqlStore final : public Store {
public:
    // Throws StoreError when the database cannot be opened or migrated.
    explicit SqlStore(const QString& where);
    ~SqlStore() override;
    SqlStore(const SqlStore&) = delete;
    SqlStore& operator=(const SqlStore&) = delete;

    // The number of schema versions applied, for tests and the start-up log.
    int schemaVersion();
    bool isPostgres() const { return postgres_; }

    CreateResult createAccount(const Account& account) override;
    std::optional<Account> account(const std::string& nick) override;
    long long accountCount() override;
    std::optional<GameRecord> gameRecord(const std::string& nick) override;
    void writeGameRecord(const std::string& nick, const GameRecord& record) override;
    long long ratingPlace(double rating) override;
    std::vector<RatingEntry> ratingTopTen() override;
    std::optional<ContactCard> contactCard(const std::string& nick) override;
    bool saveContactCard(const std::string& nick, const ContactCard& card) override;
    long long resultCount(int gameId) override;
    std::vector<ResultEntry> topTen(int gameId) override;
    std::optional<ResultEntry> ownEntry(int gameId, const std::string& nick, const std::string& city) override;
    long long submitResult(int gameId, const ResultEntry& entry) override;
    long long postMessage(const ResultEntry& message) override;
    std::vector<ResultEntry> latestMessages() override;
    Statistics statistics(int gameId) override;
    long long addStart(int gameId, bool unique) override;
    long long addGameReport(int gameId, const std::array<long long, StatCounterCount>& counters) override;
    long long addLike(int gameId, const std::string& nick) override;
    std::optional<SeatPlayer> seat(int table, int seatNo) override;
    bool isSeated(const std::string& nick) override;
    bool takeSeat(int table, int seatNo, const SeatPlayer& player) override;
    void clearSeat(int table, int seatNo) override;
    std::optional<Standing> standing(const std::string& nick) override;
    long long standingPlace(StandingKind kind, long long value) override;
    std::vector<Standing> standingsTopTen(StandingKind kind) override;
    void recordTableGame(const std::array<SeatPlayer, SeatsPerTable>& players,
                         const std::array<long long, SeatsPerTable>& results) override;

private:
    class Transaction;
    class Statement;

    void open(const QString& where);
    void migrate();
    // Schema and settings: run once, not kept.
    void execute(const QString& sql);
    // Data statements: prepared on first use and kept, since preparing costs more than
    // running the small queries the services make.
    Statement run(const QString& sql, const QVariantList& values = {});
    long long scalar(const QString& sql, const QVariantList& values = {});
    // SQLite: the top ten lists and the chat board are read far more often than they change,
    // so they are kept until the database changes: "PRAGMA data_version" tells of other
    // connections' commits (other threads and processes), ownWrites_ of this one's. False
    // on PostgreSQL, which has no such cheap question: every list is read afresh there.
    bool keptListsHold();

    struct Prepared {
        std::unique_ptr<QSqlQuery> query;
        bool writes = false;
    };
    static constexpr std::size_t MaxKeptLists = 512;

    QString connectionName_;
    QSqlDatabase database_;
    std::unordered_map<QString, Prepared> statements_;
    long long ownWrites_ = 0;
    long long keptDataVersion_ = -1;
    long long keptOwnWrites_ = -1;
    std::unordered_map<int, std::vector<ResultEntry>> keptTopTens_;
    std::optional<std::vector<ResultEntry>> keptMessages_;
    bool postgres_ = false;
};

}  // namespace torlin::server
