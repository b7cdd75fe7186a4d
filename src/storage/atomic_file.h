#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace torlin::storage {

// Writes bytes to a temporary file beside `path` and renames it over `path`,
// so a crash, a full disk or a killed process never leaves a half-written file.
// On failure the old file is untouched and false is returned.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The whole file as bytes, or nothing when it cannot be opened or read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

}  // namespace torlin::storage
