/*
 * Tests ClubFile: exact byte round trips, the 17-line layout, and which bytes the integrity check
 * covers. It also covers the language and report markers, removing and rating-ordered insertion of
 * the five player slots, and the top-ten table fed by completed cycles. Every case parses a fresh
 * copy of the fixture lines, so edits never carry over between cases. ClubLines[0..4] are player
 * slots, [5..14] the top ten (topTenLine(k) equals ClubLines[4 + k]), [15] the marker line and
 * [16] the check line.
 */
#include "records/club_file.h"
#include "records/club_password.h"
#include "records_fixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace torlin::records {
namespace {

using testing::ClubLines;

// Dereferences without checking, relying on the fixture bytes always parsing.
ClubFile fixtureClub() { return *ClubFile::parse(testing::clubBytes()); }

// Takes the text before the first space as the name, so only a name's first word is kept; empty
// slots become "-".
std::vector<std::string> playerNames(const ClubFile& club) {
    std::vector<std::string> names;
    for (int slot = 1; slot <= PlayerSlots; ++slot) {
        const auto line = club.playerLine(slot);
        names.push_back(isEmptySlot(line) ? "-" : std::string(line.substr(0, line.find(' '))));
    }
    return names;
}

// Games default to 5 and score to 10; every record gets the encoded password "pw".
PlayerRecord player(const char* name, double rating, std::int64_t games = 5, std::int64_t score = 10) {
    return {name, rating, games, score, encodePassword("pw")};
}

TEST(ClubFile, RoundTripsTheHandMadeFileByteForByte) {
    const auto club = ClubFile::parse(testing::clubBytes());
    ASSERT_TRUE(club);
    EXPECT_TRUE(club->isIntact());
    // bytes() must reproduce the parsed input exactly, down to line ends.
    EXPECT_EQ(club->bytes(), testing::clubBytes());
    EXPECT_EQ(club->reportMarker(), "NoR");
    EXPECT_FALSE(club->selectsRussian());
}

TEST(ClubFile, StructureNeedsSeventeenLinesOfTheirLengths) {
    auto lines = ClubLines;
    lines[6] += " ";
    EXPECT_FALSE(ClubFile::parse(testing::clubBytes(lines)));
    const std::string bytes = testing::clubBytes();
    EXPECT_FALSE(ClubFile::parse(bytes + "\r\n"));
    EXPECT_FALSE(ClubFile::parse(bytes.substr(0, bytes.size() - 30)));
    EXPECT_TRUE(ClubFile::parse(bytes.substr(0, bytes.size() - 2))) << "the last line end may be missing";
}

TEST(ClubFile, EditsAndMarkersFailTheCheck) {
    const struct {
        int line;
        std::size_t position;
        char replacement;
        bool intact;
    } cases[] = {
        {1, 1, 'J', false},      // a player's name edited by hand
        {6, 26, '1', false},     // a top ten score
        {16, 1, 'x', false},     // the marker byte, sums fixed below
        {16, 2, ']', false},
        {17, 11, '1', false},    // a sum
        {17, 1, '1', true},      // the language marker is not protected
        {17, 8, 'X', true},      // nor is the report marker
    };
    // Line and position are one-based, hence the - 1 on both indices.
    for (const auto& c : cases) {
        auto edited = ClubLines;
        edited[c.line - 1][c.position - 1] = c.replacement;
        auto club = ClubFile::parse(testing::clubBytes(edited));
        ASSERT_TRUE(club);
        EXPECT_EQ(club->isIntact(), c.intact) << c.line << ":" << c.position;
        if (c.line == 16) {
            // bytes() writes fresh sums, yet a changed marker byte still fails the check, so the
            // marker is verified on its own.
            EXPECT_FALSE(ClubFile::parse(club->bytes())->isIntact()) << "fresh sums, bad marker";
        }
    }
}

// The check line is ClubLines[16]; '1' as its first byte selects Russian.
TEST(ClubFile, RussianIsSelectedByOneAtTheStartOfTheCheckLine) {
    auto edited = ClubLines;
    edited[16][0] = '1';
    EXPECT_TRUE(ClubFile::parse(testing::clubBytes(edited))->selectsRussian());
}

// The fixture holds three players and two empty slots. Removing a slot moves the later ones up and
// leaves slot 5 empty. Slots 0 and 6 are out of range, and removing an empty slot such as 5
// changes nothing. Each result must still pass the check, so removal rewrites the sums.
TEST(ClubFile, RemovingMovesTheSlotsBelowUp) {
    const struct {
        int slot;
        std::vector<std::string> names;
    } cases[] = {
        {2, {"Ivan", "Oleg", "-", "-", "-"}},
        {1, {"\xCC\xE0\xF0\xE8\xFF", "Oleg", "-", "-", "-"}},
        {5, {"Ivan", "\xCC\xE0\xF0\xE8\xFF", "Oleg", "-", "-"}},
        {0, {"Ivan", "\xCC\xE0\xF0\xE8\xFF", "Oleg", "-", "-"}},
        {6, {"Ivan", "\xCC\xE0\xF0\xE8\xFF", "Oleg", "-", "-"}},
    };
    for (const auto& c : cases) {
        ClubFile club = fixtureClub();
        club.removePlayer(c.slot);
        EXPECT_EQ(playerNames(club), c.names) << c.slot;
        EXPECT_EQ(club.playerLine(5), EmptySlotLine);
        EXPECT_TRUE(ClubFile::parse(club.bytes())->isIntact());
    }
}

// After two inserts the club is full; removing slot 2 frees slot 5, so removing slot 5 afterwards
// finds it empty and changes nothing.
TEST(ClubFile, RemovingSlotTwoOfAFullClub) {
    ClubFile club = fixtureClub();
    club.insertPlayer(player("Pyotr", -1.0), false);
    club.insertPlayer(player("Zoya", -2.0), false);
    club.removePlayer(2);
    EXPECT_EQ(playerNames(club), (std::vector<std::string>{"Ivan", "Oleg", "Pyotr", "Zoya", "-"}));
    club.removePlayer(5);
    EXPECT_EQ(playerNames(club), (std::vector<std::string>{"Ivan", "Oleg", "Pyotr", "Zoya", "-"}));
}

// Fixture ratings are 3.6, 1.2 and -0.5. An equal rating goes before, so 1.2 lands at slot 2 and
// -0.5 at slot 3, while 1.199999 also lands at slot 3. topTenPlace stays 0 when no cycle is
// completed.
TEST(ClubFile, InsertsBeforeTheFirstSlotNotRatedHigher) {
    const struct {
        double rating;
        int slot;
        std::vector<std::string> names;
    } cases[] = {
        {5.0, 1, {"New", "Ivan", "\xCC\xE0\xF0\xE8\xFF", "Oleg", "-"}},
        {1.2, 2, {"Ivan", "New", "\xCC\xE0\xF0\xE8\xFF", "Oleg", "-"}},  // equal goes before
        {1.199999, 3, {"Ivan", "\xCC\xE0\xF0\xE8\xFF", "New", "Oleg", "-"}},
        {-0.5, 3, {"Ivan", "\xCC\xE0\xF0\xE8\xFF", "New", "Oleg", "-"}},
        {-7.0, 4, {"Ivan", "\xCC\xE0\xF0\xE8\xFF", "Oleg", "New", "-"}},
    };
    for (const auto& c : cases) {
        ClubFile club = fixtureClub();
        const Insertion insertion = club.insertPlayer(player("New", c.rating), false);
        EXPECT_EQ(insertion.slot, c.slot) << c.rating;
        EXPECT_EQ(insertion.topTenPlace, 0);
        EXPECT_EQ(playerNames(club), c.names) << c.rating;
    }
}

// With fifth place at -2.0, a -2.5 player gets slot 0 and the bytes stay identical. A -2.0 player
// takes slot 5 and pushes the fifth out.
TEST(ClubFile, NewPlayerBelowFiveBetterOnesIsNotStored) {
    ClubFile club = fixtureClub();
    club.insertPlayer(player("Pyotr", -1.0), false);
    club.insertPlayer(player("Zoya", -2.0), false);
    const std::string before = club.bytes();
    EXPECT_EQ(club.insertPlayer(player("New", -2.5), false).slot, 0);
    EXPECT_EQ(club.bytes(), before);
    // Equal to the fifth pushes the fifth out.
    EXPECT_EQ(club.insertPlayer(player("New", -2.0), false).slot, 5);
    EXPECT_EQ(playerNames(club).back(), "New");
}

// The true flag completes a cycle. For example, a score of 400 takes place 1 and moves Pavel from
// ninth to tenth. A score of 40 equals the tenth and replaces it, while 39 or -5 leave Tatiana's
// 40 in tenth.
TEST(ClubFile, CompletedCycleEntersTheTopTenAndRestartsTheScore) {
    const struct {
        std::int64_t score;
        int place;
        const char* droppedOrKept;  // the tenth entry afterwards
    } cases[] = {
        {400, 1, "Pavel                   70"},
        {250, 3, "Pavel                   70"},   // equal to third goes before it
        {40, 10, "New                     40"},   // equal to the tenth replaces it
        {39, 0, "Tatiana                 40"},
        {-5, 0, "Tatiana                 40"},
    };
    for (const auto& c : cases) {
        ClubFile club = fixtureClub();
        const Insertion insertion = club.insertPlayer(player("New", 0.0, 20, c.score), true);
        EXPECT_EQ(insertion.topTenPlace, c.place) << c.score;
        EXPECT_EQ(insertion.cycleScore, c.score);
        EXPECT_EQ(club.topTenLine(10), c.droppedOrKept) << c.score;
        if (c.place > 0) {
            // A top-ten line is the name padded to 20 characters followed by scoreField.
            EXPECT_EQ(club.topTenLine(c.place), "New" + std::string(17, ' ') + scoreField(c.score));
        }
        // Columns 38–43 of a player line hold the cycle score, reset to 0 once the cycle
        // completes.
        EXPECT_EQ(club.playerLine(insertion.slot).substr(38, 6), "     0");
        EXPECT_TRUE(ClubFile::parse(club.bytes())->isIntact());
    }
}

// Without the cycle flag, even a 400 score leaves the top ten untouched and stays in the player's
// line.
TEST(ClubFile, ScoreStaysWhenTheCycleGoesOn) {
    ClubFile club = fixtureClub();
    const Insertion insertion = club.insertPlayer(player("New", 0.0, 19, 400), false);
    EXPECT_EQ(club.topTenLine(1), ClubLines[5]);
    EXPECT_EQ(club.playerLine(insertion.slot).substr(38, 6), "   400");
}

}  // namespace
}  // namespace torlin::records
