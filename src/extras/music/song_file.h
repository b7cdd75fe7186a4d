#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace torlin::extras::music {

// The background song's file in the system's temporary folder: "temp" + the game number +
// "_25.mid".
std::string songFileName();

struct SongFile {
    enum class State { Written, Reused, Failed };
    State state = State::Failed;
    std::filesystem::path path;
    // The song lies in the file: the window may play it.
    bool usable() const { return state != State::Failed; }
};

// Puts the song into `tempFolder`. A file of that name that already holds this very song
// (left by an earlier run that did not close, or by a second copy of the game) is used as it
// is; any other file of that name is replaced, so a stale or damaged file never silences the
// song. Failed when the song could not be written.
SongFile prepareSongFile(const std::filesystem::path& tempFolder, std::string_view song);

// Deletes the file of this run, if there is one; a file that is already gone is no error.
void removeSongFile(const SongFile& file);

}  // namespace torlin::extras::music
