/*
 * Turns the colon-separated data search path into the game's installed data folders, and finds the
 * folder above the program folder.
 */
#include "storage/data_folders.h"

#include <cstdlib>
#include <string_view>

namespace torlin::storage {

std::vector<std::filesystem::path> installedDataFolders(const char* xdgDataDirs) {
    std::string_view list = xdgDataDirs != nullptr ? xdgDataDirs : "";
    // An unset variable and an empty one both fall back to the default list.
    if (list.empty()) list = "/usr/local/share/:/usr/share/";
    std::vector<std::filesystem::path> folders;
    while (!list.empty()) {
        // "/opt/share:rel::/usr/share" gives /opt/share/torlin and /usr/share/torlin; "rel" and
        // the empty entry are not absolute.
        const std::size_t colon = list.find(':');
        const std::filesystem::path folder(list.substr(0, colon));
        // Relative entries are invalid in the search path and are passed over.
        if (folder.is_absolute()) folders.push_back(folder / "torlin");
        list.remove_prefix(colon == std::string_view::npos ? list.size() : colon + 1);
    }
    return folders;
}

std::vector<std::filesystem::path> installedDataFolders() { return installedDataFolders(std::getenv("XDG_DATA_DIRS")); }

std::filesystem::path sharedFolder(const std::filesystem::path& programDir) {
    // "/games/torlin/" has no filename, so its parent "/games/torlin" is used first; both
    // spellings give "/games".
    const std::filesystem::path folder = programDir.has_filename() ? programDir : programDir.parent_path();
    return folder.parent_path();
}

}  // namespace torlin::storage
