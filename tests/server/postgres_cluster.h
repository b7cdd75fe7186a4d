#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace torlin::server::testing {

// A throw-away PostgreSQL cluster for the tests: initdb into a temporary folder, listening
// only on a Unix socket in that folder, stopped and removed when the tests end.
class PostgresCluster {
public:
    // Started on first use; later calls get the same cluster.
    static PostgresCluster& shared();
    // Stops the shared cluster if one was started.
    static void stopShared();
    ~PostgresCluster();

    // Empty when the cluster runs; otherwise why it does not.
    const QString& unavailableReason() const { return reason_; }
    // A new empty database on the cluster, as a postgresql:// address.
    QString newDatabase();
    // The cluster's files: every database and the write-ahead log.
    QString dataFolder() const { return folder_ ? folder_->filePath(QStringLiteral("data")) : QString(); }
    void stop();

private:
    PostgresCluster();
    bool run(const QStringList& command, QString* output = nullptr);

    std::unique_ptr<QTemporaryDir> folder_;
    QString binaries_;
    QString reason_;
    bool running_ = false;
    bool asPostgresUser_ = false;
    int databases_ = 0;
};

}  // namespace torlin::server::testing
