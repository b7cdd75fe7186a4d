#include "storage/atomic_file.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace torlin::storage;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("torlin-storage-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(AtomicFileTest, ReplacesContentAndLeavesNoTemporaryFile) {
    const fs::path file = dir / "Torlin.clb";
    ASSERT_TRUE(writeFileAtomically(file, std::string("old\r\n")));
    ASSERT_TRUE(writeFileAtomically(file, std::string("new\0bytes\xE8\r\n", 13)));
    EXPECT_EQ(readWholeFile(file), std::string("new\0bytes\xE8\r\n", 13));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(AtomicFileTest, FailedRenameKeepsTheOldContentAndCleansUp) {
    // A non-empty folder cannot be replaced by a file, even by root.
    const fs::path target = dir / "History";
    fs::create_directories(target);
    ASSERT_TRUE(writeFileAtomically(target / "Torlin.clb_I0001.hst", "line"));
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

}  // namespace
