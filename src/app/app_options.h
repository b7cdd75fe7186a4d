#pragma once

#include <QStringList>
#include <filesystem>
#include <optional>
#include <string>

namespace torlin::app {

// What the command line asks of the program.
struct AppOptions {
    std::filesystem::path programDir{};
    bool selfPlay = false;              // the computer moves seat 4 too and plays one game
    std::filesystem::path screenshotDir{};  // empty: no screenshots
};

struct ParsedAppOptions {
    std::optional<AppOptions> options;
    std::string error;
};

// `arguments` without the program name; `executableDir` is the default program directory.
ParsedAppOptions parseAppOptions(const QStringList& arguments, const std::filesystem::path& executableDir);

}  // namespace torlin::app
