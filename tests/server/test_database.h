#pragma once

#include "postgres_cluster.h"
#include "server/sql_store.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace torlin::server::testing {

// The same cases run on SQLite (server_tests) and on PostgreSQL (server_postgres_tests,
// built with TORLIN_SERVER_TEST_POSTGRES).
#ifdef TORLIN_SERVER_TEST_POSTGRES
inline constexpr bool OnPostgres = true;
#else
inline constexpr bool OnPostgres = false;
#endif

// A fresh empty database for one test: a file in a temporary folder, or a new database on
// the shared throw-away cluster. Empty when PostgreSQL is not available (see skipReason).
class TestDatabase {
public:
    TestDatabase() {
        if constexpr (OnPostgres) {
            PostgresCluster& cluster = PostgresCluster::shared();
            skipReason_ = cluster.unavailableReason();
            if (skipReason_.isEmpty()) address_ = cluster.newDatabase();
        } else {
            address_ = folder_.filePath(QStringLiteral("server.sqlite"));
        }
    }
    const QString& address() const { return address_; }
    const QString& skipReason() const { return skipReason_; }
    QString folder() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    QString address_;
    QString skipReason_;
};

#define TORLIN_SKIP_WITHOUT(database)                                                 \
    if (!(database).skipReason().isEmpty()) {                                         \
        GTEST_SKIP() << (database).skipReason().toStdString();                        \
    }

}  // namespace torlin::server::testing
