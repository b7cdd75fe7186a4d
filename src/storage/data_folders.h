#pragma once

#include <filesystem>
#include <vector>

namespace torlin::storage {

// The folders an installation keeps the game's shared data in: "torlin" under each folder of
// the data search path `XDG_DATA_DIRS` (by default /usr/local/share and /usr/share), most
// important first. `xdgDataDirs` is that variable's value, or null when it is not set.
std::vector<std::filesystem::path> installedDataFolders(const char* xdgDataDirs);

// The same for this process's environment.
std::vector<std::filesystem::path> installedDataFolders();

// The folder above the program folder, where the files shared with the maker's other games
// live (the player file, downloaded libraries); a trailing "/" on the program folder is allowed.
std::filesystem::path sharedFolder(const std::filesystem::path& programDir);

}  // namespace torlin::storage
