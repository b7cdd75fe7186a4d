#include "records/history_file.h"
#include "records/history_line.h"
#include "records/text_lines.h"
#include "records_fixtures.h"
#include "storage/atomic_file.h"

#include <gtest/gtest.h>

namespace torlin::records {
namespace {

namespace fs = std::filesystem;

// One network game of two humans, written out by hand with its sums.
const std::string GameLine =
    "09:0512.12.2026\xC8\xE2\xE0\xED/Oleg                                            1       -12      1,20"
    "N#########046820232601567";
const std::string ClosingLine =
    "$\x99}################################################################################################"
    "036740183301245";
const std::string TotalsLine = "000000835600000041590000002812";

const HistoryStamp Stamp{"09:05", "12.12.2026"};

HistoryEntry entry(std::string name) { return {std::move(name), 1, 7, 0.7, GameKind::Computer}; }

class HistoryTest : public testing::RecordsFolderTest {
protected:
    fs::path file(int number) const { return historyFilePath(programDir, number); }

    // A file of `games` game lines laid down directly.
    void writeFullFile(int number, int games) const {
        std::vector<std::string> lines(static_cast<std::size_t>(games), historyGameLine(entry("Old"), Stamp));
        lines.push_back(historyClosingLine());
        lines.push_back(historyTotalsLine(lines));
        fs::create_directories(file(number).parent_path());
        ASSERT_TRUE(storage::writeFileAtomically(file(number), joinCrLf(lines)));
    }
};

TEST_F(HistoryTest, OneGameFileIsByteExact) {
    const HistoryEntry game{joinedSeatNames({"Oleg    ", "\xC8\xE2\xE0\xED "}), 1, -12, 1.2, GameKind::Network};
    EXPECT_EQ(historyGameLine(game, Stamp), GameLine);
    EXPECT_EQ(historyClosingLine(), ClosingLine);
    ASSERT_TRUE(addGameToHistory(programDir, game, Stamp));
    EXPECT_EQ(file(1), programDir / "History" / "Torlin_I0001.hst");
    EXPECT_EQ(storage::readWholeFile(file(1)), GameLine + "\r\n" + ClosingLine + "\r\n" + TotalsLine + "\r\n");
    const HistoryFileCheck check = checkHistoryFile(file(1));
    EXPECT_TRUE(check.exists);
    EXPECT_TRUE(check.intact);
    EXPECT_EQ(check.gameLines, 1);
}

TEST_F(HistoryTest, LineFieldsKeepTheirWidths) {
    const struct {
        HistoryEntry game;
        HistoryStamp stamp;
        std::string first99;
    } cases[] = {
        {{std::string(60, 'n'), 1, 123, -99.99, GameKind::Account}, {"9:05", "1/2/26"},
         " 9:05" + std::string("    1/2/26") + std::string(51, 'n') + "  1" + "       123" + "    -99,99" +
             "A#########"},
        {{"T", 1, -4, 0.005, GameKind::Online}, {"23:59", "2026-12-12 long"},
         "23:59" + std::string("2026-12-12") + "T" + std::string(50, ' ') + "  1" + "        -4" + "      0,01" +
             "T#########"},
    };
    for (const auto& c : cases) {
        const std::string line = historyGameLine(c.game, c.stamp);
        EXPECT_EQ(line.size(), HistoryLineLength);
        EXPECT_EQ(line.substr(0, 99), c.first99);
    }
}

TEST_F(HistoryTest, WindowRowsComeFromTheFields) {
    ASSERT_TRUE(addGameToHistory(programDir, {"Ivan", 1, 36, 3.6, GameKind::Computer}, Stamp));
    const auto rows = readHistoryGames(file(1));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].time, "09:05");
    EXPECT_EQ(rows[0].date, "12.12.2026");
    EXPECT_EQ(rows[0].player, "Ivan");
    EXPECT_EQ(rows[0].games, "1");
    EXPECT_EQ(rows[0].result, "36");
    EXPECT_EQ(rows[0].rating, "3,60");
    EXPECT_EQ(rows[0].kind, GameKind::Computer);
    EXPECT_EQ(historyListItem({1, "12.12.2026"}), "File I0001 12.12.2026");
}

TEST_F(HistoryTest, TheGameAfterEightHundredFortyStartsTheNextFile) {
    writeFullFile(1, 839);
    ASSERT_TRUE(addGameToHistory(programDir, entry("840th"), Stamp));
    EXPECT_EQ(checkHistoryFile(file(1)).gameLines, 840);
    ASSERT_TRUE(addGameToHistory(programDir, entry("841st"), Stamp));
    EXPECT_EQ(checkHistoryFile(file(1)).gameLines, 840);
    const auto second = readHistoryGames(file(2));
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].player, "841st");
    EXPECT_EQ(listHistoryFiles(programDir).size(), 2u);
}

TEST_F(HistoryTest, OneChangedCharacterMakesTheFileNotIntact) {
    for (int n = 1; n <= 3; ++n) writeFullFile(n, 2);
    auto bytes = *storage::readWholeFile(file(2));
    const std::size_t positions[] = {20, 114 + 2 + 50, 114 + 2 + 105, bytes.size() - 4};
    for (const std::size_t position : positions) {
        std::string changed = bytes;
        changed[position] = changed[position] == 'x' ? 'y' : 'x';
        ASSERT_TRUE(storage::writeFileAtomically(file(2), changed));
        const HistoryFileCheck check = checkHistoryFile(file(2));
        EXPECT_TRUE(check.exists);
        EXPECT_FALSE(check.intact) << position;
        EXPECT_TRUE(readHistoryGames(file(2)).empty());
        const auto listed = listHistoryFiles(programDir);
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_EQ(listed[0].number, 1);
    }
}

TEST_F(HistoryTest, DamagedFileIsReplacedByTheNewGame) {
    writeFullFile(1, 840);
    writeFullFile(2, 5);
    ASSERT_TRUE(storage::writeFileAtomically(file(2), "garbage\r\n"));
    ASSERT_TRUE(addGameToHistory(programDir, entry("New"), Stamp));
    const auto games = readHistoryGames(file(2));
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].player, "New");
    EXPECT_FALSE(checkHistoryFile(file(3)).exists);
}

TEST_F(HistoryTest, UnwritableFolderReportsFailure) {
    ASSERT_TRUE(storage::writeFileAtomically(programDir / "History", "a file in the way"));
    EXPECT_FALSE(addGameToHistory(programDir, entry("New"), Stamp));
    EXPECT_EQ(storage::readWholeFile(programDir / "History"), "a file in the way");
    EXPECT_TRUE(listHistoryFiles(programDir).empty());
}

TEST(JoinedSeatNames, HighestSeatFirstWithoutTrailingBlanks) {
    EXPECT_EQ(joinedSeatNames({"Ann ", "Bob", "Cy  "}), "Cy/Bob/Ann");
    EXPECT_EQ(joinedSeatNames({"Solo    "}), "Solo");
}

}  // namespace
}  // namespace torlin::records
