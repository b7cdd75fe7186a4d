#pragma once

#include "server/http_front.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

namespace torlin::server {

struct ServerOptions {
    quint16 httpPort = 8080;
    quint16 gameBasePort = 25700;  // table T listens on base + T
    QString listenAddress = QStringLiteral("0.0.0.0");
    QString publicAddress = QStringLiteral("127.0.0.1");  // what clients are told to connect to
    QString database;                                     // default: <data-dir>/torlin-server.sqlite
    QString dataDir = QStringLiteral("torlin-server-data");
    ServicePaths paths;
    std::vector<int> tables{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    int passwordIterations = 60000;
    int workerThreads = 0;  // 0: one per processor core
    bool chatPaused = false;
    bool topTenPaused = false;
    int newsNumber = 0;
    bool printAddresses = false;
};

struct OptionsResult {
    std::optional<ServerOptions> options;
    std::string output;  // --help or --version text, or the error
    int exitCode = 0;
};

// The command line; "--config FILE" adds its "name = value" lines (names as the options,
// "#" starts a comment) before the command line's own options, which win.
OptionsResult parseServerOptions(const QStringList& arguments);

// "1-10", "1,3,5", "none".
std::optional<std::vector<int>> parseTableList(const QString& text);

}  // namespace torlin::server
