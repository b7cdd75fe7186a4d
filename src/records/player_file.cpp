/*
 * Keeps the remembered online account in a shared file of three CR LF lines: a fixed header, the
 * nick and the enciphered password. Reading tries twice and rejects a file whose first line
 * differs from the header. Writing refuses values with line breaks and replaces the file
 * atomically.
 */
#include "records/player_file.h"

#include "records/text_lines.h"
#include "storage/atomic_file.h"
#include "storage/data_folders.h"

#include <array>
#include <string_view>

namespace torlin::records {

namespace {

constexpr std::string_view Header = "Qim User File";

}  // namespace

std::filesystem::path playerFilePath(const std::filesystem::path& programDir) {
    return storage::sharedFolder(programDir) / "QimUser.qim";
}

std::optional<RememberedAccount> readPlayerFile(const std::filesystem::path& programDir) {
    const auto path = playerFilePath(programDir);
    // A file held open by another game may fail once.
    auto bytes = storage::readWholeFile(path);
    if (!bytes) bytes = storage::readWholeFile(path);
    if (!bytes) return std::nullopt;
    const auto lines = splitLines(*bytes);
    if (lines.size() < 3 || lines[0] != Header) return std::nullopt;
    // The lines are views into bytes, which goes away on return, so both values are copied; any
    // lines after the third are ignored.
    return RememberedAccount{std::string(lines[1]), std::string(lines[2])};
}

bool writePlayerFile(const std::filesystem::path& programDir, const RememberedAccount& account) {
    // A line break inside a value would shift the lines of the file.
    for (const std::string& value : {account.nick, account.encipheredPassword}) {
        if (value.find_first_of("\r\n") != std::string::npos) return false;
    }
    const std::array<std::string_view, 3> lines = {Header, account.nick, account.encipheredPassword};
    return storage::writeFileAtomically(playerFilePath(programDir), joinCrLf(lines));
}

bool deletePlayerFile(const std::filesystem::path& programDir) {
    std::error_code error;
    std::filesystem::remove(playerFilePath(programDir), error);
    // std::filesystem::remove reports no error for a missing file, so deleting when no file exists
    // also counts as success.
    return !error;
}

}  // namespace torlin::records
