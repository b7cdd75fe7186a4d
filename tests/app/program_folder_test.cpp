/*
 * Tests how the program folder is chosen and filled. One test covers which kind of folder wins,
 * given whether a home was given and whether the folder beside the program is usable. Others cover
 * how the per-user folder comes from XDG_DATA_HOME and HOME, and how installed data folders come
 * from the data search path. The last one covers how seeding copies the club files from a list of
 * template folders into a folder that does not exist yet.
 */
#include "app/program_folder.h"
#include "storage/atomic_file.h"
#include "storage/data_folders.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace torlin::app {
namespace {

namespace fs = std::filesystem;

// The table covers all four combinations: a given home wins whether or not the folder beside the
// program is usable, and the user data folder is chosen only when neither holds.
TEST(ProgramFolder, TheGivenHomeThenAUsableProgramFolderThenTheUsersDataFolder) {
    const struct {
        bool homeGiven;
        bool besideProgramUsable;
        ProgramFolderKind chosen;
    } cases[] = {{true, true, ProgramFolderKind::Given},
                 {true, false, ProgramFolderKind::Given},
                 {false, true, ProgramFolderKind::BesideProgram},
                 {false, false, ProgramFolderKind::UserData}};
    for (const auto& c : cases) {
        EXPECT_EQ(chooseProgramFolder(c.homeGiven, c.besideProgramUsable), c.chosen)
            << c.homeGiven << c.besideProgramUsable;
    }
}

// Only an absolute XDG_DATA_HOME is used: "/data" gives "/data/torlin/Torlin", while an unset,
// empty or relative value falls back to HOME plus ".local/share", as in
// "/home/ann/.local/share/torlin/Torlin".
TEST(ProgramFolder, TheUsersFolderFollowsXdgDataHome) {
    const struct {
        const char* xdgDataHome;
        const char* home;
        const char* folder;
    } cases[] = {{"/data", "/home/ann", "/data/torlin/Torlin"},
                 {nullptr, "/home/ann", "/home/ann/.local/share/torlin/Torlin"},
                 {"", "/home/ann", "/home/ann/.local/share/torlin/Torlin"},
                 {"relative/data", "/home/ann", "/home/ann/.local/share/torlin/Torlin"}};
    for (const auto& c : cases) {
        EXPECT_EQ(userProgramFolder(c.xdgDataHome, c.home), fs::path(c.folder)) << (c.xdgDataHome ? c.xdgDataHome : "unset");
    }
}

// Unset and empty both give the two default folders; a list splits on ':', drops the empty and the
// relative entry, and "/c/" with its trailing slash still yields "/c/torlin".
TEST(ProgramFolder, InstalledDataComesFromTheDataSearchPath) {
    const struct {
        const char* xdgDataDirs;
        std::vector<fs::path> folders;
    } cases[] = {{nullptr, {"/usr/local/share/torlin", "/usr/share/torlin"}},
                 {"", {"/usr/local/share/torlin", "/usr/share/torlin"}},
                 {"/opt/games/share", {"/opt/games/share/torlin"}},
                 {"/a::relative:/c/", {"/a/torlin", "/c/torlin"}}};
    for (const auto& c : cases) {
        EXPECT_EQ(storage::installedDataFolders(c.xdgDataDirs), c.folders) << (c.xdgDataDirs ? c.xdgDataDirs : "unset");
    }
}

// The first start lays the club files into a new folder from the installed templates; later
// starts find the player's own files and never overwrite them.
TEST(ProgramFolder, AFirstStartSeedsTheClubFilesAndALaterOneKeepsThem) {
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const fs::path root = temporary.path().toStdString();
    const fs::path onlyComputer = root / "first";
    const fs::path both = root / "second";
    fs::create_directories(onlyComputer);
    fs::create_directories(both);
    ASSERT_TRUE(storage::writeFileAtomically(onlyComputer / "Torlin.clb", "computer club of the first"));
    ASSERT_TRUE(storage::writeFileAtomically(both / "Torlin.clb", "computer club of the second"));
    ASSERT_TRUE(storage::writeFileAtomically(both / "Torlin.net", "network club of the second"));
    const fs::path folder = root / "data" / "torlin" / "Torlin";
    // Templates are tried in order: "missing" does not exist, Torlin.clb comes from "first"
    // although "second" holds one too, and Torlin.net exists only in "second".
    const std::vector<fs::path> templates{root / "missing", onlyComputer, both};

    // The folder has not been created yet, so it cannot hold the club files.
    EXPECT_FALSE(holdsWritableClubFiles(folder));
    seedProgramFolder(folder, templates);
    EXPECT_EQ(storage::readWholeFile(folder / "Torlin.clb"), "computer club of the first");
    EXPECT_EQ(storage::readWholeFile(folder / "Torlin.net"), "network club of the second");
    EXPECT_TRUE(holdsWritableClubFiles(folder));

    // The player's change must survive a second seeding with the same templates.
    ASSERT_TRUE(storage::writeFileAtomically(folder / "Torlin.clb", "the player's own club"));
    seedProgramFolder(folder, templates);
    EXPECT_EQ(storage::readWholeFile(folder / "Torlin.clb"), "the player's own club");
}

}  // namespace
}  // namespace torlin::app
