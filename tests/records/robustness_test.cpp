// Random damage to record files: reading must never crash or write, and must always
// come to the outcome the damage calls for.
#include "records/club_file.h"
#include "records/club_validation.h"
#include "records/history_file.h"
#include "records/player_file.h"
#include "records/text_lines.h"
#include "records_fixtures.h"
#include "storage/atomic_file.h"

#include <fstream>
#include <gtest/gtest.h>
#include <random>

namespace torlin::records {
namespace {

namespace fs = std::filesystem;

// One change at a time: a byte replaced, inserted or removed, the end cut off, or bytes appended.
std::string damage(const std::string& bytes, std::mt19937& random) {
    std::string damaged = bytes;
    const auto anywhere = [&](std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size)(random); };
    const auto anyByte = [&] { return static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random)); };
    // Line ends and the characters of the files are the likeliest bytes of a real fault.
    const auto likelyByte = [&] {
        static const char likely[] = "\r\n# 0123456789,$}\x99";
        return random() % 2 ? anyByte() : likely[random() % (sizeof likely - 1)];
    };
    switch (random() % 5) {
    case 0: {
        const std::size_t at = anywhere(damaged.size() - 1);
        char replacement = likelyByte();
        while (replacement == damaged[at]) replacement = anyByte();
        damaged[at] = replacement;
        break;
    }
    case 1:
        damaged.insert(damaged.begin() + static_cast<std::ptrdiff_t>(anywhere(damaged.size())), likelyByte());
        break;
    case 2:
        damaged.erase(anywhere(damaged.size() - 1), 1);
        break;
    case 3:
        damaged.resize(anywhere(damaged.size() - 1));
        break;
    default:
        for (std::size_t count = 1 + random() % 40; count > 0; --count) damaged += likelyByte();
    }
    return damaged;
}

// Lays a damaged file down quickly; the atomic write's fsync would only slow the loop.
void lay(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    ASSERT_EQ(fs::file_size(file), bytes.size());
}

std::vector<std::string> linesOf(std::string_view bytes) {
    const auto lines = splitLines(bytes);
    return {lines.begin(), lines.end()};
}

// Same content as the original, as far as the check can see it.
bool keepsClubContent(const std::string& damaged) {
    auto lines = linesOf(damaged);
    const auto original = linesOf(testing::clubBytes());
    if (lines.size() != original.size() || lines.back().size() != original.back().size()) return false;
    // Positions 1-10 of the check line are not protected.
    lines.back().replace(0, 10, original.back(), 0, 10);
    return lines == original;
}

// What the history check protects: positions 1-99 of each line of full length up to the
// first line starting with "$", and the first 30 characters of the line after it.
std::optional<std::string> protectedHistory(std::string_view bytes) {
    const auto lines = splitLines(bytes);
    std::string seen;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (lines[index].size() >= 114) seen += lines[index].substr(0, 99);
        if (lines[index].substr(0, 1) != "$") continue;
        if (index + 1 == lines.size() || lines[index + 1].size() < 30) return std::nullopt;
        return seen + "|" + std::string(lines[index + 1].substr(0, 30));
    }
    return std::nullopt;
}

int linesBeforeTheFirstDollar(std::string_view bytes) {
    int count = 0;
    for (const auto line : splitLines(bytes)) {
        if (line.substr(0, 1) == "$") break;
        ++count;
    }
    return count;
}

class RobustnessTest : public testing::RecordsFolderTest {
protected:
    std::mt19937 random{20261212};

    // Reading leaves the folder exactly as it was.
    void expectUntouched(const fs::path& file, const std::string& bytes, fs::file_time_type time) {
        EXPECT_EQ(storage::readWholeFile(file), bytes);
        EXPECT_EQ(fs::last_write_time(file), time);
    }
};

TEST_F(RobustnessTest, DamagedClubFileIsRejectedAndLeftAsItIs) {
    const fs::path computer = programDir / "Torlin.clb";
    ASSERT_TRUE(storage::writeFileAtomically(programDir / "Torlin.net", testing::clubBytes()));
    int harmless = 0;
    for (int trial = 0; trial < 1500; ++trial) {
        const std::string damaged = damage(testing::clubBytes(), random);
        lay(computer, damaged);
        const auto time = fs::last_write_time(computer);
        const ClubValidation validation = validateClubFiles(programDir);
        const bool keeps = keepsClubContent(damaged);
        harmless += keeps;
        ASSERT_EQ(validation.usable, keeps) << "trial " << trial;
        if (!keeps) {
            ASSERT_EQ(validation.problems.size(), 1u);
            EXPECT_EQ(validation.problems[0].kind, ClubProblemKind::Damaged);
        }
        expectUntouched(computer, damaged, time);
        EXPECT_EQ(std::distance(fs::directory_iterator(programDir), fs::directory_iterator()), 2);
    }
    // Both outcomes were met (a lost CR or the free part of the check line harms nothing).
    EXPECT_GT(harmless, 0);
    EXPECT_LT(harmless, 1500);
}

TEST_F(RobustnessTest, DamagedHistoryFileIsNotIntact) {
    for (int game = 0; game < 3; ++game) {
        ASSERT_TRUE(addGameToHistory(programDir, {"Ivan", 1, game * 7 - 5, 0.5, GameKind::Computer},
                                     {"10:1" + std::to_string(game), "12.12.2026"}));
    }
    const fs::path file = historyFilePath(programDir, 1);
    const std::string original = *storage::readWholeFile(file);
    int harmless = 0;
    for (int trial = 0; trial < 1500; ++trial) {
        const std::string damaged = damage(original, random);
        lay(file, damaged);
        const auto time = fs::last_write_time(file);
        const HistoryFileCheck check = checkHistoryFile(file);
        const bool keeps = protectedHistory(damaged) == protectedHistory(original);
        const int games = keeps ? linesBeforeTheFirstDollar(damaged) : 0;
        harmless += keeps;
        ASSERT_EQ(check.intact, keeps) << "trial " << trial;
        EXPECT_EQ(check.gameLines, games);
        EXPECT_EQ(readHistoryGames(file).size(), static_cast<std::size_t>(games));
        EXPECT_EQ(listHistoryFiles(programDir).size(), keeps ? 1u : 0u);
        expectUntouched(file, damaged, time);
    }
    EXPECT_GT(harmless, 0);
    EXPECT_LT(harmless, 1500);
}

TEST_F(RobustnessTest, DamagedPlayerFileGivesNoAccountOrItsLines) {
    ASSERT_TRUE(writePlayerFile(programDir, {"Nick", "Zx9-aB"}));
    const fs::path file = playerFilePath(programDir);
    const std::string original = *storage::readWholeFile(file);
    for (int trial = 0; trial < 1500; ++trial) {
        const std::string damaged = damage(original, random);
        lay(file, damaged);
        const auto time = fs::last_write_time(file);
        const auto lines = linesOf(damaged);
        const auto account = readPlayerFile(programDir);
        ASSERT_EQ(account.has_value(), lines.size() >= 3 && lines[0] == "Qim User File") << "trial " << trial;
        if (account) {
            EXPECT_EQ(account->nick, lines[1]);
            EXPECT_EQ(account->encipheredPassword, lines[2]);
        }
        expectUntouched(file, damaged, time);
    }
}

}  // namespace
}  // namespace torlin::records
