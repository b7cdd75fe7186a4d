/*
 * Starts a private PostgreSQL server for the tests and creates fresh databases on it. shared()
 * builds one PostgresCluster on first use. Its constructor picks an install under
 * /usr/lib/postgresql, runs initdb into a QTemporaryDir and starts the server with pg_ctl. The
 * first step that fails is recorded in reason_ and the constructor stops there. Every command goes
 * through run(). newDatabase() then uses the Unix socket in that folder. stop(), which the
 * destructor also calls, shuts the server down once.
 */
#include "postgres_cluster.h"

#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <unistd.h>

namespace torlin::server::testing {

namespace {

// Directory names are tried in reverse name order, so with 15 and 16 installed, 16 comes first. A
// version counts only if its bin holds both initdb and pg_ctl.
QString findBinaries() {
    const QDir versions(QStringLiteral("/usr/lib/postgresql"));
    QStringList entries = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
    for (const QString& version : entries) {
        const QString bin = versions.filePath(version + QStringLiteral("/bin"));
        if (QFile::exists(bin + QStringLiteral("/initdb")) && QFile::exists(bin + QStringLiteral("/pg_ctl"))) return bin;
    }
    return {};
}

}  // namespace

namespace {
std::unique_ptr<PostgresCluster> sharedCluster;
}  // namespace

PostgresCluster& PostgresCluster::shared() {
    // reset(new ...) is used rather than make_unique because the constructor is private.
    if (!sharedCluster) sharedCluster.reset(new PostgresCluster);
    return *sharedCluster;
}

void PostgresCluster::stopShared() {
    if (sharedCluster) sharedCluster->stop();
}

PostgresCluster::PostgresCluster() {
    binaries_ = findBinaries();
    if (binaries_.isEmpty()) {
        reason_ = QStringLiteral("PostgreSQL is not installed (no /usr/lib/postgresql/*/bin/initdb); "
                                 "scripts/install-deps installs it");
        return;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        reason_ = QStringLiteral("Qt's PostgreSQL driver is missing (libqt6sql6-psql)");
        return;
    }
    folder_ = std::make_unique<QTemporaryDir>();
    // PostgreSQL refuses to run as root: then the cluster belongs to the postgres user.
    asPostgresUser_ = geteuid() == 0;
    if (asPostgresUser_ && !run({QStringLiteral("chown"), QStringLiteral("postgres"), folder_->path()})) {
        reason_ = QStringLiteral("running as root and cannot hand the cluster to the postgres user");
        return;
    }
    const QString data = folder_->filePath(QStringLiteral("data"));
    QString output;
    // Trust authentication with superuser torlin lets newDatabase connect without a password.
    if (!run({binaries_ + "/initdb", "-D", data, "-A", "trust", "-U", "torlin", "--no-sync", "-E", "UTF8"}, &output)) {
        reason_ = QStringLiteral("initdb failed: ") + output;
        return;
    }
    // -k puts the socket in the temporary folder and the empty listen_addresses turns TCP off. -w
    // makes pg_ctl wait until the server accepts connections.
    const QString settings = QStringLiteral("-k %1 -c listen_addresses= -F").arg(folder_->path());
    if (!run({binaries_ + "/pg_ctl", "-D", data, "-o", settings, "-l", folder_->filePath("log"), "-w", "start"}, &output)) {
        reason_ = QStringLiteral("pg_ctl start failed: ") + output;
        return;
    }
    running_ = true;
}

PostgresCluster::~PostgresCluster() { stop(); }

void PostgresCluster::stop() {
    if (!running_) return;
    // running_ is cleared so that a second call does nothing, such as the destructor's after
    // stopShared().
    run({binaries_ + "/pg_ctl", "-D", folder_->filePath(QStringLiteral("data")), "-m", "immediate", "-w", "stop"});
    running_ = false;
}

bool PostgresCluster::run(const QStringList& command, QString* output) {
    QProcess process;
    QStringList arguments = command;
    QString program = arguments.takeFirst();
    // chown is exempt because it must run as root to hand the folder over. Every other command is
    // wrapped as runuser -u postgres -- program args.
    if (asPostgresUser_ && program != QLatin1String("chown")) {
        arguments = QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), program} + arguments;
        program = QStringLiteral("runuser");
    }
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(60000);
    if (output) *output = QString::fromLocal8Bit(process.readAll());
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString PostgresCluster::newDatabase() {
    const QString name = QStringLiteral("torlin_test_%1").arg(++databases_);
    {
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("cluster-admin"));
        admin.setHostName(folder_->path());
        admin.setUserName(QStringLiteral("torlin"));
        admin.setDatabaseName(QStringLiteral("postgres"));
        if (admin.open()) {
            QSqlQuery(admin).exec(QStringLiteral("CREATE DATABASE ") + name);
            admin.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("cluster-admin"));
    return QStringLiteral("postgresql://torlin@/%1?host=%2").arg(name, folder_->path());
}

}  // namespace torlin::server::testing
