#pragma once

#include <string>
#include <string_view>

#include "settings/settings_record.h"

namespace torlin::settings {

// The 20 characters of the settings file's general line: one position per
// preference, "#" where a preference is not set.
std::string formatGeneralFlags(const Settings& settings);

// Positions the line is too short to hold, and characters a position does not
// know, keep what `settings` already holds.
void readGeneralFlags(std::string_view line, Settings& settings);

}  // namespace torlin::settings
