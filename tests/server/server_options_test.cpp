// The command line and the configuration file of torlin-server.
#include "server/server_options.h"

#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

namespace torlin::server {
namespace {

OptionsResult parse(QStringList arguments) { return parseServerOptions(arguments); }

// The help request yields no options and exit code 0; its text must name each option, each default
// port and each default path.
TEST(ServerOptionsTest, HelpListsEveryOptionAndEveryDefaultPath) {
    const OptionsResult help = parse({"--help"});
    EXPECT_FALSE(help.options);
    EXPECT_EQ(help.exitCode, 0);
    // Qt wraps the descriptions; read the text as one line.
    const std::string text = QString::fromStdString(help.output).simplified().toStdString();
    // The list mixes option names with default values and default path fragments; a missing entry
    // is reported through the streamed `wanted`.
    for (const char* wanted : {"--http-port", "--game-base-port", "--db", "--data-dir", "--listen", "--public-address",
                             "--account-path", "--topten-path", "--statistics-path", "--tournament-path", "--tables",
                             "--password-iterations", "--worker-threads", "--config", "--print-addresses",
                             "(default 8080)", "(default 25700)", "(default /account)", "(default /topten)",
                             "(default /statistics)", "(default /tournament)", "torlin-server.sqlite",
                             "./torlin-server-data", "/config.txt", "/news.html", "/get_ip.php", "/photos/",
                             "/musik/_playlist.html", "/adverts.txt", "/downloads/vezer/cards/"}) {
        EXPECT_NE(text.find(wanted), std::string::npos) << wanted;
    }
}

// Three layers are checked: built-in defaults, then the file over the defaults, then the command
// line over the file.
TEST(ServerOptionsTest, DefaultsAndTheCommandLineOverTheConfigurationFile) {
    const OptionsResult plain = parse({});
    ASSERT_TRUE(plain.options);
    EXPECT_EQ(plain.options->httpPort, 8080);
    EXPECT_EQ(plain.options->gameBasePort, 25700);
    EXPECT_EQ(plain.options->database, QStringLiteral("torlin-server-data/torlin-server.sqlite"));
    EXPECT_EQ(plain.options->paths.account, QStringLiteral("/account"));
    // The default table list holds ten entries.
    EXPECT_EQ(plain.options->tables.size(), 10u);

    QTemporaryDir folder;
    QFile config(folder.filePath(QStringLiteral("server.conf")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    // The file uses "key = value" lines and "#" comment lines, with keys spelled like the options
    // without their dashes.
    config.write("# a comment\nhttp-port = 9000\ngame-base-port = 30000\ntopten-path = /wt\ndata-dir = /srv/t\n"
                 "pause-chat = true\ntables = 1,3,5\n");
    config.close();
    // http-port is set twice, 9000 in the file and 9100 on the command line, and 9100 must win.
    const OptionsResult read = parse({"--config", config.fileName(), "--http-port", "9100"});
    ASSERT_TRUE(read.options) << read.output;
    EXPECT_EQ(read.options->httpPort, 9100) << "the command line wins";
    EXPECT_EQ(read.options->gameBasePort, 30000);
    EXPECT_EQ(read.options->paths.topTen, QStringLiteral("/wt"));
    EXPECT_EQ(read.options->database, QStringLiteral("/srv/t/torlin-server.sqlite"));
    EXPECT_TRUE(read.options->chatPaused);
    // A comma list yields exactly those table numbers, in the order written.
    EXPECT_EQ(read.options->tables, (std::vector<int>{1, 3, 5}));
}

// Every refused case must give no options, exit code 2 and output that contains the named text.
TEST(ServerOptionsTest, WrongValuesAreRefusedWithTheirOption) {
    // Cases include a port above 65535, a path without a leading slash, a path with a space, a
    // range starting at 0, a descending range, zero iterations and 65 worker threads; the missing
    // file is named by the phrase rather than by an option.
    const std::pair<QStringList, const char*> wrong[] = {
        {{"--http-port", "70000"}, "--http-port"},
        {{"--game-base-port", "65530"}, "--game-base-port"},
        {{"--account-path", "account"}, "--account-path"},
        {{"--topten-path", "/top ten"}, "--topten-path"},
        {{"--tables", "0-3"}, "--tables"},
        {{"--tables", "4-2"}, "--tables"},
        {{"--password-iterations", "0"}, "--password-iterations"},
        {{"--worker-threads", "65"}, "--worker-threads"},
        {{"--news-number", "100000"}, "--news-number"},
        {{"--config", "/nonexistent/server.conf"}, "configuration file"},
        {{"--no-such-option"}, "no-such-option"},
    };
    for (const auto& [arguments, named] : wrong) {
        const OptionsResult result = parse(arguments);
        EXPECT_FALSE(result.options) << arguments.join(u' ').toStdString();
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.output.find(named), std::string::npos) << result.output;
    }
}

}  // namespace
}  // namespace torlin::server
