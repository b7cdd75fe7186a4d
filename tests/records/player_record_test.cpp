/*
 * Tests a club player line. PlayerRecord::line writes the name, rating, games, score and encoded
 * password in fixed widths, and fromLine reads such a line back. The club_password functions
 * encode five characters as fifteen digits and compare typed passwords with the stored code.
 */
#include "records/club_password.h"
#include "records/player_record.h"
#include "records_fixtures.h"

#include <gtest/gtest.h>

namespace torlin::records {
namespace {

TEST(PlayerRecord, LineHasTheFixedFields) {
    const PlayerRecord ivan{"Ivan", 3.6, 1, 36, encodePassword("ab")};
    EXPECT_EQ(ivan.line(), testing::ClubLines[0]);
    const PlayerRecord oleg{"Oleg", -0.5, 7, -35, encodePassword("x")};
    EXPECT_EQ(oleg.line(), testing::ClubLines[2]);
    const PlayerRecord newcomer{"A name longer than twenty", 0.0, 1, 0, encodePassword("")};
    // The name is cut to 20 characters, and an empty password encodes as five padding blanks of
    // three digits each.
    EXPECT_EQ(newcomer.line(), "A name longer than t  0,000000      1      0497497497497497");
}

TEST(PlayerRecord, ReadsBackWhatWasWritten) {
    const auto maria = PlayerRecord::fromLine(testing::ClubLines[1]);
    ASSERT_TRUE(maria);
    EXPECT_EQ(maria->name, "\xCC\xE0\xF0\xE8\xFF" + std::string(15, ' '));
    EXPECT_EQ(maria->games, 2);
    EXPECT_EQ(maria->generalScore, 24);
    EXPECT_EQ(maria->line(), testing::ClubLines[1]);
    // An empty slot line and a rating field with a letter in it both give no record.
    EXPECT_FALSE(PlayerRecord::fromLine(EmptySlotLine));
    EXPECT_FALSE(PlayerRecord::fromLine("Ivan                  3,6000x0      1     36562563497497497"));
}

TEST(ClubPassword, TwoLettersArePaddedWithBlanks) {
    EXPECT_EQ(encodePassword("ab"), "562563497497497");
    // Only the first five characters are encoded, three digits each.
    EXPECT_EQ(encodePassword("\xE0\xE1\xE2\xE3\xE4\xE5"), "689690691692693");  // cut to five
    EXPECT_EQ(decodePassword("562563497497497"), "ab   ");
    // Decoding refuses a short code, a digit group it does not accept and a non-digit.
    EXPECT_FALSE(decodePassword("562563497497"));
    EXPECT_FALSE(decodePassword("562563497497721"));
    EXPECT_FALSE(decodePassword("5625634974974x7"));
}

TEST(ClubPassword, TypedPasswordIsComparedPaddedToFive) {
    const std::string stored = encodePassword("ab");
    const struct {
        const char* typed;
        bool accepted;
    } cases[] = {
        {"ab", true}, {"ab ", true}, {"ab     ", false}, {"a", false}, {"AB", false}, {"", false},
    };
    // A typed password is padded with blanks to five characters before comparing. So "ab "
    // matches, but a longer input, other letter case or a missing letter does not.
    for (const auto& c : cases) EXPECT_EQ(passwordMatches(c.typed, stored), c.accepted) << '"' << c.typed << '"';
    EXPECT_TRUE(passwordMatches("", encodePassword("")));
}

}  // namespace
}  // namespace torlin::records
