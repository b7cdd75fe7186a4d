/*
 * Decides where the program keeps its writable files and prepares that folder. A given home folder
 * wins. Otherwise the executable's folder is used when it is writable and already holds both club
 * files. Failing both, a folder under the user's data directory is built from the environment,
 * created and seeded with club files copied from the installed template folders.
 */
#include "app/program_folder.h"

#include "records/club_store.h"
#include "storage/atomic_file.h"
#include "storage/data_folders.h"

#include <cstdlib>
#include <unistd.h>

namespace torlin::app {

namespace fs = std::filesystem;

namespace {

constexpr records::ClubKind ClubKinds[] = {records::ClubKind::Computer, records::ClubKind::Network};

}  // namespace

ProgramFolderKind chooseProgramFolder(bool homeGiven, bool besideProgramUsable) {
    if (homeGiven) return ProgramFolderKind::Given;
    return besideProgramUsable ? ProgramFolderKind::BesideProgram : ProgramFolderKind::UserData;
}

fs::path userProgramFolder(const char* xdgDataHome, const char* home) {
    const fs::path dataHome = xdgDataHome != nullptr ? fs::path(xdgDataHome) : fs::path();
    // A relative or empty XDG_DATA_HOME is ignored: /data gives /data/torlin/Torlin, while unset
    // with HOME=/u gives /u/.local/share/torlin/Torlin, and a null HOME leaves the path relative.
    if (dataHome.is_absolute()) return dataHome / "torlin" / "Torlin";
    return fs::path(home != nullptr ? home : "") / ".local" / "share" / "torlin" / "Torlin";
}

bool holdsWritableClubFiles(const fs::path& folder) {
    // Write and search rights on the folder come first; both club files must then be regular
    // files, and any error counts as false.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return false;
    for (const records::ClubKind kind : ClubKinds) {
        std::error_code error;
        if (!fs::is_regular_file(folder / records::clubFileName(kind), error)) return false;
    }
    return true;
}

void seedProgramFolder(const fs::path& folder, const std::vector<fs::path>& templateFolders) {
    std::error_code error;
    fs::create_directories(folder, error);
    for (const records::ClubKind kind : ClubKinds) {
        const fs::path target = folder / records::clubFileName(kind);
        // An existing club file is never overwritten.
        if (fs::exists(target, error)) continue;
        for (const fs::path& templates : templateFolders) {
            const auto bytes = storage::readWholeFile(templates / records::clubFileName(kind));
            // The first template folder whose file reads and writes successfully wins; if none
            // does, the club file stays missing.
            if (bytes && storage::writeFileAtomically(target, *bytes)) break;
        }
    }
}

fs::path settleProgramFolder(const fs::path& givenHome, const fs::path& executableFolder) {
    switch (chooseProgramFolder(!givenHome.empty(), holdsWritableClubFiles(executableFolder))) {
        case ProgramFolderKind::Given: return givenHome;
        case ProgramFolderKind::BesideProgram: return executableFolder;
        case ProgramFolderKind::UserData: break;
    }
    const fs::path folder = userProgramFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    std::vector<fs::path> templates;
    for (const fs::path& data : storage::installedDataFolders()) templates.push_back(data / "templates");
    // A missing template shows as a missing club file when the window checks its files.
    seedProgramFolder(folder, templates);
    return folder;
}

}  // namespace torlin::app
