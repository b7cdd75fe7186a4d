/*
 * Builds the program's command-line parser and turns the arguments into a ParsedAppOptions: an
 * error, a ready answer such as help or version, or filled-in options. The parser knows the
 * program's three options and Qt's own options, which are hidden from help. Qt's options are
 * registered only so the parser accepts them; their values are never read here, and the
 * application takes them later.
 */
#include "app/app_options.h"

#include "cli/command_line.h"

namespace torlin::app {

namespace {

// The options QGuiApplication and QApplication take out of the command line themselves.
const char* const qtOptionsWithValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                          "qwindowgeometry", "qwindowicon", "qwindowtitle", "geometry",
                                          "display", "session", "style", "stylesheet", "qmljsdebugger"};
// Qt's options that take no value, registered as flags so that "-reverse" is not refused as
// unknown.
const char* const qtFlags[] = {"reverse", "widgetcount", "nograb", "dograb"};

// An error result: no options and no output, only the one-line message.
ParsedAppOptions fail(std::string message) { return {std::nullopt, {}, std::move(message)}; }

}  // namespace

ParsedAppOptions parseAppOptions(const QStringList& arguments) {
    const QCommandLineOption selfPlay("self-play", "The computer plays seat 4 too, one whole game.");
    const QCommandLineOption screenshotDir("screenshot-dir", "Save pictures of the menu and the table in DIR.",
                                           "DIR");
    const QCommandLineOption home("home", "Keep the game's files in DIR, not beside the program.", "DIR");
    cli::ProgramCommandLine commandLine("torlin", "Torlin, the card game.");
    QCommandLineParser& parser = commandLine.parser();
    // Qt's own options are words after one dash ("-platform").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({selfPlay, screenshotDir, home});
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

    // A parse failure wins over help or version. When the command line has an answer (help,
    // version), that text goes back with no options, so main prints it and exits.
    if (!commandLine.parse(arguments)) return fail(commandLine.error());
    if (const auto answer = commandLine.answer()) return {std::nullopt, *answer, {}};
    // Any positional word is refused, but only the first one is named in the message.
    if (!parser.positionalArguments().isEmpty()) {
        return fail("unexpected argument " + parser.positionalArguments().constFirst().toStdString());
    }
    AppOptions options;
    options.selfPlay = parser.isSet(selfPlay);
    // One loop checks both folder options: --home fills programDir and --screenshot-dir fills
    // screenshotDir. An empty value such as "--home=" fails with "--home needs a folder", built
    // from the option's first name.
    const std::pair<const QCommandLineOption*, std::filesystem::path*> folders[] = {
        {&home, &options.programDir}, {&screenshotDir, &options.screenshotDir}};
    for (const auto& [option, field] : folders) {
        if (!parser.isSet(*option)) continue;
        const QString folder = parser.value(*option);
        if (folder.isEmpty()) return fail("--" + option->names().constFirst().toStdString() + " needs a folder");
        *field = folder.toStdString();
    }
    // tempFolder is never set here, so it stays empty and the system's temporary folder is used.
    return {options, {}, {}};
}

}  // namespace torlin::app
