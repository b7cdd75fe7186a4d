/*
 * Tests the club files through the program folder: startup validation and its messages, and
 * ClubStore writes that refuse protected or damaged files. It also checks that failing write steps
 * leave the old file, and covers renames and recordEndOfGame, which updates the club and the
 * history together. SetUp writes intact fixture bytes for both club kinds before every test.
 * Ratings in these cases follow (old games × old rating + result / 10) / games; for example, a
 * first game of 36 gives 3.6.
 */
#include "records/club_list_texts.h"
#include "records/club_password.h"
#include "records/club_store.h"
#include "records/club_validation.h"
#include "records/end_of_game.h"
#include "records/history_file.h"
#include "records/rating.h"
#include "records_fixtures.h"
#include "storage/atomic_file.h"
#include "storage/file_faults.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace torlin::records {
namespace {

namespace fs = std::filesystem;

class ClubStoreTest : public testing::RecordsFolderTest {
protected:
    void SetUp() override {
        RecordsFolderTest::SetUp();
        writeClub(ClubKind::Computer, testing::clubBytes());
        writeClub(ClubKind::Network, testing::clubBytes());
    }
    void writeClub(ClubKind kind, const std::string& bytes) {
        // A fatal assertion here only returns from this helper, so callers go on after a failed
        // write.
        ASSERT_TRUE(storage::writeFileAtomically(programDir / clubFileName(kind), bytes));
    }
    std::string clubOnDisk(ClubKind kind) const {
        // Yields an empty string when the file is missing or unreadable.
        return storage::readWholeFile(programDir / clubFileName(kind)).value_or("");
    }
    FinishedGame finished(int slot, const char* name, double ratingBefore, std::int64_t gameNo, std::int64_t result,
                          std::int64_t generalScore) const {
        // Always a computer-club game with password "pw"; the last field repeats the name.
        return {ClubKind::Computer, slot, name, encodePassword("pw"), ratingBefore, gameNo, result, generalScore, name};
    }
    const HistoryStamp stamp{"09:05", "12.12.2026"};
};

// Only the first problem is reported. In the "edited computer club" case the network file is
// missing too, yet only Damaged is listed. The Russian flag comes from the computer club's check
// line.
TEST_F(ClubStoreTest, ValidationReportsTheFirstMissingOrDamagedFile) {
    auto edited = testing::ClubLines;
    edited[0][1] = 'w';
    auto russian = testing::ClubLines;
    russian[16][0] = '1';
    const struct {
        const char* what;
        std::optional<std::string> computer;
        std::optional<std::string> network;
        bool usable;
        std::vector<ClubProblemKind> problems;
    } cases[] = {
        {"both fine", testing::clubBytes(), testing::clubBytes(), true, {}},
        {"no computer club", std::nullopt, testing::clubBytes(), false, {ClubProblemKind::Missing}},
        {"no network club", testing::clubBytes(), std::nullopt, false, {ClubProblemKind::Missing}},
        {"edited computer club", testing::clubBytes(edited), std::nullopt, false, {ClubProblemKind::Damaged}},
        {"edited network club", testing::clubBytes(), testing::clubBytes(edited), false, {ClubProblemKind::Damaged}},
        {"short network club", testing::clubBytes(), "\x99}\r\n", false, {ClubProblemKind::Damaged}},
        {"Russian", testing::clubBytes(russian), testing::clubBytes(), true, {}},
    };
    for (const auto& c : cases) {
        // Torlin.clb is the computer club and Torlin.net the network club; both are removed so
        // each case starts from nothing.
        fs::remove(programDir / "Torlin.clb");
        fs::remove(programDir / "Torlin.net");
        if (c.computer) writeClub(ClubKind::Computer, *c.computer);
        if (c.network) writeClub(ClubKind::Network, *c.network);
        const ClubValidation validation = validateClubFiles(programDir);
        EXPECT_EQ(validation.usable, c.usable) << c.what;
        std::vector<ClubProblemKind> kinds;
        for (const auto& problem : validation.problems) kinds.push_back(problem.kind);
        EXPECT_EQ(kinds, c.problems) << c.what;
        EXPECT_EQ(validation.selectsRussian, std::string(c.what) == "Russian") << c.what;
    }
}

TEST_F(ClubStoreTest, ReadOnlyFileIsReportedAndNeverWritten) {
    const fs::path file = programDir / "Torlin.net";
    // Read-only for everyone; the folder still validates as usable, with one attributes problem.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const ClubValidation validation = validateClubFiles(programDir);
    EXPECT_TRUE(validation.usable);
    ASSERT_EQ(validation.problems.size(), 1u);
    // The rows are missing, damaged, attributes prefix and attributes suffix. Missing and damaged
    // messages add a quoted name and "!", while the attributes message puts the name between the
    // last two rows.
    const ClubMessageRows rows{"Can`t find the file", "The incorrect file", "The file \"",
                               "\" has incorrect attributes!\n\rThe work of the program will be incorrect!"};
    EXPECT_EQ(clubProblemMessage(validation.problems[0], rows),
              "The file \"Torlin.net\" has incorrect attributes!\n\rThe work of the program will be incorrect!");
    EXPECT_EQ(clubProblemMessage({ClubProblemKind::Missing, "Torlin.clb"}, rows),
              "Can`t find the file \"Torlin.clb\"!");
    EXPECT_EQ(clubProblemMessage({ClubProblemKind::Damaged, "Torlin.clb"}, rows), "The incorrect file \"Torlin.clb\"!");

    const ClubStore store(programDir, ClubKind::Network);
    EXPECT_EQ(store.removePlayer(1), ClubWrite::WriteProtected);
    EXPECT_EQ(clubOnDisk(ClubKind::Network), testing::clubBytes());
}

// A change made by hand after the fixture was written makes read() fail. removePlayer then reports
// Unreadable and writes nothing, and it does not create the file once it is gone.
TEST_F(ClubStoreTest, FileEditedSinceTheStartIsNotOverwritten) {
    auto edited = testing::ClubLines;
    edited[2][0] = 'A';
    writeClub(ClubKind::Computer, testing::clubBytes(edited));
    const ClubStore store(programDir, ClubKind::Computer);
    EXPECT_FALSE(store.read());
    EXPECT_EQ(store.removePlayer(1), ClubWrite::Unreadable);
    EXPECT_EQ(clubOnDisk(ClubKind::Computer), testing::clubBytes(edited));
    fs::remove(store.path());
    EXPECT_EQ(store.removePlayer(1), ClubWrite::Unreadable);
    EXPECT_FALSE(fs::exists(store.path()));
}

TEST_F(ClubStoreTest, FailedWriteKeepsTheOldFile) {
    const ClubStore store(programDir, ClubKind::Computer);
    // A file size limit below the club file's makes the write fail, even for root.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // With SIGXFSZ ignored, exceeding the size limit makes the write call fail rather than end the
    // process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    tiny.rlim_cur = 100;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    const ClubWrite write = store.removePlayer(1);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(write, ClubWrite::Failed);
    EXPECT_EQ(clubOnDisk(ClubKind::Computer), testing::clubBytes());
    // Only the two club files remain, so a failed write leaves no extra file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(programDir), fs::directory_iterator()), 2);
}

TEST_F(ClubStoreTest, EachFailingWriteStepIsReportedAndKeepsTheOldFile) {
    const ClubStore store(programDir, ClubKind::Computer);
    for (const auto& fault : storage::testing::WriteFaults) {
        // Rewritten each round because a fault after the rename leaves the changed file in place.
        writeClub(ClubKind::Computer, testing::clubBytes());
        ClubWrite write = ClubWrite::Written;
        {
            storage::testing::FailingStep failing(fault.step);
            // The fault ends with this scope, so store.read() below uses the real file system.
            const storage::ScopedFileSystem scoped(failing);
            write = store.removePlayer(1);
        }
        EXPECT_EQ(write, ClubWrite::Failed) << fault.name;
        // Past the rename only the sync of the folder failed: the change is there, not surely on disk.
        const auto club = store.read();
        ASSERT_TRUE(club) << fault.name;
        // Removing slot 1 moves ClubLines[1] up, so a renamed file shows it in slot 1 and an
        // unrenamed one still shows ClubLines[0].
        EXPECT_EQ(club->playerLine(1), testing::ClubLines[fault.renamed ? 1 : 0]) << fault.name;
        if (!fault.renamed) {
            EXPECT_EQ(clubOnDisk(ClubKind::Computer), testing::clubBytes()) << fault.name;
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(programDir), fs::directory_iterator()), 2) << fault.name;
    }
}

TEST_F(ClubStoreTest, RenameKeepsTheStatisticsAndReordersNothingElse) {
    const ClubStore store(programDir, ClubKind::Computer);
    const auto renamed = store.renamePlayer(2, "Masha", "new");
    EXPECT_EQ(renamed.write, ClubWrite::Written);
    EXPECT_EQ(renamed.slot, 2);
    const auto club = store.read();
    ASSERT_TRUE(club);
    // Rating 1,200000, 2 games and score 24 are kept; only the name and the encoded password
    // change.
    EXPECT_EQ(club->playerLine(2), "Masha                 1,200000      2     24" + encodePassword("new"));
    EXPECT_EQ(club->playerLine(1), testing::ClubLines[0]);
    // Slot 4 is empty and slot 6 is out of range, so neither rename writes anything.
    EXPECT_EQ(store.renamePlayer(4, "Nobody", "x").write, ClubWrite::Unchanged);
    EXPECT_EQ(store.renamePlayer(6, "Nobody", "x").write, ClubWrite::Unchanged);
}

TEST_F(ClubStoreTest, RenamedPlayerMovesAboveAnEqualRating) {
    const ClubStore store(programDir, ClubKind::Computer);
    // A first game of 12 gives Twin 1.2 at slot 2, equal to the player who then moves to slot 3.
    recordEndOfGame(programDir, finished(NewPlayerSlot, "Twin", 0.0, 1, 12, 12), stamp);  // 1.2, before Maria
    // Renaming reinserts with the equal-goes-before rule, so the renamed player moves back above
    // Twin.
    const auto renamed = store.renamePlayer(3, "Maria", "pw");
    EXPECT_EQ(renamed.slot, 2);
    EXPECT_EQ(store.read()->playerLine(3).substr(0, 4), "Twin");
}

TEST_F(ClubStoreTest, FirstGameOfANewPlayerGoesIntoClubAndHistory) {
    const EndOfGameRecords records =
        recordEndOfGame(programDir, finished(NewPlayerSlot, "Pyotr", 0.0, 1, 36, 36), stamp);
    EXPECT_EQ(ratingField(records.newRating), "  3,600000");
    EXPECT_FALSE(records.cycleComplete);
    EXPECT_EQ(records.club, ClubWrite::Written);
    EXPECT_TRUE(records.historySaved);
    // New player Pyotr gets 36 / 10 = 3.6 over one game; this equals Ivan's rating, so he takes
    // slot 1.
    EXPECT_EQ(records.insertion.slot, 1);  // equal to Ivan's 3.6, so before him
    const auto club = ClubStore(programDir, ClubKind::Computer).read();
    ASSERT_TRUE(club);
    EXPECT_EQ(club->playerLine(1), "Pyotr                 3,600000      1     36" + encodePassword("pw"));
    EXPECT_EQ(club->playerLine(2), testing::ClubLines[0]);
    EXPECT_EQ(clubOnDisk(ClubKind::Network), testing::clubBytes());
    const auto games = readHistoryGames(historyFilePath(programDir, 1));
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].player, "Pyotr");
    EXPECT_EQ(games[0].rating, "3,60");
    EXPECT_EQ(games[0].kind, GameKind::Computer);
}

TEST_F(ClubStoreTest, ReturningPlayerMovesFromItsSlot) {
    // Oleg (slot 3, -0.5 after 7 games) wins 45: (7 * -0.5 + 4.5) / 8 = 0.125.
    const EndOfGameRecords records = recordEndOfGame(programDir, finished(3, "Oleg", -0.5, 8, 45, 10), stamp);
    EXPECT_EQ(records.insertion.slot, 3);
    const auto club = ClubStore(programDir, ClubKind::Computer).read();
    EXPECT_EQ(club->playerLine(3), "Oleg                  0,125000      8     10" + encodePassword("pw"));
    EXPECT_EQ(club->playerLine(4), EmptySlotLine);
    // Ivan (slot 1) loses badly and falls below Maria.
    recordEndOfGame(programDir, finished(1, "Ivan", 3.6, 2, -60, -24), stamp);
    const auto after = ClubStore(programDir, ClubKind::Computer).read();
    EXPECT_EQ(after->playerLine(1), testing::ClubLines[1]);
    EXPECT_EQ(after->playerLine(3).substr(0, 4), "Ivan");
    // Each recordEndOfGame call added one line to the same history file.
    EXPECT_EQ(checkHistoryFile(historyFilePath(programDir, 1)).gameLines, 2);
}

TEST_F(ClubStoreTest, TwentiethGameClosesTheCycle) {
    // Game 20 completes the cycle: a 300 score takes top-ten place 2, and the old second line
    // moves to third.
    const EndOfGameRecords records = recordEndOfGame(programDir, finished(2, "Maria", 1.2, 20, 30, 300), stamp);
    EXPECT_TRUE(records.cycleComplete);
    EXPECT_EQ(records.insertion.topTenPlace, 2);
    EXPECT_EQ(records.insertion.cycleScore, 300);
    const auto club = ClubStore(programDir, ClubKind::Computer).read();
    EXPECT_EQ(club->topTenLine(2), "Maria                  300");
    EXPECT_EQ(club->topTenLine(3), testing::ClubLines[6]);
    const auto texts = clubListTexts(*club, ClubDisplayMode::Score, "header", [](std::string_view) { return 0; });
    // After the cycle, the player's row shows zero games and a zero score.
    EXPECT_EQ(texts.players[records.insertion.slot - 1],
              "Maria" + std::string(15, ' ') + "    " + "  0" + "    " + "     0");
    // The cases give no sound at game 20 or for a zero result at game 19, "WKoGood" at game 21
    // with 30, and "WKoBads" at game 19 with -1.
    EXPECT_EQ(endOfGameSound(20, 30), "");
    EXPECT_EQ(endOfGameSound(21, 30), "WKoGood");
    EXPECT_EQ(endOfGameSound(19, -1), "WKoBads");
    EXPECT_EQ(endOfGameSound(19, 0), "");
}

// A write-protected club still yields the computed slot and a saved history line, while the club's
// bytes stay as they were.
TEST_F(ClubStoreTest, ProtectedClubStillGetsTheHistoryLine) {
    fs::permissions(programDir / "Torlin.clb", fs::perms::owner_read);
    const EndOfGameRecords records = recordEndOfGame(programDir, finished(1, "Ivan", 3.6, 2, 10, 46), stamp);
    EXPECT_EQ(records.club, ClubWrite::WriteProtected);
    EXPECT_EQ(records.insertion.slot, 1);
    EXPECT_TRUE(records.historySaved);
    EXPECT_EQ(clubOnDisk(ClubKind::Computer), testing::clubBytes());
}

}  // namespace
}  // namespace torlin::records
