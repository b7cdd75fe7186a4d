#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace torlin::records {

// The online account remembered for signing in at start-up: the nick and the enciphered
// password, kept beside the maker's other games.
struct RememberedAccount {
    std::string nick;
    std::string encipheredPassword;
};

// "QimUser.qim" in the folder above the program directory.
std::filesystem::path playerFilePath(const std::filesystem::path& programDir);

// Nothing when the file is missing, unreadable, short of its three lines or its first
// line is not exactly "Qim User File".
std::optional<RememberedAccount> readPlayerFile(const std::filesystem::path& programDir);

// False when the file could not be written or a value holds a line break.
bool writePlayerFile(const std::filesystem::path& programDir, const RememberedAccount& account);

// True when no player file is left.
bool deletePlayerFile(const std::filesystem::path& programDir);

}  // namespace torlin::records
