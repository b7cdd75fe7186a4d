#pragma once

#include <filesystem>
#include <vector>

namespace torlin::app {

// Where the program keeps the files it writes: the club files, the settings and the history.
enum class ProgramFolderKind {
    Given,          // --home
    BesideProgram,  // the executable's folder, writable and holding the club files (a build, a portable copy)
    UserData,       // $XDG_DATA_HOME/torlin/Torlin, for an installed game in a read-only folder
};

ProgramFolderKind chooseProgramFolder(bool homeGiven, bool besideProgramUsable);

// $XDG_DATA_HOME/torlin/Torlin, or ~/.local/share/torlin/Torlin when that variable is unset,
// empty or relative. Either argument may be null.
std::filesystem::path userProgramFolder(const char* xdgDataHome, const char* home);

// A folder the program may keep its records in: it holds both club files and may be written.
bool holdsWritableClubFiles(const std::filesystem::path& folder);

// Creates the folder when it is missing and copies in the club files it lacks from the first
// template folder that has them. Files already there are never touched.
void seedProgramFolder(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& templateFolders);

// The program folder for this start, created and seeded when it is the user's own.
std::filesystem::path settleProgramFolder(const std::filesystem::path& givenHome,
                                          const std::filesystem::path& executableFolder);

}  // namespace torlin::app
