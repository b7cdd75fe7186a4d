/*
 * Exercises writeFileAtomically and readWholeFile in a fresh per-test folder. After each write,
 * only the target file may remain. The fault-injecting and trickling file systems replace the real
 * calls only while their ScopedFileSystem is alive, so the writes before and after the inner
 * scopes use the real file system.
 */
#include "storage/atomic_file.h"
#include "storage/file_faults.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
namespace faults = torlin::storage::testing;
using namespace torlin::storage;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep concurrent runs and separate tests out of each other's
        // folders. Removing first clears leftovers from an earlier run.
        dir = fs::temp_directory_path() /
              ("torlin-storage-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Lists entry names in iteration order; the tests compare against a single name, so that order
    // does not matter.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(dir)) found.push_back(entry.path().filename().string());
        return found;
    }

    fs::path dir;
};

TEST_F(AtomicFileTest, ReplacesContentAndLeavesNoTemporaryFile) {
    const fs::path file = dir / "Torlin.clb";
    ASSERT_TRUE(writeFileAtomically(file, std::string("old\r\n")));
    // The explicit length keeps the bytes after the embedded NUL.
    ASSERT_TRUE(writeFileAtomically(file, std::string("new\0bytes\xE8\r\n", 13)));
    EXPECT_EQ(readWholeFile(file), std::string("new\0bytes\xE8\r\n", 13));
    // Exactly one entry means no temporary file was left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(AtomicFileTest, FailedRenameKeepsTheOldContentAndCleansUp) {
    // A non-empty folder cannot be replaced by a file, even by root.
    const fs::path target = dir / "History";
    fs::create_directories(target);
    ASSERT_TRUE(writeFileAtomically(target / "Torlin.clb_I0001.hst", "line"));
    // Renaming onto a non-empty directory fails. The directory, its file and the folder listing
    // must be unchanged.
    EXPECT_FALSE(writeFileAtomically(target, "half"));
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(readWholeFile(target / "Torlin.clb_I0001.hst"), "line");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(AtomicFileTest, MissingFolderFailsAndMissingFileReadsAsNothing) {
    EXPECT_FALSE(writeFileAtomically(dir / "absent" / "x", "x"));
    EXPECT_EQ(readWholeFile(dir / "absent.txt"), std::nullopt);
    EXPECT_EQ(readWholeFile(dir), std::nullopt) << "a folder is not a file";
}

TEST_F(AtomicFileTest, EachFailingStepReportsFailureAndLeavesNoTemporaryFile) {
    const fs::path file = dir / "Torlin.clb";
    const std::string old("old\0\xE8\r\n", 6);
    // For each fault, the old content is written first with the real file system, then one step
    // fails inside the inner scope. When the fault hits after the rename, the new content is
    // already in place even though the write reports failure.
    for (const auto& fault : faults::WriteFaults) {
        ASSERT_TRUE(writeFileAtomically(file, old));
        {
            faults::FailingStep failing(fault.step);
            ScopedFileSystem faulty(failing);
            EXPECT_FALSE(writeFileAtomically(file, "new content\r\n")) << fault.name;
        }
        EXPECT_EQ(readWholeFile(file), fault.renamed ? "new content\r\n" : old) << fault.name;
        EXPECT_EQ(names(), std::vector<std::string>{"Torlin.clb"}) << fault.name;
    }
}

// Writes a few bytes per call and is interrupted every other call, as a signal or a
// nearly full disk may do; notes the folder it is asked to open.
class TrickleFileSystem : public FileSystem {
public:
    // Every second call fails with EINTR, and the others write at most 3 bytes. So the 104 bytes
    // below need at least 35 successful calls, and only repeated retries finish the file.
    ssize_t write(int fd, const void* data, std::size_t size) override {
        if (++calls % 2 == 0) {
            errno = EINTR;
            return -1;
        }
        return FileSystem::write(fd, data, std::min<std::size_t>(size, 3));
    }
    // Records the path so the test can check that the folder synced is the file's own folder.
    int openFolder(const char* path) override {
        folder = path;
        return FileSystem::openFolder(path);
    }

    int calls = 0;
    fs::path folder;
};

TEST_F(AtomicFileTest, ShortAndInterruptedWritesAreCompletedAndTheFileFolderIsSynced) {
    const fs::path file = dir / "History.hst";
    const std::string bytes = std::string(100, '#') + "\x99}\r\n";
    TrickleFileSystem trickle;
    {
        ScopedFileSystem scoped(trickle);
        ASSERT_TRUE(writeFileAtomically(file, bytes));
    }
    EXPECT_EQ(readWholeFile(file), bytes);
    EXPECT_EQ(trickle.folder, dir);
    EXPECT_EQ(names(), std::vector<std::string>{"History.hst"});
}

}  // namespace
