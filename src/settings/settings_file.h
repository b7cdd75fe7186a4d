#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "settings/settings_record.h"

namespace torlin::settings {

inline constexpr std::string_view settingsFileName = "Torlin.ini";

// The settings a file's bytes give. A file of fewer than 35 lines gives the
// defaults; a value line that is missing or too short ends the reading there,
// so earlier values are kept and later ones keep their defaults. A text the
// writer leaves empty when the program holds none (port, name of player, the
// passport and the two addresses) keeps its default without ending the reading.
Settings parseSettingsFile(std::string_view bytes);

// The 35 lines of the settings file, Windows-1251, each ended by CR LF.
std::string formatSettingsFile(const Settings& settings);

// Reads "Torlin.ini" from the program directory; a file that cannot be read gives the defaults.
Settings loadSettings(const std::filesystem::path& programDirectory);

// Writes "Torlin.ini" into the program directory. False when it could not be
// written: the old file is then left as it was, and the caller shows "Can`t save options!".
[[nodiscard]] bool saveSettings(const Settings& settings,
                                const std::filesystem::path& programDirectory);

}  // namespace torlin::settings
