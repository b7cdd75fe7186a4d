/*
 * Checks the pixel geometry of the game's windows against exact expected numbers: window sizes and
 * scale factors, card art, fonts, the table and main-menu layouts, hand fans, the deck, score
 * boxes, table texts and the attention window width. Most cases start from sized(), which fixes
 * one screen size, and compare a layout function's result with rectangles worked out from the
 * small window's design positions. Sizes follow the window factors, and halves round to the even
 * neighbour, so many expected numbers differ by one from plain rounding. The tests share no state
 * and can run in any order.
 */
#include "presentation/layout/attention_width.h"
#include "presentation/layout/main_menu.h"
#include "presentation/layout/table.h"
#include "presentation/layout/table_geometry.h"
#include "presentation/layout/window.h"

#include <gtest/gtest.h>

#include <cmath>

namespace torlin::presentation {
namespace {

// One percentage per font kind. The cases below show the second one scaling Serif and the third
// one scaling Fixed, so with all four at 100 there is no user adjustment.
constexpr FontScales DefaultFonts = {100, 100, 100, 100};

// Fixes the screen at 1366 × 705 so the full-screen cases are repeatable; in the cases below, the
// other modes give fixed client sizes.
WindowSize sized(WindowSizeMode mode) { return windowSizeFor(mode, 1366, 705); }

// Layout numbers in this file follow this rounding: 285 · 1.3 = 370.5 puts the Average1 hand at x
// 370.
TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double value;
        int rounded;
    };
    const Case cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},    {-2.5, -2}, {-3.5, -4}, {191.5, 192},
                          {1.49, 1},  {1.51, 2},  {-0.2, 0},   {7.0, 7},
                          // 1.1 × 55 is 60.50000000000001 in binary, still a half
                          {1.1 * 55, 60}};
    for (const Case& c : cases) {
        EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
    }
}

// The small window is the design size, 760 × 500, with all factors 1. Full screen divides the
// screen by it, 1366 / 760 across and 705 / 500 = 1.41 down, and the uniform scale takes the
// smaller, 1.41. The fixed modes use round factors rather than exact ratios: 990 / 760 is 1.303,
// yet Average1 scales by 1.3.
TEST(WindowSizes, ModesGiveTheirClientSizeAndFactors) {
    struct Case {
        WindowSizeMode mode;
        int width, height;
        double scaleX, scaleY, scale;
    };
    const Case cases[] = {{WindowSizeMode::Small, 760, 500, 1.0, 1.0, 1.0},
                          {WindowSizeMode::FullScreen, 1366, 705, 1366.0 / 760, 1.41, 1.41},
                          {WindowSizeMode::Average1, 990, 650, 1.3, 1.3, 1.3},
                          {WindowSizeMode::Average2, 1290, 850, 1.7, 1.7, 1.7},
                          {WindowSizeMode::Large, 1520, 1000, 2.0, 2.0, 2.0},
                          // a damaged setting falls back to the small window
                          {static_cast<WindowSizeMode>(9), 760, 500, 1.0, 1.0, 1.0}};
    for (const Case& c : cases) {
        const WindowSize window = sized(c.mode);
        EXPECT_EQ(window.clientWidth, c.width);
        EXPECT_EQ(window.clientHeight, c.height);
        EXPECT_DOUBLE_EQ(window.scaleX, c.scaleX);
        EXPECT_DOUBLE_EQ(window.scaleY, c.scaleY);
        EXPECT_DOUBLE_EQ(window.scale, c.scale);
    }
    // Here the height factor is the smaller one: 900 / 500 = 1.8, against 1600 / 760 ≈ 2.1.
    EXPECT_DOUBLE_EQ(windowSizeFor(WindowSizeMode::FullScreen, 1600, 900).scale, 1.8);
}

// Positions follow the width factor while sizes keep the uniform one. The deck is 100 × 170 at
// design size and 141 × 240 here. Its centre, design x 598 + 50 = 648, lands at 1164.5, within a
// pixel of 648 · 1.797 ≈ 1164.7.
TEST(WindowSizes, FullScreenSpreadsCentresButKeepsProportions) {
    const WindowSize window = sized(WindowSizeMode::FullScreen);
    // The arguments after the window are the card height 135, a narrow shift of 0 and no network
    // game.
    const PixelRect deck = LayoutTable(window, 135, 0, false).deck;
    EXPECT_EQ(deck, (PixelRect{1094, 4, 141, 240}));
    const double centre = deck.left + deck.width / 2.0;
    EXPECT_LE(std::abs(centre - std::round(648 * window.scaleX)), 1.0);
}

// Art switches on the uniform scale. Below 1.3 it uses the small 71 × 96 cards; from 1.3 it uses
// large art drawn at 71 × 96 times the scale; at 2.0 it uses large art unscaled at 146 × 198. The
// full-screen rows cross the first step between 988 × 650 (factor 1.3) and 987 × 650 (987 / 760 ≈
// 1.299). In these cases GIF recording is allowed only in the Small mode, not in a full screen
// that falls back to small art.
TEST(WindowSizes, ArtModeFollowsTheUniformScale) {
    struct Case {
        WindowSizeMode mode;
        int fullWidth, fullHeight;
        bool wideFaces;
        ArtMode art;
        int width, height, narrowShift;
        bool gifAllowed;
    };
    const Case cases[] = {
        {WindowSizeMode::Small, 0, 0, false, ArtMode::Small, 71, 96, 0, true},
        {WindowSizeMode::Average1, 0, 0, true, ArtMode::LargeScaled, 92, 125, 0, false},
        {WindowSizeMode::Average1, 0, 0, false, ArtMode::LargeScaled, 79, 125, 5, false},
        {WindowSizeMode::Average2, 0, 0, true, ArtMode::LargeScaled, 121, 163, 0, false},
        {WindowSizeMode::Large, 0, 0, true, ArtMode::LargeUnscaled, 146, 198, 0, false},
        {WindowSizeMode::Large, 0, 0, false, ArtMode::LargeUnscaled, 126, 198, 5, false},
        {WindowSizeMode::FullScreen, 1366, 705, true, ArtMode::LargeScaled, 100, 135, 0, false},
        {WindowSizeMode::FullScreen, 988, 650, true, ArtMode::LargeScaled, 92, 125, 0, false},
        {WindowSizeMode::FullScreen, 987, 650, false, ArtMode::Small, 71, 96, 5, false},
        {WindowSizeMode::FullScreen, 1600, 1000, true, ArtMode::LargeUnscaled, 146, 198, 0, false},
    };
    for (const Case& c : cases) {
        // Only FullScreen reads the screen size, so the other rows pass zero for it.
        const WindowGeometry geometry = windowGeometryFor(c.mode, c.fullWidth, c.fullHeight, c.wideFaces, DefaultFonts);
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(geometry.cardCell.artMode, c.art);
        EXPECT_EQ(geometry.cardCell.width, c.width);
        EXPECT_EQ(geometry.cardCell.height, c.height);
        EXPECT_EQ(geometry.narrowShift, c.narrowShift);
        EXPECT_EQ(geometry.gifRecordingAllowed, c.gifAllowed);
    }
}

TEST(Fonts, SizesFollowTheUserPercentageAndTheWindow) {
    EXPECT_EQ(ScaledFontSize(11, FontKind::Fixed, {100, 100, 50, 100}), 6);  // 5.5 to even
    // The second percentage scales Serif, 20 · 150 % = 30, but leaves Decor at 20.
    EXPECT_EQ(ScaledFontSize(20, FontKind::Serif, {100, 150, 100, 100}), 30);
    EXPECT_EQ(ScaledFontSize(20, FontKind::Decor, {100, 150, 100, 100}), 20);

    struct Case {
        WindowSizeMode mode;
        FontScales scales;
        int buttonSize;
        FontKind menuFont;
        int menuSize;
    };
    // The first percentage scales the buttons, 20 · 150 % = 30, and the third scales the Fixed
    // menu font, 11 · 120 % = 13.2, rounded to 13. From Average1 on, the menu uses Conew instead
    // of Fixed.
    const Case cases[] = {{WindowSizeMode::Small, DefaultFonts, 20, FontKind::Fixed, 11},
                          {WindowSizeMode::Small, {150, 100, 120, 80}, 30, FontKind::Fixed, 13},
                          {WindowSizeMode::Average1, DefaultFonts, 23, FontKind::Conew, 21},
                          {WindowSizeMode::Large, {100, 100, 100, 50}, 36, FontKind::Conew, 16}};
    for (const Case& c : cases) {
        const MainWindowFonts fonts = mainWindowFonts(sized(c.mode), c.scales);
        EXPECT_EQ(fonts.buttonSize, c.buttonSize);
        EXPECT_EQ(fonts.menuFont, c.menuFont);
        EXPECT_EQ(fonts.menuFontSize, c.menuSize);
    }
}

TEST(TableLayout, ElementsInEveryWindowSize) {
    struct Case {
        WindowSizeMode mode;
        int cardHeight;
        PixelRect hand;        // seat 4
        PixelRect scoreBox;    // seat 3
        PixelRect speech;      // seat 2
        PixelRect deck;
        PixelRect tableCentre;
        PixelRect dealCounter;
    };
    // The Average1 row is the Small row times 1.3, with halves going to even: hand x 285 · 1.3 =
    // 370.5 gives 370, and y 395 · 1.3 = 513.5 gives 514. Large doubles the Small row, but its
    // hand height follows the 198-pixel unscaled card.
    const Case cases[] = {
        {WindowSizeMode::Small, 96, {285, 395, 190, 96}, {578, 300, 155, 95}, {300, 108, 160, 20},
         {598, 3, 100, 170}, {264, 150, 232, 200}, {10, 5, 110, 160}},
        {WindowSizeMode::Average1, 125, {370, 514, 247, 125}, {751, 390, 202, 124}, {390, 140, 208, 26},
         {777, 4, 130, 221}, {343, 195, 302, 260}, {13, 6, 143, 208}},
        {WindowSizeMode::Average2, 163, {484, 672, 323, 163}, {983, 510, 264, 162}, {510, 184, 272, 34},
         {1017, 5, 170, 289}, {449, 255, 394, 340}, {17, 8, 187, 272}},
        {WindowSizeMode::Large, 198, {570, 790, 380, 198}, {1156, 600, 310, 190}, {600, 216, 320, 40},
         {1196, 6, 200, 340}, {528, 300, 464, 400}, {20, 10, 220, 320}},
        // full screen: x = round(x · 1.797) + round(0.387 · w / 2), y and sizes · 1.41
        {WindowSizeMode::FullScreen, 135, {549, 557, 268, 135}, {1069, 423, 219, 134}, {570, 152, 226, 28},
         {1094, 4, 141, 240}, {520, 212, 327, 282}, {39, 7, 155, 226}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Indices are zero-based, so hands[3] is seat 4, as the Case fields note.
        const TableLayout table = LayoutTable(sized(c.mode), c.cardHeight, 0, false);
        EXPECT_EQ(table.hands[3], c.hand);
        EXPECT_EQ(table.scoreBoxes[2], c.scoreBox);
        EXPECT_EQ(table.speechStrips[1], c.speech);
        EXPECT_EQ(table.deck, c.deck);
        EXPECT_EQ(table.tableCentre, c.tableCentre);
        EXPECT_EQ(table.dealCounter, c.dealCounter);
    }
}

TEST(TableLayout, NetworkGamesMoveTheDeckForTheChat) {
    EXPECT_EQ(LayoutTable(sized(WindowSizeMode::Small), 96, 0, true).deck.left, 503);
    EXPECT_EQ(LayoutTable(sized(WindowSizeMode::Small), 96, 0, false).deck.left, 598);
    // The chat moves the deck 95 design pixels left, to 503. Average1 scales that design x: 503 ·
    // 1.3 = 653.9, rounded to 654.
    EXPECT_EQ(LayoutTable(sized(WindowSizeMode::Average1), 125, 0, true).deck.left, 654);
    // Full screen spreads the design x 503 the same way as the deck's 598: round(503 · 1.797) +
    // round(0.387 · 100 / 2) = 904 + 19 = 923, where w is the design width 100.
    EXPECT_EQ(LayoutTable(sized(WindowSizeMode::FullScreen), 135, 0, true).deck.left, 923);
}

TEST(TableLayout, ChatInputAndSendButtonSitBelowTheChatArea) {
    const TableLayout small = LayoutTable(sized(WindowSizeMode::Small), 96, 0, true);
    // The send button starts one design pixel below the chat area, 30 + 90 + 1 = 121. The input
    // ends one pixel before the button, 710 − 615 − 1 = 94 wide, and is centred on the button's
    // height.
    EXPECT_EQ(small.chatArea, (PixelRect{615, 30, 130, 90}));
    EXPECT_EQ(small.chatSendButton, (PixelRect{710, 121, 35, 35}));
    EXPECT_EQ(small.chatInput, (PixelRect{615, 129, 94, 20}));  // 121 + round(7.5)
    EXPECT_EQ(small.chatInputFontHeight, 14);

    // Large doubles the gaps and sizes: button top 60 + 180 + 2 = 242, input top 242 + (70 − 40) /
    // 2 = 257, input width 1420 − 1230 − 2 = 188.
    const TableLayout large = LayoutTable(sized(WindowSizeMode::Large), 198, 0, true);
    EXPECT_EQ(large.chatArea, (PixelRect{1230, 60, 260, 180}));
    EXPECT_EQ(large.chatSendButton, (PixelRect{1420, 242, 70, 70}));
    EXPECT_EQ(large.chatInput, (PixelRect{1230, 257, 188, 40}));
}

TEST(TableLayout, MoveTimersSitBesideTheSpeechStripsAwayFromTheEdge) {
    const TableLayout table = LayoutTable(sized(WindowSizeMode::Small), 96, 0, false);
    EXPECT_EQ(table.moveTimers[0], (PixelRect{195, 278, 20, 20}));
    // Seat 2's speech strip ends at 300 + 160 = 460; its timer starts ten pixels further right, at
    // the strip's top, 108.
    EXPECT_EQ(table.moveTimers[1], (PixelRect{470, 108, 20, 20}));
    EXPECT_EQ(table.moveTimers[2], (PixelRect{545, 278, 20, 20}));
    EXPECT_EQ(table.moveTimers[3], (PixelRect{470, 372, 20, 20}));
}

TEST(TableLayout, CentrePlacesShiftForNarrowFaces) {
    const TableLayout small = LayoutTable(sized(WindowSizeMode::Small), 96, 0, false);
    EXPECT_EQ(small.centrePlaces,
              (std::array<PixelPoint, 4>{{{0, 50}, {77, 0}, {154, 50}, {77, 100}}}));
    // With a shift of 5 in Average1, the vertical offsets are the small ones times 1.3 (50 → 65,
    // 100 → 130), while the left place moves in from 0 to 6.
    const TableLayout narrow = LayoutTable(sized(WindowSizeMode::Average1), 125, 5, false);
    EXPECT_EQ(narrow.centrePlaces,
              (std::array<PixelPoint, 4>{{{6, 65}, {107, 0}, {207, 65}, {107, 130}}}));
}

// The five menu buttons stack 30 high with no gap, tops 265 to 385. The new-player button sits ten
// pixels below the last one, 385 + 30 + 10 = 425, and the bottom button ten below that, 425 + 30 +
// 10 = 465.
TEST(MainMenu, SmallWindowUsesTheDesignPositions) {
    const MainMenuLayout menu = LayoutMainMenu(sized(WindowSizeMode::Small), false);
    EXPECT_EQ(menu.menuButtons[0], (PixelRect{180, 265, 400, 30}));
    EXPECT_EQ(menu.menuButtons[4], (PixelRect{180, 385, 400, 30}));
    EXPECT_EQ(menu.newPlayerButton, (PixelRect{280, 425, 200, 30}));
    EXPECT_EQ(menu.panels[2], (PixelRect{230, 150, 300, 30}));
    EXPECT_EQ(menu.gameModePanel, (PixelRect{180, 225, 400, 30}));
    EXPECT_EQ(menu.leftCornerButtons[1], (PixelRect{40, 255, 100, 30}));
    EXPECT_EQ(menu.rightCornerButtons[0], (PixelRect{620, 225, 100, 30}));
    EXPECT_EQ(menu.bottomButton, (PixelRect{330, 465, 100, 30}));
    EXPECT_EQ(menu.title, (PixelRect{230, 85, 300, 90}));
    EXPECT_EQ(menu.caption, (PixelRect{180, 12, 400, 70}));
    EXPECT_EQ(menu.clubCaption, (PixelRect{205, 183, 350, 40}));
    EXPECT_EQ(menu.animations[1], (PixelRect{592, 290, 160, 200}));
    EXPECT_EQ(menu.sidePictures[0], (PixelRect{60, 30, 100, 200}));
    EXPECT_EQ(menu.calendarPictures[1], (PixelRect{550, 95, 60, 100}));
    // 30 + 200 + round(-2.5) - 36: the gap to the corner buttons is negative here
    EXPECT_EQ(menu.clocks[0], (PixelRect{53, 192, 115, 64}));
    // The clocks get a rectangle even though they stay hidden in this window.
    EXPECT_FALSE(menu.clocksShown);
}

// Positions and button sizes double: menu button 1 is 2 · {180, 295, 400, 30}. Animations, side
// and calendar pictures and clocks keep their small-window pixel sizes of 160 × 200, 100 × 200, 60
// × 100 and 115 × 64.
TEST(MainMenu, LargeWindowScalesSizesAndKeepsFixedPictures) {
    const MainMenuLayout menu = LayoutMainMenu(sized(WindowSizeMode::Large), true);
    EXPECT_EQ(menu.menuButtons[1], (PixelRect{360, 590, 800, 60}));
    EXPECT_EQ(menu.title, (PixelRect{460, 170, 600, 180}));
    EXPECT_EQ(menu.caption, (PixelRect{360, 24, 800, 140}));
    EXPECT_EQ(menu.animations[0], (PixelRect{94, 680, 160, 200}));
    // the calendar moves the side pictures 20 design pixels outwards
    EXPECT_EQ(menu.sidePictures[0], (PixelRect{130, 160, 100, 200}));
    EXPECT_EQ(menu.sidePictures[1], (PixelRect{1290, 160, 100, 200}));
    EXPECT_EQ(menu.calendarPictures[0], (PixelRect{330, 240, 60, 100}));
    EXPECT_EQ(menu.clocks[0], (PixelRect{123, 369, 115, 64}));
    EXPECT_TRUE(menu.clocksShown);
}

// The result does not follow the scale alone. The Average2 window, at scale 1.7, shows clocks,
// while a 1920 × 850 screen, whose height factor is also 850 / 500 = 1.7, does not; 1600 × 900 at
// 1.8 does.
TEST(MainMenu, ClocksNeedRoomBeyondTheSecondAverageWindow) {
    struct Case {
        WindowSize window;
        bool shown;
    };
    const Case cases[] = {{sized(WindowSizeMode::Small), false},
                          {sized(WindowSizeMode::Average1), false},
                          {sized(WindowSizeMode::Average2), true},
                          {sized(WindowSizeMode::FullScreen), false},
                          {windowSizeFor(WindowSizeMode::FullScreen, 1600, 900), true},
                          {windowSizeFor(WindowSizeMode::FullScreen, 1920, 850), false}};
    for (const Case& c : cases) {
        EXPECT_EQ(LayoutMainMenu(c.window, false).clocksShown, c.shown) << c.window.clientWidth;
    }
}

TEST(MainMenu, WindowIsCentredOnTheScreen) {
    EXPECT_EQ(centredWindowOrigin(1366, 768, 776, 539), (PixelPoint{295, 114}));  // 114.5 to even
}

TEST(Hand, CardsFitCentredOrSqueezeIntoTheFan) {
    struct Case {
        int handWidth, cardWidth, count;
        std::vector<int> positions;
    };
    // The expected positions fit one rule. A card takes its width plus a 3-pixel gap, and when
    // count · (width + 3) fits the hand, the row is centred. Otherwise the cards fan over the hand
    // width less 3, with the step cut down. Two 71-pixel cards in 190 start at (190 − 148) / 2 =
    // 21 and 21 + 74 = 95; five step by (187 − 71) / 4 = 29.75, cut to 29; five 146-pixel cards in
    // 380 step by (377 − 146) / 4 = 57.75, cut to 57.
    const Case cases[] = {
        {190, 71, 5, {0, 29, 58, 87, 116}},
        {190, 71, 2, {21, 95}},
        {190, 71, 1, {58}},
        {190, 71, 3, {0, 58, 116}},  // the last card ends 3 pixels before the edge
        {190, 71, 0, {}},
        {380, 146, 2, {41, 190}},
        {380, 146, 5, {0, 57, 114, 171, 228}},
        {100, 146, 1, {0}},  // a card wider than the hand
    };
    for (const Case& c : cases) {
        EXPECT_EQ(handCardPositions(c.handWidth, c.cardWidth, c.count), c.positions) << c.count;
    }
}

TEST(Hand, EachCardOwnsTheStripUpToTheNextCard) {
    const std::vector<int> positions = {0, 29, 58, 87, 116};
    struct Case {
        int x;
        std::optional<std::size_t> card;
    };
    // A card owns x from its position up to the next card's position, and the last card owns its
    // full width, up to 116 + 71 = 187 excluded. So 187, a negative x and an empty hand all hit
    // nothing.
    const Case cases[] = {{0, 0}, {28, 0}, {29, 1}, {115, 3}, {186, 4}, {187, std::nullopt}, {-1, std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(cardAt(positions, 71, c.x), c.card) << c.x;
    }
    EXPECT_EQ(cardAt({}, 71, 10), std::nullopt);
}

TEST(Hand, MarkingInvertsOnlyTheVisiblePartOfACard) {
    const WindowSize small = sized(WindowSizeMode::Small);
    const CardCell smallCell = cardCellFor(1.0, true);
    const std::vector<int> fan = handCardPositions(190, 71, 5);
    // With small art only the visible strip is inverted: card 1 runs from 29 up to the next card
    // at 58. The last card, and the cards of a hand that is not fanned, use the full width of 71.
    EXPECT_EQ(toggleMarkExtent(fan, 1, smallCell, 190, small).area, (PixelRect{29, 0, 29, 96}));
    EXPECT_EQ(toggleMarkExtent(fan, 4, smallCell, 190, small).area, (PixelRect{116, 0, 71, 96}));
    EXPECT_EQ(toggleMarkExtent(handCardPositions(190, 71, 2), 0, smallCell, 190, small).area,
              (PixelRect{21, 0, 71, 96}));

    const WindowSize average = sized(WindowSizeMode::Average1);
    const CardCell scaledCell = cardCellFor(1.3, true);
    // The scaled fan steps by (247 − 3 − 92) / 4 = 38.
    const std::vector<int> scaledFan = handCardPositions(247, scaledCell.width, 5);
    ASSERT_EQ(scaledFan, (std::vector<int>{0, 38, 76, 114, 152}));
    // Here the whole 92 × 125 card is marked, and the next card's rectangle, starting at 38, is
    // cut out instead; the last card has no neighbour to exclude.
    const MarkExtent first = toggleMarkExtent(scaledFan, 0, scaledCell, 247, average);
    EXPECT_EQ(first.area, (PixelRect{0, 0, 92, 125}));
    EXPECT_EQ(first.cornerSize, 10);
    EXPECT_EQ(first.excluded, (PixelRect{38, 0, 92, 125}));
    EXPECT_EQ(toggleMarkExtent(scaledFan, 4, scaledCell, 247, average).excluded, std::nullopt);

    const WindowSize large = sized(WindowSizeMode::Large);
    const MarkExtent unscaled = toggleMarkExtent(handCardPositions(380, 146, 2), 0, cardCellFor(2.0, true), 380, large);
    // Unscaled large art gives a 16-pixel corner, against 10 for scaled art.
    EXPECT_EQ(unscaled.cornerSize, 16);
    EXPECT_EQ(unscaled.excluded, std::nullopt);  // two cards lie apart
}

TEST(Deck, StockBacksStandForTheCardsLeft) {
    struct Case {
        int remaining;
        int backs;
    };
    // The expected counts are one back per started group of five cards, capped at six: 26 to 36
    // cards show six, 21 to 25 show five, and a single card left shows none.
    const Case cases[] = {{36, 6}, {30, 6}, {26, 6}, {25, 5}, {21, 5}, {20, 4}, {16, 4}, {15, 3},
                          {11, 3}, {10, 2}, {6, 2},  {5, 1},  {2, 1},  {1, 0},  {0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(stockBackCount(c.remaining), c.backs) << c.remaining;
    }
}

TEST(Deck, PositionsAfterTheDealAndAtTheEnd) {
    const WindowSize small = sized(WindowSizeMode::Small);
    const DeckGeometry dealt = deckGeometry(small, 0, 16);
    // Sixteen cards give four backs, each three pixels above the last, starting at y 45.
    EXPECT_EQ(dealt.stockBacks, (std::vector<PixelPoint>{{0, 45}, {0, 42}, {0, 39}, {0, 36}}));
    EXPECT_EQ(dealt.trumpCard, (PixelPoint{12, 70}));
    EXPECT_EQ(dealt.smallIcon, (PixelRect{20, 1, 58, 25}));
    EXPECT_EQ(deckCounterTop(small, 28), 4);

    const DeckGeometry last = deckGeometry(small, 0, 1);
    EXPECT_TRUE(last.stockBacks.empty());
    EXPECT_EQ(last.trumpCard, (PixelPoint{12, 70}));
    // With one card left no back is drawn, and the trump symbol is centred in the large icon: 20 +
    // (60 − 20) / 2 = 40 across and 54 + 20 = 74 down.
    EXPECT_EQ(last.largeIcon, (PixelRect{20, 54, 60, 60}));
    EXPECT_EQ(last.trumpSymbol, (PixelRect{40, 74, 20, 20}));

    const WindowSize average = sized(WindowSizeMode::Average1);
    const DeckGeometry scaled = deckGeometry(average, 5, 16);
    // Each design offset is scaled and rounded on its own, so the steps become uneven: 45, 42, 39
    // and 36 times 1.3 are 58.5, 54.6, 50.7 and 46.8, rounded to 58, 55, 51 and 47.
    EXPECT_EQ(scaled.stockBacks, (std::vector<PixelPoint>{{0, 58}, {0, 55}, {0, 51}, {0, 47}}));
    EXPECT_EQ(scaled.trumpCard, (PixelPoint{22, 91}));  // S(12) + S(5) = 16 + 6
    EXPECT_EQ(deckCounterTop(average, 20), 7);          // 1 + round((32 - 20) / 2)

    const DeckGeometry large = deckGeometry(sized(WindowSizeMode::Large), 0, 0);
    EXPECT_EQ(large.largeIcon, (PixelRect{40, 108, 120, 120}));
    EXPECT_EQ(large.trumpSymbol, (PixelRect{80, 148, 40, 40}));
}

TEST(ScoreBox, FieldsAndCutOutsScaleWithTheBox) {
    const ScoreBoxGeometry small = scoreBoxGeometry(sized(WindowSizeMode::Small), 1, DefaultFonts);
    EXPECT_EQ(small.cutOut(ScoreBoxField::UpperNumber), (PixelRect{15, 15, 125, 31}));
    // The lower row splits the upper number's width five pixels apart: pointer 15–50, star 55–100,
    // lower number 105–140, ending with the upper cut-out at 15 + 125 = 140. The star is centred
    // in its cut-out: 65 + 12.5 = 77.5 = (55 + 100) / 2.
    EXPECT_EQ(small.cutOut(ScoreBoxField::Pointer), (PixelRect{15, 50, 35, 31}));
    EXPECT_EQ(small.cutOut(ScoreBoxField::Star), (PixelRect{55, 50, 45, 31}));
    EXPECT_EQ(small.cutOut(ScoreBoxField::LowerNumber), (PixelRect{105, 50, 35, 31}));
    EXPECT_TRUE(small.pointerUp);
    EXPECT_EQ(small.pointer, (PixelRect{22, 49, 20, 30}));
    EXPECT_EQ(small.star, (PixelRect{65, 52, 25, 25}));
    EXPECT_EQ(small.extraStar, (PixelPoint{18, 18}));
    EXPECT_EQ(small.upperNumberRight, 155);
    EXPECT_EQ(small.upperNumberTop, 16);
    EXPECT_EQ(small.upperNumberFontHeight, 30);
    EXPECT_EQ(small.lowerNumberLeft, 105);
    EXPECT_EQ(small.lowerNumberRight, 142);
    EXPECT_EQ(small.lowerNumberTop, 54);
    EXPECT_EQ(small.lowerNumberFontHeight, 20);

    // Seat 2 turns the pointer sideways, swapping its 20 × 30 size for 30 × 20.
    const ScoreBoxGeometry top = scoreBoxGeometry(sized(WindowSizeMode::Small), 2, DefaultFonts);
    EXPECT_FALSE(top.pointerUp);
    EXPECT_EQ(top.pointer, (PixelRect{18, 54, 30, 20}));

    // The upper number's font height 30 scales to 39 at 1.3, and the first percentage, 150, makes
    // that 58.5, which rounds to the even 58.
    const ScoreBoxGeometry average = scoreBoxGeometry(sized(WindowSizeMode::Average1), 3, {150, 100, 100, 100});
    EXPECT_EQ(average.cutOut(ScoreBoxField::UpperNumber), (PixelRect{20, 20, 162, 40}));
    EXPECT_EQ(average.cutOut(ScoreBoxField::LowerNumber), (PixelRect{136, 65, 46, 40}));
    EXPECT_EQ(average.pointer, (PixelRect{30, 64, 26, 39}));
    EXPECT_EQ(average.star, (PixelRect{89, 72, 25, 25}));  // centred: round(202 / 2) - 12, S(65) - 12
    EXPECT_EQ(average.upperNumberFontHeight, 58);           // 39 at 150 %

    // The pointer grows with the window, from 20 × 30 to 26 × 39 and then 40 × 60. The star stays
    // 25 × 25 through Average2, and only Large draws it at 50 × 50.
    const ScoreBoxGeometry large = scoreBoxGeometry(sized(WindowSizeMode::Large), 3, DefaultFonts);
    EXPECT_EQ(large.pointer, (PixelRect{46, 98, 40, 60}));
    EXPECT_EQ(large.star, (PixelRect{130, 104, 50, 50}));
    EXPECT_EQ(scoreBoxGeometry(sized(WindowSizeMode::Average2), 4, DefaultFonts).star,
              (PixelRect{120, 98, 25, 25}));
}

TEST(TableTexts, SpeechShrinksItsFontUntilTheTextFits) {
    const WindowSize small = sized(WindowSizeMode::Small);
    // Each lambda gives a text width for a font height. The expected heights fall through 18, 16
    // and 14, and 14 is a floor that even text that never fits gets, also in the large window with
    // the serif percentage at 50.
    const auto tenPerPixel = [](int height) { return 10 * height; };
    const auto alwaysFits = [](int) { return 150; };
    const auto neverFits = [](int) { return 100000; };
    EXPECT_EQ(speechFontHeight(small, DefaultFonts, alwaysFits), 18);
    EXPECT_EQ(speechFontHeight(small, DefaultFonts, [](int height) { return 9 * height; }), 16);
    EXPECT_EQ(speechFontHeight(small, DefaultFonts, tenPerPixel), 14);
    EXPECT_EQ(speechFontHeight(small, DefaultFonts, neverFits), 14);
    EXPECT_EQ(speechFontHeight(sized(WindowSizeMode::Large), {100, 50, 100, 100}, neverFits), 14);
    EXPECT_EQ(speechTextWidth(sized(WindowSizeMode::Large)), 320);
}

TEST(TableTexts, DealCounterAndChatLines) {
    const WindowSize small = sized(WindowSizeMode::Small);
    const DealCounterGeometry smallCounter = dealCounterGeometry(small, cardCellFor(1.0, true), 110, DefaultFonts);
    EXPECT_EQ(smallCounter.fontHeight, 24);
    EXPECT_EQ(smallCounter.roundTop, 15);
    EXPECT_EQ(smallCounter.trumpTop, 65);
    // The trump symbol is centred across the counter: 45 + 10 = 110 / 2, and in the large window
    // 90 + 20 = 220 / 2.
    EXPECT_EQ(smallCounter.trumpSymbol, (PixelRect{45, 90, 20, 20}));
    const WindowSize large = sized(WindowSizeMode::Large);
    EXPECT_EQ(dealCounterGeometry(large, cardCellFor(2.0, true), 220, DefaultFonts).trumpSymbol,
              (PixelRect{90, 180, 40, 40}));

    EXPECT_EQ(chatLinePosition(small, 1), (PixelPoint{20, 17}));
    EXPECT_EQ(chatLinePosition(small, ChatLineCount), (PixelPoint{20, 59}));
    EXPECT_EQ(chatLinePosition(large, 2), (PixelPoint{40, 62}));
    EXPECT_EQ(chatFontHeight(large), 28);
}

TEST(TableTexts, WaitNoticeKeepsItsSizeInTheMiddleOfAnyWindow) {
    struct Case {
        WindowSizeMode mode;
        FontScales fonts;
        PixelRect area;
        int fontHeight;
    };
    // The notice keeps its 350 × 80 size and is centred in the client: (760 − 350) / 2 = 205 and
    // (500 − 80) / 2 = 210. The window scale changes neither the area size nor the 32 font height;
    // only the serif percentage changes the font height.
    const Case cases[] = {
        {WindowSizeMode::Small, DefaultFonts, {205, 210, 350, 80}, 32},
        {WindowSizeMode::Large, DefaultFonts, {585, 460, 350, 80}, 32},
        // 705 / 2 - 40 = 312.5 goes to the even neighbour; the serif percentage sizes the text.
        {WindowSizeMode::FullScreen, {150, 50, 100, 100}, {508, 312, 350, 80}, 16},
    };
    for (const Case& c : cases) {
        const WaitNoticeGeometry notice = waitNoticeGeometry(sized(c.mode), c.fonts);
        EXPECT_EQ(notice.area, c.area) << static_cast<int>(c.mode);
        EXPECT_EQ(notice.textTop, 22);
        EXPECT_EQ(notice.fontHeight, c.fontHeight) << static_cast<int>(c.mode);
    }
}

TEST(Attention, WindowWidensOnlyForLongLines) {
    // Measuring by string length makes the expected rule plain: the client width is max(350,
    // longest line + 59) + 50, and the button is ten pixels narrower. So 291 characters still give
    // 400, and 292 give 401.
    const auto widthFromLength = [](const std::string& text) { return static_cast<int>(text.size()); };
    struct Case {
        std::array<std::string, 3> lines;
        int clientWidth, buttonWidth;
    };
    const Case cases[] = {
        {{std::string(100, 'a'), std::string(80, 'b'), ""}, 400, 390},
        {{"", std::string(320, 'b'), std::string(10, 'c')}, 429, 419},  // 320 + 59 + 50
        {{std::string(291, 'a'), "", ""}, 400, 390},                    // 350 exactly
        {{"", "", std::string(292, 'c')}, 401, 391},
        {{"", "", ""}, 400, 390},
    };
    for (const Case& c : cases) {
        const AttentionWidth width = attentionWidthFor(c.lines, widthFromLength);
        EXPECT_EQ(width.clientWidth, c.clientWidth);
        EXPECT_EQ(width.buttonWidth, c.buttonWidth);
    }
}

}  // namespace
}  // namespace torlin::presentation
