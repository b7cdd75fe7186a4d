#pragma once

#include <QCommandLineParser>
#include <QStringList>
#include <optional>
#include <string>

namespace torlin::cli {

// The command line of one of our programs: its own options, plus the --help and --version
// that every program answers the same way.
class ProgramCommandLine {
public:
    ProgramCommandLine(std::string program, const QString& description);

    QCommandLineParser& parser() { return parser_; }
    // `arguments` without the program name. False on a mistake: see error().
    bool parse(const QStringList& arguments);
    // One line saying what is wrong with the command line.
    std::string error() const { return parser_.errorText().toStdString(); }
    // The text for standard output when --help or --version was asked for.
    std::optional<std::string> answer() const;

private:
    std::string program_;
    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
};

}  // namespace torlin::cli
