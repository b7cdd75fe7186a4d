#include "app/app_options.h"

#include <QCommandLineParser>

namespace torlin::app {

namespace {

// The options QGuiApplication and QApplication take out of the command line themselves.
const char* const qtOptionsWithValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                          "qwindowgeometry", "qwindowicon", "qwindowtitle", "geometry",
                                          "display", "session", "style", "stylesheet", "qmljsdebugger"};
const char* const qtFlags[] = {"reverse", "widgetcount", "nograb", "dograb"};

ParsedAppOptions fail(std::string message) { return {std::nullopt, {}, std::move(message)}; }

// Qt names the program in the usage line by the path it was started with, or not at all.
std::string helpText(const QCommandLineParser& parser) {
    const QString text = parser.helpText();
    return "Usage: torlin" + text.mid(text.indexOf(QLatin1String(" [options]"))).toStdString();
}

}  // namespace

ParsedAppOptions parseAppOptions(const QStringList& arguments) {
    const QCommandLineOption help({"h", "help"}, "Show this help and exit.");
    const QCommandLineOption version({"v", "version"}, "Show the program's version and exit.");
    const QCommandLineOption selfPlay("self-play", "The computer plays seat 4 too, one whole game.");
    const QCommandLineOption screenshotDir("screenshot-dir", "Save pictures of the menu and the table in DIR.",
                                           "DIR");
    const QCommandLineOption home("home", "Keep the game's files in DIR, not beside the program.", "DIR");
    QCommandLineParser parser;
    parser.setApplicationDescription("Torlin, the card game.");
    // Qt's own options are words after one dash ("-platform").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({help, version, selfPlay, screenshotDir, home});
    for (const char* name : qtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), {}, QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : qtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    if (!parser.parse(QStringList{QStringLiteral("torlin")} + arguments)) {
        return fail(parser.errorText().toStdString());
    }
    if (parser.isSet(help)) return {std::nullopt, helpText(parser), {}};
    if (parser.isSet(version)) return {std::nullopt, "torlin " TORLIN_VERSION "\n", {}};
    if (!parser.positionalArguments().isEmpty()) {
        return fail("unexpected argument " + parser.positionalArguments().constFirst().toStdString());
    }
    AppOptions options;
    options.selfPlay = parser.isSet(selfPlay);
    const std::pair<const QCommandLineOption*, std::filesystem::path*> folders[] = {
        {&home, &options.programDir}, {&screenshotDir, &options.screenshotDir}};
    for (const auto& [option, field] : folders) {
        if (!parser.isSet(*option)) continue;
        const QString folder = parser.value(*option);
        if (folder.isEmpty()) return fail("--" + option->names().constFirst().toStdString() + " needs a folder");
        *field = folder.toStdString();
    }
    return {options, {}, {}};
}

}  // namespace torlin::app
