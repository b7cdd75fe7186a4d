/*
 * Wraps QCommandLineParser so that each program gets the same help and version options alongside
 * its own. Callers add their options through parser(), call parse, then check answer before
 * acting.
 */
#include "cli/command_line.h"

namespace torlin::cli {

ProgramCommandLine::ProgramCommandLine(std::string program, const QString& description)
    : program_(std::move(program)),
      help_({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit.")),
      version_({QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Show the program's version and exit.")) {
    parser_.setApplicationDescription(description);
    parser_.addOptions({help_, version_});
}

bool ProgramCommandLine::parse(const QStringList& arguments) {
    // QCommandLineParser takes the first list element as the program name, so the stored name is
    // put there.
    return parser_.parse(QStringList{QString::fromStdString(program_)} + arguments);
}

std::optional<std::string> ProgramCommandLine::answer() const {
    if (parser_.isSet(help_)) {
        // Qt names the program in the usage line by the path it was started with.
        const QString text = parser_.helpText();
        // The usage text is cut from " [options]" onward and prefixed with the stored program
        // name.
        return "Usage: " + program_ + text.mid(text.indexOf(QLatin1String(" [options]"))).toStdString();
    }
    // TORLIN_VERSION is spliced in by string-literal concatenation. Help is checked first, so
    // asking for both gives help.
    if (parser_.isSet(version_)) return program_ + " " TORLIN_VERSION "\n";
    return std::nullopt;
}

}  // namespace torlin::cli
