/*
 * Tests the player file. playerFilePath puts QimUser.qim in the parent of the program directory.
 * writePlayerFile writes a header line, the nick and the enciphered password, and readPlayerFile
 * gives the account back only when the header matches exactly.
 */
#include "records/player_file.h"
#include "records_fixtures.h"
#include "storage/atomic_file.h"

#include <gtest/gtest.h>

namespace torlin::records {
namespace {

using PlayerFileTest = testing::RecordsFolderTest;

TEST_F(PlayerFileTest, LivesAboveTheProgramDirectoryInThreeLines) {
    EXPECT_EQ(playerFilePath(programDir), root / "QimUser.qim");
    // A trailing separator on the program directory does not change which parent is chosen.
    EXPECT_EQ(playerFilePath(programDir / ""), root / "QimUser.qim");
    ASSERT_TRUE(writePlayerFile(programDir, {"Nick\xE8", "Zx9-aB"}));
    EXPECT_EQ(storage::readWholeFile(root / "QimUser.qim"), "Qim User File\r\nNick\xE8\r\nZx9-aB\r\n");
    const auto account = readPlayerFile(programDir);
    ASSERT_TRUE(account);
    EXPECT_EQ(account->nick, "Nick\xE8");
    EXPECT_EQ(account->encipheredPassword, "Zx9-aB");
}

TEST_F(PlayerFileTest, OnlyTheExactHeaderIsAccepted) {
    // Bare LF line ends and a missing final line end are accepted. A header that differs in case
    // or by a trailing blank, a file without the password line, and an empty file are refused.
    const struct {
        const char* bytes;
        bool remembered;
    } cases[] = {
        {"Qim User File\r\nnick\r\npw\r\n", true},
        {"Qim User File\nnick\npw", true},
        {"QIM User File\r\nnick\r\npw\r\n", false},
        {"qim user file\r\nnick\r\npw\r\n", false},
        {"Qim User File \r\nnick\r\npw\r\n", false},
        {"Qim User File\r\nnick\r\n", false},
        {"", false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(storage::writeFileAtomically(playerFilePath(programDir), c.bytes));
        EXPECT_EQ(readPlayerFile(programDir).has_value(), c.remembered) << c.bytes;
    }
}

TEST_F(PlayerFileTest, DeleteLeavesNoAccountAndWriteRefusesLineBreaks) {
    EXPECT_FALSE(readPlayerFile(programDir));
    // Deleting when there is no file still reports success.
    EXPECT_TRUE(deletePlayerFile(programDir));
    ASSERT_TRUE(writePlayerFile(programDir, {"nick", "pw"}));
    EXPECT_TRUE(deletePlayerFile(programDir));
    EXPECT_FALSE(std::filesystem::exists(playerFilePath(programDir)));
    // A line break inside a field is refused before anything is written.
    EXPECT_FALSE(writePlayerFile(programDir, {"ni\r\nck", "pw"}));
    EXPECT_FALSE(std::filesystem::exists(playerFilePath(programDir)));
}

}  // namespace
}  // namespace torlin::records
