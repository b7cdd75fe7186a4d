#pragma once

#include <QStringList>
#include <filesystem>
#include <optional>
#include <string>

namespace torlin::app {

// What the command line asks of the program.
struct AppOptions {
    std::filesystem::path programDir{};     // --home; empty: main chooses the folder
    bool selfPlay = false;                  // the computer moves seat 4 too and plays one game
    std::filesystem::path screenshotDir{};  // empty: no screenshots
    std::filesystem::path tempFolder{};     // for the song file; empty: the system's
};

// Either options to run with, or an answer: `output` (help, version) for stdout and exit code 0,
// or `error`, one line for stderr and exit code 2.
struct ParsedAppOptions {
    std::optional<AppOptions> options;
    std::string output;
    std::string error;
};

// `arguments` without the program name, as main() got them: Qt's own options such as
// "-platform offscreen" pass, the application takes them later. Needs no application object,
// so --help and --version answer without a display.
ParsedAppOptions parseAppOptions(const QStringList& arguments);

}  // namespace torlin::app
