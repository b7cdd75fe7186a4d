/*
 * Tests placing a fixed song in a folder under songFileName and removing it afterwards. Each test
 * gets its own temporary folder, created in SetUp and deleted in TearDown. A left-over file with
 * the same bytes is kept as Reused, other content is replaced as Written, and a failure gives
 * Failed. A Failed file is not usable and is left in place by removeSongFile.
 */
#include "extras/music/song_file.h"

#include "storage/atomic_file.h"
#include "storage/file_faults.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace torlin::extras::music {
namespace {

namespace fs = std::filesystem;

// The length 18 is given because the bytes contain zeros, which would end a plain C string early.
const std::string Song("MThd\0\0\0\6\0\1\0\4\1\xe0MTrk", 18);

class SongFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep the folders of parallel runs and of different
        // tests apart.
        folder_ = fs::temp_directory_path() / ("torlin-song-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path path() const { return folder_ / "temp53_25.mid"; }
    static ino_t inodeOf(const fs::path& path) {
        struct stat info {};
        // A failed stat gives 0, so a missing file reads as inode 0.
        return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
    }

    fs::path folder_;
};

TEST_F(SongFileTest, TheNameCarriesTheGameNumber) { EXPECT_EQ(songFileName(), "temp53_25.mid"); }

TEST_F(SongFileTest, ALeftOverFileIsUsedWhenItHoldsTheSongAndReplacedOtherwise) {
    const struct {
        const char* name;
        std::optional<std::string> leftOver;
        SongFile::State state;
    } cases[] = {{"none", std::nullopt, SongFile::State::Written},
                 {"same song", Song, SongFile::State::Reused},
                 {"another song", Song + "x", SongFile::State::Written},
                 {"empty", std::string(), SongFile::State::Written}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing first makes each case start only with its own left-over, if any.
        fs::remove(path());
        if (c.leftOver) {
            ASSERT_TRUE(storage::writeFileAtomically(path(), *c.leftOver));
        }
        const ino_t before = inodeOf(path());
        const SongFile file = prepareSongFile(folder_, Song);
        EXPECT_EQ(file.state, c.state);
        EXPECT_TRUE(file.usable());
        EXPECT_EQ(file.path, path());
        EXPECT_EQ(storage::readWholeFile(path()), Song);
        if (c.state == SongFile::State::Reused) {
            // An unchanged inode shows the reused file was neither rewritten nor renamed over.
            EXPECT_EQ(inodeOf(path()), before);
        }
        removeSongFile(file);
        // The file that was written or reused is deleted again.
        EXPECT_FALSE(fs::exists(path()));
    }
}

// A file that could not be replaced is not ours: it stays where it is at exit.
TEST_F(SongFileTest, AFailedWriteLeavesNothingToDeleteAndAnotherFileUntouched) {
    // Nothing can be written into a folder that does not exist, so the state is Failed.
    const SongFile missingFolder = prepareSongFile(folder_ / "missing", Song);
    EXPECT_EQ(missingFolder.state, SongFile::State::Failed);
    EXPECT_FALSE(missingFolder.usable());

    ASSERT_TRUE(storage::writeFileAtomically(path(), "someone else's"));
    // The rename step fails only while the ScopedFileSystem below is alive, so only this
    // prepareSongFile call sees the failure.
    storage::testing::FailingStep failingRename(storage::testing::Step::Rename);
    SongFile notReplaced;
    {
        const storage::ScopedFileSystem scoped(failingRename);
        notReplaced = prepareSongFile(folder_, Song);
    }
    EXPECT_EQ(notReplaced.state, SongFile::State::Failed);
    removeSongFile(notReplaced);
    // The other file keeps its content through both the failed replacement and removeSongFile.
    EXPECT_EQ(storage::readWholeFile(path()), "someone else's");
}

}  // namespace
}  // namespace torlin::extras::music
