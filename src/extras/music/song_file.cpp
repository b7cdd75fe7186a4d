/*
 * Places the background song in a temporary file named after the game number, and deletes that
 * file later.
 */
#include "extras/music/song_file.h"

#include "net/lan_message.h"
#include "storage/atomic_file.h"

#include <system_error>

namespace torlin::extras::music {

std::string songFileName() { return "temp" + std::to_string(net::GameNumber) + "_25.mid"; }

SongFile prepareSongFile(const std::filesystem::path& tempFolder, std::string_view song) {
    const std::filesystem::path path = tempFolder / songFileName();
    // The present file is compared byte for byte, and only an exact match is reused.
    if (const auto present = storage::readWholeFile(path); present && *present == song) {
        return {SongFile::State::Reused, path};
    }
    if (!storage::writeFileAtomically(path, song)) return {SongFile::State::Failed, path};
    return {SongFile::State::Written, path};
}

void removeSongFile(const SongFile& file) {
    // A Failed file is left alone even if something exists at its path.
    if (!file.usable()) return;
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing.
    std::filesystem::remove(file.path, ignored);
}

}  // namespace torlin::extras::music
