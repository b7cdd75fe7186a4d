/*
 * Tests the texts shown for a club list: player rows in Score and Rating mode, top-ten and
 * top-three panel rows, the account row, and fitText, which shortens a name until its text fits a
 * pixel width. Width is measured by a function passed in; nothingIsWide measures everything as
 * zero so nothing is shortened, while tenPerCharacter makes the limits easy to work out.
 */
#include "records/club_list_texts.h"
#include "records/text_fitting.h"
#include "records_fixtures.h"

#include <gtest/gtest.h>

namespace torlin::records {
namespace {

// Ten pixels a character: 361 pixels hold 36 characters, 251 hold 25.
int tenPerCharacter(std::string_view text) { return static_cast<int>(text.size()) * 10; }
// Measures every text as zero pixels, so every text fits and rows come out unshortened.
int nothingIsWide(std::string_view) { return 0; }

// Empty slots are filled with '#' in each column's width; ratings show two decimals with a comma,
// so 3.6 becomes "3,60". The header passes through unchanged.
TEST(ClubListTexts, BothModesAndEmptySlots) {
    const ClubFile club = *ClubFile::parse(testing::clubBytes());
    const auto score =
        clubListTexts(club, ClubDisplayMode::Score, " The members of club    Games    Score ", nothingIsWide);
    EXPECT_EQ(score.header, " The members of club    Games    Score ");
    EXPECT_EQ(score.players[0], "Ivan                      1        36");
    EXPECT_EQ(score.players[2], "Oleg                      7       -35");
    EXPECT_EQ(score.players[4], "####################    ###    ######");
    const auto rating = clubListTexts(club, ClubDisplayMode::Rating, "", nothingIsWide);
    EXPECT_EQ(rating.players[0], "Ivan                        1    3,60");
    EXPECT_EQ(rating.players[2], "Oleg                        7   -0,50");
    EXPECT_EQ(rating.players[3], "####################  #######  ######");
    const auto topTen = topTenRows(club);
    EXPECT_EQ(topTen[9].name, "Tatiana" + std::string(13, ' '));
    EXPECT_EQ(topTen[9].score, "    40");
    // Name (20), two blanks, score (6).
    EXPECT_EQ(score.topThree[0], "Alexander" + std::string(11, ' ') + "  " + "   320");
    EXPECT_EQ(score.topThree[2], "Dmitry" + std::string(14, ' ') + "  " + "   250");
}

TEST(TextFitting, ShortensTheNameUntilTheTextFits) {
    const struct {
        std::string text;
        int limit;
        std::string fitted;
    } cases[] = {
        {"Short               12345", 260, "Short               12345"},  // narrower already
        {"Short               12345", 250, "Short              12345"},   // only a blank goes
        {"Bartholomew Longname12345", 200, "Bartholomew...12345"},  // 14 of the name left, then "..."
        {"Bartholomew Longname12345", 20, "B...12345"},              // four are kept
        {"####################12345", 100, "####12345"},            // "#" is no loss
    };
    // A 25-character text measures 250, which is not under a 250 limit, so a blank is dropped to
    // reach 240; a text must measure below the limit.
    for (const auto& c : cases) EXPECT_EQ(fitText(c.text, c.limit, tenPerCharacter), c.fitted) << c.text;
}

TEST(TextFitting, PlayerButtonsAndPanelsHaveTheirLimits) {
    auto lines = testing::ClubLines;
    lines[0].replace(0, 20, "Konstantin Ivanovich");
    lines[5].replace(0, 20, "Konstantin Ivanovich");
    const ClubFile club = *ClubFile::parse(testing::clubBytes(lines));
    const auto texts = clubListTexts(club, ClubDisplayMode::Score, "", tenPerCharacter);
    // 37 characters at 10 pixels: one goes to fit 361; the panel text of 28 loses three to fit 251.
    EXPECT_EQ(texts.players[0], "Konstantin Ivano...      1        36");
    EXPECT_EQ(texts.topThree[0], "Konstantin Iva...     320");
}

TEST(AccountListText, ShowsTheAccountInPlaceOfSlotFive) {
    // Score mode shows the second and third values, 7 and -15; Rating mode shows the fourth and
    // fifth, 87 and 12.5, the latter as "12".
    const AccountListValues account{"Player1", 7, -15, 87, 12.5};
    EXPECT_EQ(accountListText(account, ClubDisplayMode::Score, nothingIsWide),
              "Player1                   7       -15");
    EXPECT_EQ(accountListText(account, ClubDisplayMode::Rating, nothingIsWide),
              "Player1                    87      12");
}

}  // namespace
}  // namespace torlin::records
