// torlin-server: the web service and the game tables in one process.
#include "server/http_front.h"
#include "server/server_log.h"
#include "server/server_options.h"
#include "server/sql_store.h"
#include "server/table_listener.h"
#include "settings/text_cipher.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <iostream>
#include <memory>

namespace {

using namespace torlin::server;

std::string baseUrl(const ServerOptions& options) {
    return "http://" + options.publicAddress.toStdString() + ":" + std::to_string(options.httpPort);
}

// The remote configuration hands these full addresses to clients, so they are built on the public
// address, not the one the server listens on.
PageSettings pageSettings(const ServerOptions& options) {
    PageSettings pages;
    pages.dataDir = options.dataDir;
    pages.topTenAddress = baseUrl(options) + options.paths.topTen.toStdString();
    pages.statisticsAddress = baseUrl(options) + options.paths.statistics.toStdString();
    pages.accountAddress = baseUrl(options) + options.paths.account.toStdString();
    pages.chatPaused = options.chatPaused;
    pages.topTenPaused = options.topTenPaused;
    pages.newsNumber = options.newsNumber;
    return pages;
}

void printAddresses(const ServerOptions& options) {
    using torlin::settings::encipher;
    using torlin::settings::cipherKeys::serviceAddress;
    const std::string base = baseUrl(options);
    const std::vector<std::pair<std::string, std::string>> addresses{
        {"account", base + options.paths.account.toStdString()},
        {"top ten", base + options.paths.topTen.toStdString()},
        {"statistics", base + options.paths.statistics.toStdString()},
        {"tournament", base + options.paths.tournament.toStdString()},
        {"remote configuration", base + "/config.txt"},
        {"news", base + "/news.html"},
        {"photos", base + "/photos/"},
        {"own address", base + "/get_ip.php"},
        {"web server", base + "/"},
    };
    for (const auto& [what, address] : addresses) {
        // Each address is printed plain and enciphered with the service-address key, the form the
        // remote configuration page carries.
        std::cout << what << ": " << address << "  enciphered: " << encipher(address, serviceAddress) << '\n';
    }
    // Table ports run from one above the base port to the base port plus TableCount.
    std::cout << "game tables: " << options.publicAddress.toStdString() << " ports " << options.gameBasePort + 1
              << " to " << options.gameBasePort + TableCount << '\n';
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const OptionsResult parsed = parseServerOptions(application.arguments().mid(1));
    if (!parsed.options) {
        (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.output << (parsed.exitCode == 0 ? "" : "\n");
        return parsed.exitCode;
    }
    const ServerOptions& options = *parsed.options;
    // Printing addresses needs no database and opens no port.
    if (options.printAddresses) {
        printAddresses(options);
        return 0;
    }
    // The data folder and its photos folder are created before anything serves from them; mkpath
    // leaves existing folders as they are.
    QDir().mkpath(options.dataDir);
    QDir(options.dataDir).mkpath(QStringLiteral("photos"));

    std::unique_ptr<SqlStore> store;
    try {
        // A database that cannot be opened throws StoreError and ends the process with code 1
        // before any port is opened.
        store = std::make_unique<SqlStore>(options.database);
    } catch (const StoreError& error) {
        std::cerr << "torlin-server: " << error.what() << '\n';
        return 1;
    }
    logLine(QStringLiteral("database %1, schema version %2")
                .arg(store->isPostgres() ? QStringLiteral("PostgreSQL") : options.database)
                .arg(store->schemaVersion()));

    ServiceSettings services;
    services.passwordIterations = options.passwordIterations;
    services.gameServerAddress = options.publicAddress.toStdString();
    services.gameBasePort = options.gameBasePort;
    const QHostAddress listenAddress(options.listenAddress);
    HttpLimits limits;
    limits.workerThreads = options.workerThreads;
    // The lambda keeps its own copy of the database setting, so each worker can open a separate
    // SqlStore with it rather than share this one.
    const QString database = options.database;
    // The store is declared before the front and the tables, so it is destroyed after them and
    // outlives everything that uses it.
    HttpFront front(*store, [database] { return std::make_unique<SqlStore>(database); }, services,
                    pageSettings(options), options.paths, limits);
    // Any port that cannot be bound stops startup with code 1, so the server never runs with only
    // part of its ports.
    if (!front.listen(listenAddress, options.httpPort)) {
        std::cerr << "torlin-server: cannot listen on HTTP port " << options.httpPort << ": "
                  << front.errorString().toStdString() << '\n';
        return 1;
    }
    logLine(QStringLiteral("web service on port %1").arg(front.port()));

    std::vector<std::unique_ptr<TableListener>> tables;
    for (int table : options.tables) {
        auto listener = std::make_unique<TableListener>(table, *store);
        // A table's port is the base port plus its table number.
        const auto port = static_cast<quint16>(options.gameBasePort + table);
        if (!listener->listen(listenAddress, port)) {
            std::cerr << "torlin-server: cannot listen for table " << table << " on port " << port << ": "
                      << listener->errorString().toStdString() << '\n';
            return 1;
        }
        // The vector owns the listeners, keeping every table open until the event loop returns.
        tables.push_back(std::move(listener));
    }
    if (!tables.empty()) {
        logLine(QStringLiteral("%1 game tables from port %2").arg(tables.size()).arg(options.gameBasePort + 1));
    }
    // From here on everything runs in Qt's event loop until the application quits; its exit code
    // becomes the process's.
    return QCoreApplication::exec();
}
