#include "server/sql_store.h"

#include "server/text_bytes.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>
#include <QVariant>
#include <atomic>
#include <utility>

namespace torlin::server {

namespace {

// How long a statement waits for another process's write before it fails.
constexpr int SqliteBusyTimeoutMs = 10000;

// Each version is applied once; never edit a released version, add the next one.
// "%ID%" is the one word the two databases spell differently: an auto-numbered key.
const std::vector<QStringList>& schemaVersions() {
    // Version n is versions[n - 1], and schemaVersion reports how many have been applied. The
    // second version swaps the score index for one that matches the top-ten ordering.
    static const std::vector<QStringList> versions{
        {
            "CREATE TABLE accounts (id %ID%, nick TEXT NOT NULL, nick_key TEXT NOT NULL UNIQUE,"
            " password_hash TEXT NOT NULL, city TEXT NOT NULL, country1 TEXT NOT NULL,"
            " country2 TEXT NOT NULL, sex TEXT NOT NULL, email TEXT NOT NULL, date_r TEXT NOT NULL,"
            " r01 TEXT NOT NULL, r02 TEXT NOT NULL, r03 TEXT NOT NULL,"
            " r04 BIGINT NOT NULL, r05 BIGINT NOT NULL, r06 BIGINT NOT NULL,"
            " kon BIGINT NOT NULL DEFAULT 0, best BIGINT NOT NULL DEFAULT 0,"
            " rating DOUBLE PRECISION NOT NULL DEFAULT 0, sessions BIGINT NOT NULL DEFAULT 0,"
            " kon_l BIGINT NOT NULL DEFAULT 0, score BIGINT NOT NULL DEFAULT 0,"
            " r1 BIGINT NOT NULL DEFAULT 0, r2 TEXT NOT NULL DEFAULT '#', card TEXT)",
            "CREATE INDEX accounts_by_rating ON accounts (rating)",
            "CREATE TABLE results (id %ID%, game_id INTEGER NOT NULL, nick TEXT NOT NULL,"
            " nick_key TEXT NOT NULL, city TEXT NOT NULL, city_key TEXT NOT NULL, country TEXT NOT NULL,"
            " r07 TEXT NOT NULL, r08 TEXT NOT NULL, r09 TEXT NOT NULL, r10 TEXT NOT NULL,"
            " score BIGINT NOT NULL, achieved BIGINT NOT NULL, UNIQUE (game_id, nick_key, city_key))",
            "CREATE INDEX results_by_score ON results (game_id, score)",
            "CREATE TABLE result_counts (game_id INTEGER PRIMARY KEY, games BIGINT NOT NULL)",
            "CREATE TABLE chat (number BIGINT PRIMARY KEY, nick TEXT NOT NULL, country TEXT NOT NULL,"
            " city TEXT NOT NULL, r07 TEXT NOT NULL, r08 TEXT NOT NULL, r09 TEXT NOT NULL, r10 TEXT NOT NULL)",
            "CREATE TABLE statistics (game_id INTEGER PRIMARY KEY, starts BIGINT NOT NULL DEFAULT 0,"
            " unique_starts BIGINT NOT NULL DEFAULT 0, likes BIGINT NOT NULL DEFAULT 0,"
            " reports BIGINT NOT NULL DEFAULT 0, last_liker TEXT NOT NULL DEFAULT '#',"
            " c1 BIGINT NOT NULL DEFAULT 0, c2 BIGINT NOT NULL DEFAULT 0, c3 BIGINT NOT NULL DEFAULT 0,"
            " c4 BIGINT NOT NULL DEFAULT 0, c5 BIGINT NOT NULL DEFAULT 0, c6 BIGINT NOT NULL DEFAULT 0,"
            " c7 BIGINT NOT NULL DEFAULT 0, c8 BIGINT NOT NULL DEFAULT 0, c9 BIGINT NOT NULL DEFAULT 0,"
            " c10 BIGINT NOT NULL DEFAULT 0, c11 BIGINT NOT NULL DEFAULT 0, c12 BIGINT NOT NULL DEFAULT 0)",
            "CREATE TABLE seats (table_no INTEGER NOT NULL, seat_no INTEGER NOT NULL, nick TEXT NOT NULL,"
            " country TEXT NOT NULL, city TEXT NOT NULL, sex TEXT NOT NULL, ip TEXT NOT NULL,"
            " score BIGINT NOT NULL, kon BIGINT NOT NULL, rating BIGINT NOT NULL,"
            " PRIMARY KEY (table_no, seat_no))",
            "CREATE TABLE standings (id %ID%, nick_key TEXT NOT NULL UNIQUE, nick TEXT NOT NULL,"
            " city TEXT NOT NULL, country TEXT NOT NULL, sex TEXT NOT NULL, score BIGINT NOT NULL,"
            " rating BIGINT NOT NULL, games BIGINT NOT NULL)",
        },
        {
            // The top ten's own order, so a list is read off the index instead of sorted.
            "CREATE INDEX results_by_rank ON results (game_id, score DESC, achieved, id)",
            "DROP INDEX results_by_score",
        },
    };
    return versions;
}

// All text passes through toStored and fromStored on its way in and out, so columns hold the
// converted form.
QString storedText(const std::string& bytes) { return toStored(bytes); }
std::string textOf(const QSqlQuery& query, int column) { return fromStored(query.value(column).toString()); }
long long numberOf(const QSqlQuery& query, int column) { return query.value(column).toLongLong(); }

// The name returned here is spliced into SQL text because a column name cannot be a bound value.
// It is always one of three fixed names.
QString standingColumn(StandingKind kind) {
    switch (kind) {
    case StandingKind::Score: return "score";
    case StandingKind::Rating: return "rating";
    case StandingKind::Games: return "games";
    }
    return "score";
}

constexpr char CardSeparator = '\n';

// Joins the ContactFieldCount fields with newlines; fields "a", "b" and "c" become "a\nb\nc".
std::string joinedCard(const ContactCard& card) {
    std::string text;
    for (int index = 0; index < ContactFieldCount; ++index) {
        if (index > 0) text += CardSeparator;
        text += card[static_cast<std::size_t>(index)];
    }
    return text;
}

// Fills the fields in order, one piece per newline. Traced on "a\nb" for a three-field card: "a",
// then "b", then the third field stays empty. Text after the last field's separator is not read.
ContactCard splitCard(const std::string& text) {
    ContactCard card;
    std::size_t index = 0;
    std::size_t start = 0;
    while (index < card.size()) {
        const std::size_t end = text.find(CardSeparator, start);
        card[index++] = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return card;
}

// Qt identifies connections by name, so each store takes the next number. The counter is atomic so
// stores built on different threads never share a name.
std::atomic<int> connectionCounter{0};

}  // namespace

// Commits on commit(), rolls back when left by an exception.
class SqlStore::Transaction {
public:
    explicit Transaction(QSqlDatabase& database) : database_(database) {
        // A transaction that cannot begin throws at once, so no statement runs outside it.
        if (!database_.transaction()) throw StoreError("cannot begin: " + database_.lastError().text().toStdString());
    }
    // done_ is set only after a successful commit, so a throwing commit also leads to a rollback
    // here.
    ~Transaction() {
        if (!done_) database_.rollback();
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit() {
        if (!database_.commit()) throw StoreError("cannot commit: " + database_.lastError().text().toStdString());
        done_ = true;
    }

private:
    QSqlDatabase& database_;
    bool done_ = false;
};

// One use of a reused statement. Reset when the use ends: SQLite then ends the statement's
// read, so the next use sees what other connections committed meanwhile. One statement is
// never in use twice at once: no caller runs a statement while reading the same one.
class SqlStore::Statement {
public:
    explicit Statement(QSqlQuery& query) : query_(&query) {}
    // The moved-from Statement loses its pointer, so only one of the two finishes the query.
    Statement(Statement&& other) noexcept : query_(std::exchange(other.query_, nullptr)) {}
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement& operator=(Statement&&) = delete;
    ~Statement() {
        if (query_) query_->finish();
    }
    // Lets textOf and numberOf read a Statement as a QSqlQuery.
    operator const QSqlQuery&() const { return *query_; }
    bool next() { return query_->next(); }
    QVariant value(int column) const { return query_->value(column); }
    int numRowsAffected() const { return query_->numRowsAffected(); }

private:
    QSqlQuery* query_;
};

SqlStore::SqlStore(const QString& where)
    : connectionName_(QStringLiteral("torlin-store-%1").arg(connectionCounter.fetch_add(1))) {
    open(where);
    migrate();
}

SqlStore::~SqlStore() {
    // The cached queries go first because they use the connection. database_ is reset so that no
    // copy of the connection is left when removeDatabase runs.
    statements_.clear();
    database_.close();
    database_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName_);
}

void SqlStore::open(const QString& where) {
    if (where.startsWith(QLatin1String("postgresql://")) || where.startsWith(QLatin1String("postgres://"))) {
        postgres_ = true;
        const QUrl url(where);
        database_ = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName_);
        const QString socketFolder = QUrlQuery(url).queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
        database_.setHostName(socketFolder.isEmpty() ? url.host() : socketFolder);
        if (url.port() > 0) database_.setPort(url.port());
        database_.setDatabaseName(url.path().mid(1));
        database_.setUserName(url.userName(QUrl::FullyDecoded));
        database_.setPassword(url.password(QUrl::FullyDecoded));
    } else {
        database_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
        database_.setDatabaseName(where);
        // Another process writing waits for us instead of failing at once.
        database_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(SqliteBusyTimeoutMs));
    }
    // isValid is false when the Qt driver for the chosen database cannot be loaded.
    if (!database_.isValid() || !database_.open()) {
        throw StoreError("cannot open the database " + where.toStdString() + ": " +
                         database_.lastError().text().toStdString());
    }
    if (postgres_) {
        // "already exists, skipping" and the like are no news for the log.
        execute(QStringLiteral("SET client_min_messages TO WARNING"));
    } else {
        // One file, readers never wait for the writer, and a commit is on disk when it returns.
        // Switching the file to WAL takes it whole, and SQLite answers "locked" at once, without
        // waiting, while another process is opening the same file: so ask again for a while.
        const QDeadlineTimer deadline(SqliteBusyTimeoutMs);
        // Retries every 20 ms until the 10 second deadline, then rethrows the last error.
        for (;;) {
            try {
                execute(QStringLiteral("PRAGMA journal_mode=WAL"));
                break;
            } catch (const StoreError&) {
                if (deadline.hasExpired()) throw;
                QThread::msleep(20);
            }
        }
        // Set after WAL so that every commit waits for the disk.
        execute(QStringLiteral("PRAGMA synchronous=FULL"));
    }
}

// For one-off statements, which are neither cached nor counted as writes.
void SqlStore::execute(const QString& sql) {
    QSqlQuery query(database_);
    if (!query.exec(sql)) throw StoreError("statement failed: " + query.lastError().text().toStdString());
}

SqlStore::Statement SqlStore::run(const QString& sql, const QVariantList& values) {
    // operator[] inserts an empty entry for new SQL text, so an entry that fails to prepare is
    // erased again and leaves nothing empty in the cache.
    Prepared& cached = statements_[sql];
    if (!cached.query) {
        auto query = std::make_unique<QSqlQuery>(database_);
        // No copy of the rows for scrolling back: every reader goes forward once.
        query->setForwardOnly(true);
        if (!query->prepare(sql)) {
            const std::string error = query->lastError().text().toStdString();
            statements_.erase(sql);
            throw StoreError("bad statement: " + error);
        }
        cached.query = std::move(query);
        cached.writes = !sql.startsWith(QLatin1String("SELECT")) && !sql.startsWith(QLatin1String("PRAGMA"));
    }
    // Counted before exec, so even a failed write makes keptListsHold drop the kept lists.
    if (cached.writes) ++ownWrites_;
    QSqlQuery& query = *cached.query;
    // Values bind by position, in the order of the "?" marks.
    for (qsizetype index = 0; index < values.size(); ++index) query.bindValue(static_cast<int>(index), values[index]);
    // Built before exec so that a throwing exec still finishes the query when the Statement is
    // destroyed.
    Statement statement(query);
    if (!query.exec()) throw StoreError("statement failed: " + query.lastError().text().toStdString());
    return statement;
}

long long SqlStore::scalar(const QString& sql, const QVariantList& values) {
    Statement query = run(sql, values);
    // No row gives 0; for example, resultCount of a game with no submissions is 0.
    return query.next() ? query.value(0).toLongLong() : 0;
}

int SqlStore::schemaVersion() {
    return static_cast<int>(scalar(QStringLiteral("SELECT COALESCE(MAX(version), 0) FROM schema_version")));
}

// Processes starting at once: a second one's insert of a version waits for the first one's
// transaction and then fails on the key, so it rolls back and reads again. Each failure
// means another process got further (its table or one more version), so a process fails at
// most once per version and once on creating the version table.
void SqlStore::migrate() {
    const auto& versions = schemaVersions();
    // With two versions this allows 4 attempts: at most one failure for the version table and one
    // for each version, so the fourth try succeeds.
    const int attempts = static_cast<int>(versions.size()) + 2;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        try {
            execute(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER PRIMARY KEY)"));
            for (int version = schemaVersion() + 1; version <= static_cast<int>(versions.size()); ++version) {
                Transaction transaction(database_);
                // The version row is inserted before its DDL, so a competing process fails on the
                // key before it runs any of that version's statements.
                run(QStringLiteral("INSERT INTO schema_version (version) VALUES (?)"), {version});
                const QString autoId =
                    postgres_ ? QStringLiteral("BIGSERIAL PRIMARY KEY") : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
                // Taken by value, so replace changes the copy and not the static list.
                for (QString statement : versions[static_cast<std::size_t>(version - 1)]) {
                    execute(statement.replace(QLatin1String("%ID%"), autoId));
                }
                transaction.commit();
            }
            return;
        } catch (const StoreError&) {
            if (attempt == attempts - 1) throw;
        }
    }
}

// Lookups go through nickKey, so nicks with the same key count as one account. The display nick is
// kept as first given.
CreateResult SqlStore::createAccount(const Account& a) {
    // The unique key decides, so two processes cannot both create one nick.
    Statement query = run(
        QStringLiteral("INSERT INTO accounts (nick, nick_key, password_hash, city, country1, country2, sex, email, date_r,"
                       " r01, r02, r03, r04, r05, r06) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
                       " ON CONFLICT (nick_key) DO NOTHING"),
        {storedText(a.nick), storedText(nickKey(a.nick)), storedText(a.passwordHash), storedText(a.city),
         storedText(a.country1), storedText(a.country2), storedText(a.sex), storedText(a.email), storedText(a.dateR),
         storedText(a.r01), storedText(a.r02), storedText(a.r03), a.r04, a.r05, a.r06});
    // ON CONFLICT DO NOTHING leaves zero rows affected when the key exists.
    return query.numRowsAffected() == 1 ? CreateResult::Created : CreateResult::NickTaken;
}

std::optional<Account> SqlStore::account(const std::string& nick) {
    Statement query = run(QStringLiteral("SELECT nick, password_hash, city, country1, country2, sex, email, date_r,"
                                         " r01, r02, r03, r04, r05, r06 FROM accounts WHERE nick_key = ?"),
                          {storedText(nickKey(nick))});
    if (!query.next()) return std::nullopt;
    Account a;
    a.nick = textOf(query, 0);
    a.passwordHash = textOf(query, 1);
    a.city = textOf(query, 2);
    a.country1 = textOf(query, 3);
    a.country2 = textOf(query, 4);
    a.sex = textOf(query, 5);
    a.email = textOf(query, 6);
    a.dateR = textOf(query, 7);
    a.r01 = textOf(query, 8);
    a.r02 = textOf(query, 9);
    a.r03 = textOf(query, 10);
    a.r04 = numberOf(query, 11);
    a.r05 = numberOf(query, 12);
    a.r06 = numberOf(query, 13);
    return a;
}

long long SqlStore::accountCount() { return scalar(QStringLiteral("SELECT COUNT(*) FROM accounts")); }

std::optional<GameRecord> SqlStore::gameRecord(const std::string& nick) {
    Statement query = run(QStringLiteral("SELECT kon, best, rating, sessions, kon_l, score, r1, r2 FROM accounts"
                                         " WHERE nick_key = ?"),
                          {storedText(nickKey(nick))});
    if (!query.next()) return std::nullopt;
    GameRecord record;
    record.kon = numberOf(query, 0);
    record.best = numberOf(query, 1);
    record.rating = query.value(2).toDouble();
    record.sessions = numberOf(query, 3);
    record.konL = numberOf(query, 4);
    record.score = numberOf(query, 5);
    record.r1 = numberOf(query, 6);
    record.r2 = textOf(query, 7);
    return record;
}

void SqlStore::writeGameRecord(const std::string& nick, const GameRecord& r) {
    // Updates nothing when no account has this nick.
    run(QStringLiteral("UPDATE accounts SET kon = ?, best = ?, rating = ?, sessions = ?, kon_l = ?, score = ?,"
                       " r1 = ?, r2 = ? WHERE nick_key = ?"),
        {r.kon, r.best, r.rating, r.sessions, r.konL, r.score, r.r1, storedText(r.r2), storedText(nickKey(nick))});
}

long long SqlStore::ratingPlace(double rating) {
    // Only accounts with kon > 0 are ranked. Ratings 9, 7 and 7 give a rating of 7 place 2, shared
    // by both.
    return 1 + scalar(QStringLiteral("SELECT COUNT(*) FROM accounts WHERE kon > 0 AND rating > ?"), {rating});
}

std::vector<RatingEntry> SqlStore::ratingTopTen() {
    Statement query = run(QStringLiteral("SELECT nick, city, country2, sex, rating FROM accounts WHERE kon > 0"
                                         " ORDER BY rating DESC, id ASC LIMIT 10"));
    std::vector<RatingEntry> entries;
    while (query.next()) {
        entries.push_back({textOf(query, 0), textOf(query, 1), textOf(query, 2), textOf(query, 3), query.value(4).toDouble()});
    }
    return entries;
}

std::optional<ContactCard> SqlStore::contactCard(const std::string& nick) {
    Statement query = run(QStringLiteral("SELECT card FROM accounts WHERE nick_key = ?"), {storedText(nickKey(nick))});
    if (!query.next()) return std::nullopt;
    // A NULL card belongs to an account that never saved one; it reads as an empty card. nullopt
    // means the account itself is missing.
    if (query.value(0).isNull()) return ContactCard{};
    return splitCard(textOf(query, 0));
}

bool SqlStore::saveContactCard(const std::string& nick, const ContactCard& card) {
    Statement query = run(QStringLiteral("UPDATE accounts SET card = ? WHERE nick_key = ?"),
                          {storedText(joinedCard(card)), storedText(nickKey(nick))});
    // Returns false when no account has this nick.
    return query.numRowsAffected() == 1;
}

long long SqlStore::resultCount(int gameId) {
    return scalar(QStringLiteral("SELECT games FROM result_counts WHERE game_id = ?"), {gameId});
}

namespace {

// Column positions here are the ones resultOf reads: 0 is score and 1 to 7 are the texts.
const QString resultColumns = QStringLiteral("score, nick, country, city, r07, r08, r09, r10");

ResultEntry resultOf(const QSqlQuery& query, int place) {
    // For chat rows, column 0 holds the message number, so a message's number travels in score.
    return {place,           numberOf(query, 0), textOf(query, 1), textOf(query, 2), textOf(query, 3),
            textOf(query, 4), textOf(query, 5),  textOf(query, 6), textOf(query, 7)};
}

}  // namespace

bool SqlStore::keptListsHold() {
    // PostgreSQL never keeps lists. SQLite's data_version changes only when another connection
    // commits, so this connection's own writes are tracked through ownWrites_.
    if (postgres_) return false;
    const long long version = scalar(QStringLiteral("PRAGMA data_version"));
    if (version != keptDataVersion_ || ownWrites_ != keptOwnWrites_) {
        keptTopTens_.clear();
        keptMessages_.reset();
        keptDataVersion_ = version;
        keptOwnWrites_ = ownWrites_;
    }
    return true;
}

std::vector<ResultEntry> SqlStore::topTen(int gameId) {
    const bool keeping = keptListsHold();
    if (keeping) {
        // Returns a copy, so callers cannot change the kept list.
        if (const auto kept = keptTopTens_.find(gameId); kept != keptTopTens_.end()) return kept->second;
    }
    std::vector<ResultEntry> entries;
    {
        Statement query = run("SELECT " + resultColumns +
                                  " FROM results WHERE game_id = ? ORDER BY score DESC, achieved ASC, id ASC LIMIT 10",
                              {gameId});
        while (query.next()) entries.push_back(resultOf(query, static_cast<int>(entries.size()) + 1));
    }
    // Any game id may be asked for; a few hundred lists are all that is ever busy.
    if (keeping && keptTopTens_.size() < MaxKeptLists) keptTopTens_.emplace(gameId, entries);
    return entries;
}

std::optional<ResultEntry> SqlStore::ownEntry(int gameId, const std::string& nick, const std::string& city) {
    Statement query = run("SELECT " + resultColumns +
                              ", achieved, id FROM results WHERE game_id = ? AND nick_key = ? AND city_key = ?",
                          {gameId, storedText(nickKey(nick)), storedText(nickKey(city))});
    if (!query.next()) return std::nullopt;
    const long long score = numberOf(query, 0);
    const long long achieved = numberOf(query, 8);
    const long long id = numberOf(query, 9);
    // Counts rows ahead in topTen's order: higher score, then earlier achieved, then lower id.
    // Scores 50 and 40 ahead, plus an earlier 40, leave this 40 with ahead = 2 and place 3.
    const long long ahead = scalar(QStringLiteral("SELECT COUNT(*) FROM results WHERE game_id = ? AND (score > ?"
                                                  " OR (score = ? AND (achieved < ? OR (achieved = ? AND id < ?))))"),
                                   {gameId, score, score, achieved, achieved, id});
    return resultOf(query, static_cast<int>(ahead + 1));
}

long long SqlStore::submitResult(int gameId, const ResultEntry& e) {
    Transaction transaction(database_);
    const QString nick = storedText(nickKey(e.nick));
    const QString city = storedText(nickKey(e.city));
    // Nick and city keys decide the row, and a submission replaces it only with a strictly higher
    // score. Lower or equal scores leave the stored entry as it was.
    run(QStringLiteral("INSERT INTO results (game_id, nick, nick_key, city, city_key, country, r07, r08, r09, r10,"
                       " score, achieved) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
                       " ON CONFLICT (game_id, nick_key, city_key) DO UPDATE SET nick = excluded.nick,"
                       " city = excluded.city, country = excluded.country, r07 = excluded.r07, r08 = excluded.r08,"
                       " r09 = excluded.r09, r10 = excluded.r10, score = excluded.score, achieved = excluded.achieved"
                       " WHERE excluded.score > results.score"),
        {gameId, storedText(e.nick), nick, storedText(e.city), city, storedText(e.country), storedText(e.r07),
         storedText(e.r08), storedText(e.r09), storedText(e.r10), e.score, QDateTime::currentMSecsSinceEpoch()});
    // Runs for every submission, whether or not the best score changed.
    run(QStringLiteral("INSERT INTO result_counts (game_id, games) VALUES (?, 1)"
                       " ON CONFLICT (game_id) DO UPDATE SET games = result_counts.games + 1"),
        {gameId});
    // Equal scores stay ahead (they came earlier); the player's own entry does not count.
    const long long ahead = scalar(QStringLiteral("SELECT COUNT(*) FROM results WHERE game_id = ? AND score >= ?"
                                                  " AND NOT (nick_key = ? AND city_key = ?)"),
                                   {gameId, e.score, nick, city});
    transaction.commit();
    return ahead + 1;
}

long long SqlStore::postMessage(const ResultEntry& m) {
    // Two processes may pick the same number; the key refuses the second, which tries again.
    for (int attempt = 0;; ++attempt) {
        try {
            Transaction transaction(database_);
            const long long number = scalar(QStringLiteral("SELECT COALESCE(MAX(number), 0) + 1 FROM chat"));
            run(QStringLiteral("INSERT INTO chat (number, nick, country, city, r07, r08, r09, r10)"
                               " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {number, storedText(m.nick), storedText(m.country), storedText(m.city), storedText(m.r07),
                 storedText(m.r08), storedText(m.r09), storedText(m.r10)});
            transaction.commit();
            return number;
        } catch (const StoreError&) {
            if (attempt == 4) throw;
        }
    }
}

std::vector<ResultEntry> SqlStore::latestMessages() {
    const bool keeping = keptListsHold();
    // Newest first, at most ten, kept like the top ten lists.
    if (keeping && keptMessages_) return *keptMessages_;
    std::vector<ResultEntry> entries;
    {
        Statement query = run(QStringLiteral("SELECT number, nick, country, city, r07, r08, r09, r10 FROM chat"
                                             " ORDER BY number DESC LIMIT 10"));
        while (query.next()) entries.push_back(resultOf(query, static_cast<int>(entries.size()) + 1));
    }
    if (keeping) keptMessages_ = entries;
    return entries;
}

Statistics SqlStore::statistics(int gameId) {
    Statement query = run(QStringLiteral("SELECT starts, unique_starts, likes, reports, last_liker, c1, c2, c3, c4, c5,"
                                         " c6, c7, c8, c9, c10, c11, c12 FROM statistics WHERE game_id = ?"),
                          {gameId});
    Statistics statistics;
    // A game with no row answers a default Statistics.
    if (!query.next()) return statistics;
    statistics.starts = numberOf(query, 0);
    statistics.uniqueStarts = numberOf(query, 1);
    statistics.likes = numberOf(query, 2);
    statistics.reports = numberOf(query, 3);
    statistics.lastLiker = textOf(query, 4);
    for (int index = 0; index < StatCounterCount; ++index) {
        statistics.counters[static_cast<std::size_t>(index)] = numberOf(query, 5 + index);
    }
    return statistics;
}

long long SqlStore::addStart(int gameId, bool unique) {
    // The first start inserts a row with starts 1. After that, starts rises by 1 and unique_starts
    // by 0 or 1. RETURNING gives the new starts count.
    return scalar(QStringLiteral("INSERT INTO statistics (game_id, starts, unique_starts) VALUES (?, 1, ?)"
                                 " ON CONFLICT (game_id) DO UPDATE SET starts = statistics.starts + 1,"
                                 " unique_starts = statistics.unique_starts + excluded.unique_starts RETURNING starts"),
                  {gameId, unique ? 1 : 0});
}

// The column list is built from StatCounterCount, not from input. For two counters it adds ", c1,
// c2", ", ?, ?" and ", c1 = statistics.c1 + excluded.c1" with the same for c2. Values are the game
// id and then the counters in order.
long long SqlStore::addGameReport(int gameId, const std::array<long long, StatCounterCount>& counters) {
    QString columns;
    QString placeholders;
    QString sums;
    QVariantList values{gameId};
    for (int index = 1; index <= StatCounterCount; ++index) {
        const QString column = QStringLiteral("c%1").arg(index);
        columns += ", " + column;
        placeholders += ", ?";
        sums += QStringLiteral(", %1 = statistics.%1 + excluded.%1").arg(column);
        values.append(counters[static_cast<std::size_t>(index - 1)]);
    }
    return scalar("INSERT INTO statistics (game_id, reports" + columns + ") VALUES (?, 1" + placeholders +
                      ") ON CONFLICT (game_id) DO UPDATE SET reports = statistics.reports + 1" + sums +
                      " RETURNING reports",
                  values);
}

long long SqlStore::addLike(int gameId, const std::string& nick) {
    // last_liker holds the nick as given, not its key.
    return scalar(QStringLiteral("INSERT INTO statistics (game_id, likes, last_liker) VALUES (?, 1, ?)"
                                 " ON CONFLICT (game_id) DO UPDATE SET likes = statistics.likes + 1,"
                                 " last_liker = excluded.last_liker RETURNING likes"),
                  {gameId, storedText(nick)});
}

std::optional<SeatPlayer> SqlStore::seat(int table, int seatNo) {
    Statement query = run(QStringLiteral("SELECT nick, country, city, sex, ip, score, kon, rating FROM seats"
                                         " WHERE table_no = ? AND seat_no = ?"),
                          {table, seatNo});
    if (!query.next()) return std::nullopt;
    return SeatPlayer{textOf(query, 0),   textOf(query, 1),   textOf(query, 2),  textOf(query, 3),
                      textOf(query, 4),   numberOf(query, 5), numberOf(query, 6), numberOf(query, 7)};
}

bool SqlStore::takeSeat(int table, int seatNo, const SeatPlayer& p) {
    Statement query = run(QStringLiteral("INSERT INTO seats (table_no, seat_no, nick, country, city, sex, ip, score,"
                                         " kon, rating) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
                                         " ON CONFLICT (table_no, seat_no) DO NOTHING"),
                          {table, seatNo, storedText(p.nick), storedText(p.country), storedText(p.city),
                           storedText(p.sex), storedText(p.ip), p.score, p.kon, p.rating});
    // DO NOTHING on an occupied seat leaves zero rows, so the answer is false and the seat keeps
    // its player.
    return query.numRowsAffected() == 1;
}

bool SqlStore::isSeated(const std::string& nick) {
    // Forty seats at most: the key is compared here rather than kept in the table.
    Statement query = run(QStringLiteral("SELECT nick FROM seats"));
    const std::string key = nickKey(nick);
    while (query.next()) {
        if (nickKey(textOf(query, 0)) == key) return true;
    }
    return false;
}

void SqlStore::clearSeat(int table, int seatNo) {
    // Deleting an empty seat changes nothing and does not fail.
    run(QStringLiteral("DELETE FROM seats WHERE table_no = ? AND seat_no = ?"), {table, seatNo});
}

std::optional<Standing> SqlStore::standing(const std::string& nick) {
    Statement query = run(QStringLiteral("SELECT nick, city, country, sex, score, rating, games FROM standings"
                                         " WHERE nick_key = ?"),
                          {storedText(nickKey(nick))});
    if (!query.next()) return std::nullopt;
    return Standing{textOf(query, 0),   textOf(query, 1),   textOf(query, 2),  textOf(query, 3),
                    numberOf(query, 4), numberOf(query, 5), numberOf(query, 6)};
}

long long SqlStore::standingPlace(StandingKind kind, long long value) {
    // One more than the number of standings strictly above the value; equal values share a place.
    return 1 + scalar("SELECT COUNT(*) FROM standings WHERE " + standingColumn(kind) + " > ?", {value});
}

std::vector<Standing> SqlStore::standingsTopTen(StandingKind kind) {
    Statement query = run("SELECT nick, city, country, sex, score, rating, games FROM standings ORDER BY " +
                          standingColumn(kind) + " DESC, id ASC LIMIT 10");
    std::vector<Standing> entries;
    while (query.next()) {
        entries.push_back({textOf(query, 0), textOf(query, 1), textOf(query, 2), textOf(query, 3), numberOf(query, 4),
                           numberOf(query, 5), numberOf(query, 6)});
    }
    return entries;
}

void SqlStore::recordTableGame(const std::array<SeatPlayer, SeatsPerTable>& players,
                               const std::array<long long, SeatsPerTable>& results) {
    // All players of the game are recorded together or not at all.
    Transaction transaction(database_);
    for (std::size_t index = 0; index < players.size(); ++index) {
        long long beaten = 0;
        // Rating grows by the number of seats with a strictly lower result. Results 30, 10, 30 and
        // 5 add 2, 1, 2 and 0.
        for (long long other : results) beaten += other < results[index] ? 1 : 0;
        const SeatPlayer& p = players[index];
        // The first game inserts a row with games 1. Later games add score and rating and refresh
        // the display fields.
        run(QStringLiteral("INSERT INTO standings (nick_key, nick, city, country, sex, score, rating, games)"
                           " VALUES (?, ?, ?, ?, ?, ?, ?, 1) ON CONFLICT (nick_key) DO UPDATE SET"
                           " nick = excluded.nick, city = excluded.city, country = excluded.country,"
                           " sex = excluded.sex, score = standings.score + excluded.score,"
                           " rating = standings.rating + excluded.rating, games = standings.games + 1"),
            {storedText(nickKey(p.nick)), storedText(p.nick), storedText(p.city), storedText(p.country),
             storedText(p.sex), results[index], beaten});
    }
    transaction.commit();
}

}  // namespace torlin::server
