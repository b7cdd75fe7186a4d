#include "server/server_options.h"

#include "cli/command_line.h"

#include <QDir>
#include <QFile>
#include <set>

namespace torlin::server {

namespace {

struct Option {
    const char* name;
    const char* valueName;  // null for a switch
    const char* description;
};

const std::vector<Option>& optionList() {
    static const std::vector<Option> list{
        {"http-port", "P", "Port of the web service (default 8080)."},
        {"game-base-port", "B", "Game tables: table T listens on B + T (default 25700)."},
        {"listen", "ADDRESS", "Address to listen on (default 0.0.0.0)."},
        {"public-address", "HOST", "Address the clients are told for this server (default 127.0.0.1)."},
        {"db", "FILE|URL", "SQLite file, or postgresql://user:password@host:port/database "
                           "(default DIR/torlin-server.sqlite of --data-dir)."},
        {"data-dir", "DIR", "Photos, news, playlist, adverts and downloads (default ./torlin-server-data)."},
        {"account-path", "PATH", "Path of the account service (default /account)."},
        {"topten-path", "PATH", "Path of the top ten service (default /topten)."},
        {"statistics-path", "PATH", "Path of the statistics service (default /statistics)."},
        {"tournament-path", "PATH", "Path of the tournament service (default /tournament)."},
        {"tables", "LIST", "Game tables served by this process: 1-10, 1,3,5 or none (default 1-10)."},
        {"password-iterations", "N", "PBKDF2 iterations for new passwords (default 60000)."},
        {"worker-threads", "N", "Threads that check and hash passwords, beside the one that runs the tables "
                                "(default: one per processor core)."},
        {"pause-chat", nullptr, "Tell the clients that the chat board is paused."},
        {"pause-topten", nullptr, "Tell the clients that the world top ten is paused."},
        {"news-number", "N", "News number of the generated news page (default 0)."},
        {"print-addresses", nullptr, "Print the service addresses, plain and enciphered, and exit."},
        {"config", "FILE", "Read options from FILE: one \"name = value\" per line."},
    };
    return list;
}

bool isSwitch(const QString& name) {
    for (const Option& option : optionList()) {
        if (name == QLatin1String(option.name)) return option.valueName == nullptr;
    }
    return false;
}

bool isKnown(const QString& name) {
    for (const Option& option : optionList()) {
        if (name == QLatin1String(option.name)) return true;
    }
    return false;
}

std::optional<QStringList> configArguments(const QString& fileName, std::string& error) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = "cannot read the configuration file " + fileName.toStdString();
        return std::nullopt;
    }
    QStringList arguments;
    int lineNo = 0;
    while (!file.atEnd()) {
        ++lineNo;
        const QString line = QString::fromUtf8(file.readLine()).section(QLatin1Char('#'), 0, 0).trimmed();
        if (line.isEmpty()) continue;
        const QString name = line.section(QLatin1Char('='), 0, 0).trimmed();
        const QString value = line.section(QLatin1Char('='), 1).trimmed();
        if (!isKnown(name) || name == QLatin1String("config")) {
            error = fileName.toStdString() + ":" + std::to_string(lineNo) + ": unknown option " + name.toStdString();
            return std::nullopt;
        }
        if (isSwitch(name)) {
            if (value.isEmpty() || value == QLatin1String("true") || value == QLatin1String("1")) {
                arguments << QLatin1String("--") + name;
            }
        } else {
            arguments << QLatin1String("--") + name << value;
        }
    }
    return arguments;
}

bool toPort(const QString& text, quint16& port) {
    bool ok = false;
    const uint value = text.toUInt(&ok);
    if (!ok || value > 65535) return false;
    port = static_cast<quint16>(value);
    return true;
}

}  // namespace

std::optional<std::vector<int>> parseTableList(const QString& text) {
    if (text == QLatin1String("none")) return std::vector<int>{};
    std::set<int> tables;
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool okFirst = false;
        bool okLast = false;
        const int first = part.section(QLatin1Char('-'), 0, 0).toInt(&okFirst);
        const int last = part.contains(QLatin1Char('-')) ? part.section(QLatin1Char('-'), 1).toInt(&okLast) : first;
        if (!okFirst || (part.contains(QLatin1Char('-')) && !okLast) || first < 1 || last > TableCount || first > last) {
            return std::nullopt;
        }
        for (int table = first; table <= last; ++table) tables.insert(table);
    }
    return std::vector<int>(tables.begin(), tables.end());
}

OptionsResult parseServerOptions(const QStringList& arguments) {
    cli::ProgramCommandLine commandLine(
        "torlin-server",
        QStringLiteral("The Torlin game server and web service.\n\n"
                       "GET pages: /config.txt (the remote configuration), /news.html, /get_ip.php,\n"
                       "/photos/NICK.jpg, /musik/_playlist.html and /musik/TRACK, /adverts.txt,\n"
                       "/downloads/vezer/cards/FILE."));
    QCommandLineParser& parser = commandLine.parser();
    for (const Option& option : optionList()) {
        if (option.valueName) {
            parser.addOption({QString::fromLatin1(option.name), QString::fromLatin1(option.description),
                              QString::fromLatin1(option.valueName)});
        } else {
            parser.addOption({QString::fromLatin1(option.name), QString::fromLatin1(option.description)});
        }
    }
    if (!commandLine.parse(arguments)) return {std::nullopt, commandLine.error(), 2};
    if (const auto answer = commandLine.answer()) return {std::nullopt, *answer, 0};

    QStringList all = arguments;
    if (parser.isSet(QStringLiteral("config"))) {
        std::string error;
        const auto fromFile = configArguments(parser.value(QStringLiteral("config")), error);
        if (!fromFile) return {std::nullopt, error, 2};
        all = *fromFile + arguments;
        if (!commandLine.parse(all)) return {std::nullopt, commandLine.error(), 2};
    }

    ServerOptions options;
    const auto fail = [](const std::string& message) { return OptionsResult{std::nullopt, message, 2}; };
    const auto value = [&parser](const char* name) { return parser.value(QString::fromLatin1(name)); };
    const auto isSet = [&parser](const char* name) { return parser.isSet(QString::fromLatin1(name)); };
    if (isSet("http-port") && !toPort(value("http-port"), options.httpPort)) return fail("--http-port: not a port");
    if (isSet("game-base-port") && (!toPort(value("game-base-port"), options.gameBasePort) ||
                                    options.gameBasePort + TableCount > 65535)) {
        return fail("--game-base-port: not a port for ten tables");
    }
    if (isSet("listen")) options.listenAddress = value("listen");
    if (isSet("public-address")) options.publicAddress = value("public-address");
    if (isSet("data-dir")) options.dataDir = value("data-dir");
    options.database = isSet("db") ? value("db") : QDir(options.dataDir).filePath(QStringLiteral("torlin-server.sqlite"));
    const std::array<std::pair<const char*, QString*>, 4> paths{{{"account-path", &options.paths.account},
                                                                 {"topten-path", &options.paths.topTen},
                                                                 {"statistics-path", &options.paths.statistics},
                                                                 {"tournament-path", &options.paths.tournament}}};
    for (const auto& [name, path] : paths) {
        if (!isSet(name)) continue;
        if (!isValidServicePath(value(name))) return fail(std::string("--") + name + ": a path like /account");
        *path = value(name);
    }
    if (isSet("tables")) {
        const auto tables = parseTableList(value("tables"));
        if (!tables) return fail("--tables: a list like 1-10, 1,3,5 or none");
        options.tables = *tables;
    }
    if (isSet("password-iterations")) {
        bool ok = false;
        options.passwordIterations = value("password-iterations").toInt(&ok);
        if (!ok || options.passwordIterations < 1) return fail("--password-iterations: a positive number");
    }
    if (isSet("worker-threads")) {
        bool ok = false;
        options.workerThreads = value("worker-threads").toInt(&ok);
        if (!ok || options.workerThreads < 1 || options.workerThreads > 64) return fail("--worker-threads: 1 to 64");
    }
    if (isSet("news-number")) {
        bool ok = false;
        options.newsNumber = value("news-number").toInt(&ok);
        if (!ok || options.newsNumber < 0 || options.newsNumber > 99999) return fail("--news-number: 0 to 99999");
    }
    options.chatPaused = isSet("pause-chat");
    options.topTenPaused = isSet("pause-topten");
    options.printAddresses = isSet("print-addresses");
    return {options, {}, 0};
}

}  // namespace torlin::server
