/*
 * Tests the history files. addGameToHistory formats a game with historyGameLine and appends it to
 * a numbered file under History, which holds game lines, a "$" closing line and a totals line of
 * sums. checkHistoryFile decides whether a file is intact and counts its game lines, and
 * readHistoryGames and listHistoryFiles pass over files that are not intact. HistoryTest lays
 * files down directly, and the tests damage them, fill one to its limit and swap in failing file
 * systems. These show that a damaged file is moved aside and that a failed write leaves the old
 * file.
 */
#include "records/fixed_width.h"
#include "records/history_file.h"
#include "records/history_line.h"
#include "records/text_lines.h"
#include "records_fixtures.h"
#include "storage/atomic_file.h"
#include "storage/file_faults.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <regex>
#include <sys/stat.h>

namespace torlin::records {
namespace {

namespace fs = std::filesystem;

// One network game of two humans, written out by hand with its sums.
const std::string GameLine =
    "09:0512.12.2026\xC8\xE2\xE0\xED/Oleg                                            1       -12      1,20"
    "N#########046820232601567";
// Like a game line, the closing line ends in 15 digits that are summed along with its other
// characters.
const std::string ClosingLine =
    "$\x99}################################################################################################"
    "036740183301245";
// Thirty digits of sums, which an intact file carries on the line right after the closing line.
const std::string TotalsLine = "000000835600000041590000002812";

// A fixed time and date, so that written lines can be compared byte for byte.
const HistoryStamp Stamp{"09:05", "12.12.2026"};

// A one-game computer entry with fixed figures, used wherever only the name matters.
HistoryEntry entry(std::string name) { return {std::move(name), 1, 7, 0.7, GameKind::Computer}; }

class HistoryTest : public testing::RecordsFolderTest {
protected:
    // File number n sits under History as Torlin_I plus four digits plus .hst, as the first test
    // shows for n = 1.
    fs::path file(int number) const { return historyFilePath(programDir, number); }

    // A file of `games` game lines laid down directly.
    void writeFullFile(int number, int games) const {
        // Lines are built with the same functions the program uses, so the file is intact. The
        // totals are computed over every line before them, the closing line included.
        std::vector<std::string> lines(static_cast<std::size_t>(games), historyGameLine(entry("Old"), Stamp));
        lines.push_back(historyClosingLine());
        lines.push_back(historyTotalsLine(lines));
        fs::create_directories(file(number).parent_path());
        ASSERT_TRUE(storage::writeFileAtomically(file(number), joinCrLf(lines)));
    }

    // A missing or unreadable file reads as an empty string.
    std::string bytesOf(int number) const { return storage::readWholeFile(file(number)).value_or(""); }

    std::vector<std::string> historyNames() const {
        std::vector<std::string> names;
        // Lists every entry in History, so a file set aside under another name shows up here.
        for (const auto& entry : fs::directory_iterator(programDir / "History")) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Returns the inode number, or 0 if stat fails; it tells a rename apart from a copy.
ino_t inodeOf(const fs::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

TEST_F(HistoryTest, OneGameFileIsByteExact) {
    // The names are given lowest seat first with trailing blanks, and joinedSeatNames reverses and
    // trims them into the player field of GameLine.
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
    // Each case expects the time right-aligned in 5 characters and the date in 10, cut to 10. The
    // name is left-aligned and cut to 51, the games take 3, and the result and rating take 10
    // each, with a comma and two decimals. The kind letter and nine "#" follow.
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
        // Every line has HistoryLineLength characters whatever the input, and only the first 99
        // are compared here.
        EXPECT_EQ(line.size(), HistoryLineLength);
        EXPECT_EQ(line.substr(0, 99), c.first99);
    }
}

TEST_F(HistoryTest, WindowRowsComeFromTheFields) {
    // Rows are read back from the file's fields without their padding, so the result 36 reads "36"
    // and the rating 3.6 reads "3,60".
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
    // With 839 games there is room for one more. The 841st must open file 2 while file 1 stays at
    // 840.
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
    // File 3 is intact too, yet the listing stops at the damaged file 2 and gives file 1 alone.
    for (int n = 1; n <= 3; ++n) writeFullFile(n, 2);
    auto bytes = *storage::readWholeFile(file(2));
    // In a game line, in the closing line (its "#"s are summed too) and in the totals.
    const std::size_t positions[] = {20, 114 + 2 + 50, 2 * (114 + 2) + 50, bytes.size() - 4};
    for (const std::size_t position : positions) {
        std::string changed = bytes;
        // Switching between 'x' and 'y' makes sure the byte really changes.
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
    // File 1 is full, so the next game belongs in file 2. The garbage there is replaced rather
    // than moving on to file 3.
    writeFullFile(1, 840);
    writeFullFile(2, 5);
    ASSERT_TRUE(storage::writeFileAtomically(file(2), "garbage\r\n"));
    ASSERT_TRUE(addGameToHistory(programDir, entry("New"), Stamp));
    const auto games = readHistoryGames(file(2));
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].player, "New");
    EXPECT_FALSE(checkHistoryFile(file(3)).exists);
}

TEST_F(HistoryTest, IntactIsDecidedByTheTotalsAfterTheFirstDollarLine) {
    writeFullFile(1, 2);
    // `two` holds two games and `three` the same file after one more append, the bytes an edited
    // file must come back to when appendGivesTheWrittenFormat is set.
    const std::string two = bytesOf(1);
    ASSERT_TRUE(addGameToHistory(programDir, entry("Old"), Stamp));
    const std::string three = bytesOf(1);
    // Offset 105 of the second line, which lies inside its last 15 characters.
    const std::size_t secondCheckField = 114 + 2 + 105;
    const struct {
        const char* what;
        std::function<std::string(std::string)> edit;
        bool intact;
        int gameLines;
        bool appendGivesTheWrittenFormat;
    } cases[] = {
        {"trailing empty line", [](std::string b) { return b + "\r\n"; }, true, 2, true},
        {"text after the totals", [](std::string b) { return b + "garbage\r\n$\r\n1"; }, true, 2, true},
        {"totals line longer", [](std::string b) { return b.insert(b.size() - 2, "xyz"); }, true, 2, true},
        {"no line end at all", [](std::string b) { return b.substr(0, b.size() - 2); }, true, 2, true},
        {"a check field is not read",
         [&](std::string b) { return b.replace(secondCheckField, 3, "999"); }, true, 2, false},
        {"a short line is a game line but not summed", [](std::string b) { return "short\r\n" + b; }, true, 3, false},
        {"a game line cut short", [](std::string b) { return b.erase(114 + 2 + 110, 1); }, false, 0, false},
        {"totals line cut short", [](std::string b) { return b.substr(0, b.size() - 3); }, false, 0, false},
        {"no totals line", [](std::string b) { return b.substr(0, 3 * (114 + 2)); }, false, 0, false},
        {"no closing line", [](std::string b) { return b.substr(0, 2 * (114 + 2)); }, false, 0, false},
    };
    for (const auto& c : cases) {
        // Each case edits the untouched two-game bytes afresh.
        ASSERT_TRUE(storage::writeFileAtomically(file(1), c.edit(two)));
        const HistoryFileCheck check = checkHistoryFile(file(1));
        EXPECT_EQ(check.intact, c.intact) << c.what;
        EXPECT_EQ(check.gameLines, c.gameLines) << c.what;
        EXPECT_EQ(readHistoryGames(file(1)).size(), static_cast<std::size_t>(c.gameLines)) << c.what;
        EXPECT_EQ(listHistoryFiles(programDir).size(), c.intact ? 1u : 0u) << c.what;
        if (!c.intact) continue;
        // Appending to an intact file must succeed and add exactly one game. Where
        // appendGivesTheWrittenFormat is set, extra text after the totals and a missing line end
        // are gone from the rewritten file.
        ASSERT_TRUE(addGameToHistory(programDir, entry("Old"), Stamp)) << c.what;
        EXPECT_EQ(checkHistoryFile(file(1)).gameLines, c.gameLines + 1) << c.what;
        if (c.appendGivesTheWrittenFormat) {
            EXPECT_EQ(bytesOf(1), three) << c.what;
        }
        // An intact file is never set aside.
        EXPECT_EQ(historyNames(), std::vector<std::string>{"Torlin_I0001.hst"}) << c.what;
    }
}

TEST_F(HistoryTest, DamagedFileIsKeptAsideAndANewOneStarted) {
    writeFullFile(1, 3);
    std::string damaged = bytesOf(1);
    // Flipping the lowest bit of a byte in the second game line changes what the totals must
    // match.
    damaged[114 + 2 + 20] ^= 1;
    ASSERT_TRUE(storage::writeFileAtomically(file(1), damaged));
    // The inode is taken before the add, so the kept file can be shown to be the same inode.
    const ino_t inode = inodeOf(file(1));
    ASSERT_TRUE(addGameToHistory(programDir, entry("New"), Stamp));

    const auto names = historyNames();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "Torlin_I0001.hst");
    // The kept name adds ".damaged-" and then the date and the time as eight and six digits.
    EXPECT_TRUE(std::regex_match(names[1], std::regex(R"(Torlin_I0001\.hst\.damaged-\d{8}-\d{6})"))) << names[1];
    const fs::path kept = programDir / "History" / names[1];
    EXPECT_EQ(storage::readWholeFile(kept), damaged);
    EXPECT_EQ(inodeOf(kept), inode) << "moved, not copied";
    const auto games = readHistoryGames(file(1));
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].player, "New");
}

TEST_F(HistoryTest, KeptNamesTellTheTimeAndNeverReplaceAnEarlierOne) {
    // 1'765'000'000 % 60 is 40, so the name ends in seconds 40. The rest of the stamp is rebuilt
    // from historyStamp's "dd.mm.yyyy" date and "hh:mm" time as yyyymmdd-hhmm.
    const std::int64_t time = 1'765'000'000;
    const HistoryStamp local = historyStamp(time);
    const std::string stamp = local.date.substr(6, 4) + local.date.substr(3, 2) + local.date.substr(0, 2) + "-" +
                              local.time.substr(0, 2) + local.time.substr(3, 2) + zeroPadded(time % 60, 2);
    const std::string base = file(1).string() + ".damaged-" + stamp;
    fs::create_directories(file(1).parent_path());
    // Each call moves the file away, so a fresh one is written first. A name already taken gets
    // "-2", then "-3".
    for (const std::string suffix : {"", "-2", "-3"}) {
        ASSERT_TRUE(storage::writeFileAtomically(file(1), "damaged" + suffix));
        EXPECT_EQ(keepDamagedHistoryFile(file(1), time), fs::path(base + suffix));
    }
    for (const std::string suffix : {"", "-2", "-3"}) {
        EXPECT_EQ(storage::readWholeFile(base + suffix), "damaged" + suffix);
    }
    // After the last call no file is left under the original name.
    EXPECT_FALSE(fs::exists(file(1)));
}

// Fails only the rename that would set a damaged file aside.
class NoRenameAside : public storage::FileSystem {
public:
    // Any other rename goes through to the real file system unchanged.
    int rename(const char* from, const char* to) override {
        if (std::string_view(to).find(".damaged-") == std::string_view::npos) return FileSystem::rename(from, to);
        errno = EACCES;
        return -1;
    }
};

TEST_F(HistoryTest, DamagedFileThatCannotBeSetAsideIsNotReplaced) {
    writeFullFile(1, 3);
    // Removing one byte shortens a line, so the file is no longer intact.
    const std::string damaged = bytesOf(1).erase(50, 1);
    ASSERT_TRUE(storage::writeFileAtomically(file(1), damaged));
    NoRenameAside noRename;
    const storage::ScopedFileSystem scoped(noRename);
    // If the damaged file cannot be set aside, the game is not added and the file keeps its bytes.
    EXPECT_FALSE(addGameToHistory(programDir, entry("New"), Stamp));
    EXPECT_EQ(bytesOf(1), damaged);
    EXPECT_EQ(historyNames(), std::vector<std::string>{"Torlin_I0001.hst"});
}

TEST_F(HistoryTest, FailedWriteKeepsTheFileAsItWas) {
    writeFullFile(1, 2);
    const std::string before = bytesOf(1);
    // Each fault fails one step of the atomic write, and the file is restored to two games before
    // every round.
    for (const auto& fault : storage::testing::WriteFaults) {
        ASSERT_TRUE(storage::writeFileAtomically(file(1), before));
        {
            storage::testing::FailingStep failing(fault.step);
            const storage::ScopedFileSystem scoped(failing);
            EXPECT_FALSE(addGameToHistory(programDir, entry("New"), Stamp)) << fault.name;
        }
        // A fault after the rename still reports failure, but the three-game file is already in
        // place. Any earlier fault leaves the old bytes.
        EXPECT_EQ(bytesOf(1) == before, !fault.renamed) << fault.name;
        EXPECT_EQ(checkHistoryFile(file(1)).gameLines, fault.renamed ? 3 : 2) << fault.name;
        // In every case no extra file may be left in History.
        EXPECT_EQ(historyNames(), std::vector<std::string>{"Torlin_I0001.hst"}) << fault.name;
    }
}

TEST_F(HistoryTest, UnwritableFolderReportsFailure) {
    // A plain file named History stands where the folder would be made.
    ASSERT_TRUE(storage::writeFileAtomically(programDir / "History", "a file in the way"));
    EXPECT_FALSE(addGameToHistory(programDir, entry("New"), Stamp));
    EXPECT_EQ(storage::readWholeFile(programDir / "History"), "a file in the way");
    EXPECT_TRUE(listHistoryFiles(programDir).empty());
}

TEST(JoinedSeatNames, HighestSeatFirstWithoutTrailingBlanks) {
    // Seats are joined highest first with "/", each with its trailing blanks removed.
    EXPECT_EQ(joinedSeatNames({"Ann ", "Bob", "Cy  "}), "Cy/Bob/Ann");
    EXPECT_EQ(joinedSeatNames({"Solo    "}), "Solo");
}

}  // namespace
}  // namespace torlin::records
