#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace torlin::storage {

// Writes bytes to a temporary file beside `path` and renames it over `path`,
// so a crash, a full disk or a killed process never leaves a half-written file.
// The folder is synced after the rename, so the new content survives a power cut.
// On failure false is returned and the old file is untouched, except when only that last
// sync failed: the new content is then in place but not known to be on disk.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Gives a file a new name in the same folder without copying it, and syncs the folder.
// Replaces whatever has the name `to`; false when the file could not be renamed or synced.
bool renameFile(const std::filesystem::path& from, const std::filesystem::path& to);

// The whole file as bytes, or nothing when it cannot be opened or read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

}  // namespace torlin::storage
