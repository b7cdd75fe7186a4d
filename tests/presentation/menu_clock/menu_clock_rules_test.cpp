/*
 * Tests the plain rules behind the menu clock and info panel, each a function or a small value
 * type taking a DayTime or numbers, with no window involved. They cover the clock face's digits
 * and colon and when the clock must wake next. They also cover which panel mode each minute shows,
 * the PanelMinuteWatch that allows one panel change a minute, count shortening and percent
 * rounding, the digit row layout and picture names, and the twinkle lights' picture order and
 * spots.
 */
#include "presentation/menu_clock/clock_face.h"
#include "presentation/menu_clock/panel_schedule.h"
#include "presentation/menu_clock/panel_value.h"
#include "presentation/menu_clock/twinkle.h"

#include <gtest/gtest.h>
#include <set>

namespace torlin::presentation {
namespace {

TEST(ClockFace, ShowsHoursAndMinutesWithoutALeadingZeroAndTheColonInTheSecondHalfOfEachSecond) {
    // The digits run hours tens, hours units, minutes tens, minutes units. Hours under 10 keep a 0
    // in the first place but hide it, and the colon shows only from millisecond 501 on: 500 hides
    // it, 501 shows it.
    const struct {
        DayTime time;
        std::array<int, 4> digits;
        bool hoursTens;
        bool colon;
    } cases[] = {
        {{9, 5, 0, 0}, {0, 9, 0, 5}, false, false},  {{9, 5, 0, 500}, {0, 9, 0, 5}, false, false},
        {{9, 5, 0, 501}, {0, 9, 0, 5}, false, true}, {{0, 0, 30, 999}, {0, 0, 0, 0}, false, true},
        {{10, 0, 1, 0}, {1, 0, 0, 0}, true, false},  {{23, 59, 59, 750}, {2, 3, 5, 9}, true, true},
    };
    for (const auto& c : cases) {
        const ClockFace face = clockFaceAt(c.time);
        EXPECT_EQ(face.digits, c.digits) << c.time.hour << ":" << c.time.minute;
        EXPECT_EQ(face.hoursTensShown, c.hoursTens) << c.time.hour;
        EXPECT_EQ(face.colonShown, c.colon) << c.time.millisecond;
    }
}

// The clock sleeps until its face changes: twice a second, never later than the change.
TEST(ClockFace, WakesAtTheNextColonChange) {
    // Each wait lands exactly on the next colon change. From 200 it takes 301 ms to reach 501.
    // From 999 it takes 1 ms to reach 0 of the next second, where the colon hides.
    const struct {
        int millisecond;
        int wait;
    } cases[] = {{0, 501}, {200, 301}, {500, 1}, {501, 499}, {999, 1}};
    for (const auto& c : cases) {
        const DayTime time{12, 0, 0, c.millisecond};
        EXPECT_EQ(msUntilClockFaceChanges(time), c.wait) << c.millisecond;
        // Waking at the computed moment must already show the other colon state, so a wait one
        // millisecond short would fail here.
        const DayTime woken{12, 0, 0, (c.millisecond + c.wait) % 1000};
        EXPECT_NE(clockFaceAt(woken).colonShown, clockFaceAt(time).colonShown) << c.millisecond;
    }
}

TEST(InfoPanelSchedule, ModesRunOneToSevenByTheMinute) {
    // The mode is minute % 7 + 1, so the cycle restarts every seven minutes and not on the hour.
    // For example 33 % 7 = 5 gives mode 6, and 59 % 7 = 3 gives mode 4.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {6, 7}, {7, 1}, {33, 6}, {34, 7}, {35, 1}, {59, 4}};
    for (const auto& [minute, mode] : cases) EXPECT_EQ(infoPanelModeAt(minute), mode) << minute;
}

TEST(InfoPanelSchedule, TheWatchAnswersOnceAMinuteFromSecondOne) {
    PanelMinuteWatch watch;
    // Second 00 never counts, even at its last millisecond.
    EXPECT_FALSE(watch.due({10, 0, 0, 999}));
    EXPECT_TRUE(watch.due({10, 0, 1, 0}));
    // Once a minute has been answered, later calls in the same minute stay false.
    EXPECT_FALSE(watch.due({10, 0, 1, 600}));
    EXPECT_FALSE(watch.due({10, 0, 30, 0}));
    // A new minute that is still in second 00 is not yet due.
    EXPECT_FALSE(watch.due({10, 1, 0, 0}));
    EXPECT_TRUE(watch.due({10, 1, 1, 5}));
    // A wake-up delayed past second 01 still changes the panel, once.
    EXPECT_TRUE(watch.due({10, 2, 3, 0}));
    EXPECT_FALSE(watch.due({10, 2, 4, 0}));
}

// The menu laid out before second 01 still gets the minute's change; laid out later, not.
TEST(InfoPanelSchedule, ADrawingForTheLayoutCountsFromSecondOne) {
    // drawnAt uses up the minute only when drawn from second 01 on. At 10:00:00.500 the minute
    // stays due, while at 10:05:30 minute 5 is spent and only minute 6 is due again.
    PanelMinuteWatch watch;
    watch.drawnAt({10, 0, 0, 500});
    EXPECT_TRUE(watch.due({10, 0, 1, 0}));
    watch.drawnAt({10, 5, 30, 0});
    EXPECT_FALSE(watch.due({10, 5, 31, 0}));
    EXPECT_TRUE(watch.due({10, 6, 1, 0}));
}

TEST(InfoPanelSchedule, WakesAtTheNextSecondOne) {
    // The wait reaches the next second 01.000. Exactly at 01.000 it is a full 60000 ms to the next
    // minute's, and from 30.250 it is 61000 − 30250 = 30750 ms.
    const struct {
        DayTime time;
        int wait;
    } cases[] = {
        {{10, 0, 0, 0}, 1000},     {{10, 0, 0, 999}, 1},     {{10, 0, 1, 0}, 60000},
        {{10, 0, 30, 250}, 30750}, {{10, 0, 59, 999}, 1001},
    };
    for (const auto& c : cases)
        EXPECT_EQ(msUntilPanelDue(c.time), c.wait) << c.time.second << "." << c.time.millisecond;
}

// Values under 1000 show whole. Larger ones drop whole thousands, with no rounding, until under
// 1000, and gain K, M or G; 999 999 stays "999" K. A negative score under 1000 keeps its sign and
// digits.
TEST(InfoPanelValue, CountsAreShortenedToThreeDigitsAndALetter) {
    const struct {
        std::int64_t count;
        PanelNumber shown;
    } cases[] = {
        {0, {"0", ""}},
        {999, {"999", ""}},
        {1000, {"1", "K"}},
        {999'999, {"999", "K"}},
        {1'000'000, {"1", "M"}},
        {1'465'567, {"1", "M"}},
        {999'999'999, {"999", "M"}},
        {1'000'000'000, {"1", "G"}},
        {4'294'967'295, {"4", "G"}},
        {-12, {"-12", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(shortenedCount(c.count), c.shown) << c.count;
}

// The text is won / (won + lost) × 100 rounded half to even, and 0 with no games. So 1 of 8, which
// is 12.5, gives 12, and 3 of 8, which is 37.5, gives 38.
TEST(InfoPanelValue, PercentIsRoundedHalfToEven) {
    const struct {
        std::int64_t won;
        std::int64_t lost;
        const char* shown;
    } cases[] = {{0, 0, "0"}, {0, 5, "0"}, {5, 0, "100"}, {1, 2, "33"}, {1, 7, "12"}, {3, 5, "38"}, {2, 1, "67"}};
    for (const auto& c : cases) EXPECT_EQ(percentText(c.won, c.lost), c.shown) << c.won << "/" << c.lost;
}

// Up to three digits are 18 wide with a 2-pixel gap, so they step by 20: 29, 49, 69. Four digits
// step by 15, five by 12 and six by 9, each packed without a gap. Seven or more digits get no row
// at all.
TEST(InfoPanelValue, LongerValuesGetNarrowerDigitsAndSevenAreNotDrawn) {
    const struct {
        std::size_t length;
        int width;
        std::vector<int> lefts;
    } cases[] = {
        {1, 18, {50}},
        {2, 18, {38, 58}},
        {3, 18, {29, 49, 69}},
        {4, 15, {27, 42, 57, 72}},
        {5, 12, {28, 40, 52, 64, 76}},
        {6, 9, {15, 24, 33, 42, 51, 60}},
    };
    for (const auto& c : cases) {
        const std::optional<PanelDigitRow> row = panelDigitRow(c.length);
        ASSERT_TRUE(row) << c.length;
        EXPECT_EQ(row->pictureWidth, c.width) << c.length;
        EXPECT_EQ(row->lefts, c.lefts) << c.length;
    }
    EXPECT_FALSE(panelDigitRow(7));
    EXPECT_FALSE(panelDigitRow(12));
}

// The character is appended to the stem, except that '-' becomes the letter M.
TEST(InfoPanelValue, TheMinusSignDrawsTheMPicture) {
    EXPECT_EQ(panelDigitPicture("GGClock", '-'), "GGClockM");
    EXPECT_EQ(panelDigitPicture("GGClock", '1'), "GGClock1");
    EXPECT_EQ(panelDigitPicture("GNClock", '0'), "GNClock0");
}

// Over one cycle of TwinklePictureCount steps, each light passes through exactly six different
// pictures.
TEST(TwinkleLights, EachLightShowsEverySixthPictureOncePerCycle) {
    for (int light = 0; light < TwinkleLightCount; ++light) {
        std::set<int> shown;
        for (int step = 0; step < TwinklePictureCount; ++step) shown.insert(twinklePicture(light, step));
        EXPECT_EQ(shown.size(), 6u) << light;
    }
    // Each light's expected picture at step 0 and at step 5, indexed by light.
    const std::array<int, 6> first{0, 1, 2, 2, 0, 3};
    const std::array<int, 6> last{5, 0, 1, 3, 3, 2};
    for (int light = 0; light < TwinkleLightCount; ++light) {
        EXPECT_EQ(twinklePicture(light, 0), first[static_cast<std::size_t>(light)]) << light;
        EXPECT_EQ(twinklePicture(light, 5), last[static_cast<std::size_t>(light)]) << light;
    }
}

TEST(TwinkleLights, ThreeSpotsOverEachSidePicture) {
    // Each spot is 20 by 30. The spots sit at the side picture's left + 16, + 41 and + 66, at top
    // + 15, + 1 and + 15, so the middle one is higher by 14. Side 0's three come first, then side
    // 1's.
    const std::array<PixelRect, 2> sides{PixelRect{60, 30, 100, 200}, PixelRect{640, 55, 100, 200}};
    const std::array<PixelRect, 6> expected{
        PixelRect{76, 45, 20, 30},  PixelRect{101, 31, 20, 30}, PixelRect{126, 45, 20, 30},
        PixelRect{656, 70, 20, 30}, PixelRect{681, 56, 20, 30}, PixelRect{706, 70, 20, 30},
    };
    EXPECT_EQ(twinkleSpots(sides), expected);
}

}  // namespace
}  // namespace torlin::presentation
