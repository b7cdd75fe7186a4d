/*
 * Drives MenuDecorations on a real widget. The fixture paints a gradient canvas as the menu
 * picture and gives the decorations a callback that copies the canvas behind any rectangle, a
 * FakePanelSource, and a time of day the test sets through now_. showIn then lays out the main
 * menu for a window size and shows the decorations. Tests rebuild the expected images from the own
 * resource pictures drawn over the canvas and compare them pixel for pixel with what the widgets
 * grab. They call refreshClock, refreshPanel and step by hand, and only the last test lets the
 * timer run.
 */
#include "fake_panel_source.h"
#include "presentation/catalogue/pictures.h"
#include "presentation/layout/main_menu.h"
#include "presentation/menu_clock/menu_decorations.h"
#include "presentation/resources/own_resources.h"
#include "support/window_tests.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace torlin::presentation {
namespace {

using test::FakePanelSource;

// Copies the four fields as they stand, with no conversion of corners.
QRect toQRect(const PixelRect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }

// The decorations on a plain screen over a graded menu picture, at a time of day the test sets.
class MenuDecorationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The application must exist before any widget or picture below is made.
        torlin::test::ensureApplication();
        own_ = std::make_unique<ResourceLibrary>(ResourceLibrary::fromMemory(ownResourceBytes()));
        // Without the own resources no expected picture could be built, so the fixture stops here.
        ASSERT_TRUE(own_->isOpen());
        screen_ = std::make_unique<QWidget>();
        // The lambda reads canvas_ when called, not when made, so it always copies from the canvas
        // of the latest showIn.
        decorations_ = std::make_unique<MenuDecorations>(screen_.get(), *own_,
                                                         [this](const QRect& rect) { return canvas_.copy(rect); });
        decorations_->setPanelSource(source_);
        // Also read on each call: a test moves time just by assigning now_ before a refresh.
        decorations_->setTimeOfDay([this] { return now_; });
    }

    void showIn(const WindowSize& window, bool animate = true) {
        // The canvas is rebuilt at the window's client size before the decorations are shown, so
        // any copy they take during show already sees this window's canvas.
        canvas_ = QImage(window.clientWidth, window.clientHeight, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&canvas_);
        QLinearGradient grade(0, 0, window.clientWidth, window.clientHeight);
        grade.setColorAt(0, QColor(20, 90, 40));
        grade.setColorAt(1, QColor(90, 20, 60));
        painter.fillRect(canvas_.rect(), grade);
        // Painting ends before the canvas is copied or compared anywhere.
        painter.end();
        screen_->setFixedSize(window.clientWidth, window.clientHeight);
        // The layout is kept in layout_ because tests read the clock, panel, spot and animation
        // places from it.
        layout_ = LayoutMainMenu(window, false);
        screen_->show();
        decorations_->show(layout_,
                           {.languageIndex = 0, .textFamily = QStringLiteral("DejaVu Sans"), .animate = animate});
    }

    QImage own(const std::string& name) const {
        const QImage picture = readPngPicture(*own_, name);
        // A missing picture is reported but still returned, so the rest of the comparison runs and
        // fails on its own.
        EXPECT_FALSE(picture.isNull()) << name;
        return picture;
    }

    // The face over the menu picture behind an element, as the test expects it drawn.
    QImage faceBehind(const PixelRect& element) const {
        QImage picture = canvas_.copy(toQRect(element));
        QPainter painter(&picture);
        // The face picture is drawn at the element's own origin over the canvas it covers.
        painter.drawImage(0, 0, own("GClockBG"));
        return picture;
    }

    static QImage shown(QWidget* widget) {
        // Converted to the canvas format so that QImage equality compares pixels and not formats.
        return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    // Members are destroyed in reverse order, so decorations_ goes first, before the screen,
    // resources, canvas and source it refers to.
    DayTime now_{12, 0, 0, 0};
    FakePanelSource source_;
    QImage canvas_;
    MainMenuLayout layout_;
    std::unique_ptr<ResourceLibrary> own_;
    std::unique_ptr<QWidget> screen_;
    std::unique_ptr<MenuDecorations> decorations_;
};

// The same large window serves every clock and panel test, so layout_.clocks[0] is the clock and
// clocks[1] the panel each time.
const WindowSize LargeWindow = windowSizeFor(WindowSizeMode::Large, 0, 0);

TEST_F(MenuDecorationsTest, AtNineOFiveTheClockShowsAnEmptyPlaceThenNineZeroFiveAndTheColonAfterHalfASecond) {
    now_ = {9, 5, 0, 200};
    showIn(LargeWindow);
    ASSERT_TRUE(decorations_->clock()->isVisible());
    EXPECT_EQ(decorations_->clock()->geometry(), toQRect(layout_.clocks[0]));
    QImage expected = faceBehind(layout_.clocks[0]);
    {
        QPainter painter(&expected);
        // At 9:05 the hours-tens place stays empty; only the hour 9 at 34 and the minutes 0 and 5
        // at 61 and 81 are drawn.
        painter.drawImage(34, 15, own("GBClock9"));
        painter.drawImage(61, 15, own("GBClock0"));
        painter.drawImage(81, 15, own("GBClock5"));
    }
    EXPECT_EQ(shown(decorations_->clock()), expected);

    now_ = {9, 5, 0, 500};
    // At exactly 500 ms the face must not yet change.
    decorations_->refreshClock();
    EXPECT_EQ(shown(decorations_->clock()), expected);

    now_ = {9, 5, 0, 501};
    decorations_->refreshClock();
    {
        QPainter painter(&expected);
        // From 501 ms the colon picture is drawn at 55, 24 on top of the digits.
        painter.drawImage(55, 24, own("GBClockP"));
    }
    EXPECT_EQ(shown(decorations_->clock()), expected);
}

// The clock's picture is made anew only when what it shows changes.
TEST_F(MenuDecorationsTest, TheClockIsRedrawnOnlyWhenItsFaceChanges) {
    now_ = {9, 5, 0, 100};
    showIn(LargeWindow);
    // cacheKey identifies the picture's data, so an unchanged key means the clock kept its picture
    // instead of drawing a new one.
    const qint64 first = decorations_->clock()->picture().cacheKey();
    now_ = {9, 5, 0, 400};
    decorations_->refreshClock();
    EXPECT_EQ(decorations_->clock()->picture().cacheKey(), first);
    now_ = {9, 5, 0, 700};
    decorations_->refreshClock();
    // By 700 ms the colon has appeared, so a new picture must have been made.
    EXPECT_NE(decorations_->clock()->picture().cacheKey(), first);
}

TEST_F(MenuDecorationsTest, ThePanelChangesItsSubjectAtSecondOneOfEachMinute) {
    source_.members = 42;
    // Minute 0, second 01 is mode 1. The source has no statistics, so the hint falls back to the
    // no-connection text.
    now_ = {10, 0, 1, 0};
    showIn(LargeWindow);
    EXPECT_EQ(source_.statisticsReads, 1);
    EXPECT_EQ(decorations_->panel()->toolTip(), QStringLiteral("Dynamic IQ for Windows (percent): NO CONNECT"));

    // Nothing more within the minute, nor at its turn before second 01.
    for (const DayTime time : {DayTime{10, 0, 30, 0}, DayTime{10, 33, 0, 999}}) {
        now_ = time;
        decorations_->refreshPanel();
    }
    EXPECT_EQ(source_.requests(), 1);

    // Minute 33 is mode 6 (33 % 7 + 1), which counts members.
    now_ = {10, 33, 1, 0};
    decorations_->refreshPanel();
    EXPECT_EQ(source_.memberCounts, 1);
    EXPECT_EQ(decorations_->panel()->toolTip(), QStringLiteral("Club members: "));
    // Half a second later the minute is already answered, so there is no second count.
    now_ = {10, 33, 1, 500};
    decorations_->refreshPanel();
    EXPECT_EQ(source_.memberCounts, 1);
    // Minute 34 is mode 7, also a member count, so the total becomes one statistics read and two
    // counts.
    now_ = {10, 34, 1, 0};
    decorations_->refreshPanel();
    EXPECT_EQ(source_.memberCounts, 2);
    EXPECT_EQ(source_.requests(), 3);
}

// A best score of -12: the minus picture, then 1 and 2, at 29, 49 and 69.
TEST_F(MenuDecorationsTest, ANegativeScoreDrawsTheMinusPictureAndItsDigits) {
    source_.leader = TopTenLeader{QStringLiteral("Ann"), -12, "3-643"};
    // Minute 2 at second 01 is mode 3, the Windows table, which uses the GGClock pictures.
    now_ = {10, 2, 1, 0};
    showIn(LargeWindow);
    EXPECT_EQ(decorations_->panel()->toolTip(), QStringLiteral("Best Windows Player: Ann"));
    const QImage panel = shown(decorations_->panel());
    const QImage face = faceBehind(layout_.clocks[1]);
    // Three characters take the 18-wide cells at 29, 49 and 69; each cell is compared alone, at
    // row 15 and 40 high.
    const std::pair<int, const char*> digits[] = {{29, "GGClockM"}, {49, "GGClock1"}, {69, "GGClock2"}};
    for (const auto& [left, name] : digits) {
        QImage expected = face.copy(left, 15, 18, 40);
        QPainter painter(&expected);
        painter.drawImage(0, 0, own(name));
        painter.end();
        EXPECT_EQ(panel.copy(left, 15, 18, 40), expected) << name;
    }
}

// 1 465 567 games: a single "1" in the middle and the letter "M" beside it in aqua.
TEST_F(MenuDecorationsTest, MillionsOfGamesShowOneDigitAndTheLetterM) {
    ServiceStatistics statistics;
    statistics.counters[0] = 1'465'567;
    source_.statistics = statistics;
    // Minute 1 is mode 2, the game count, drawn with the GAClock pictures.
    now_ = {10, 1, 1, 0};
    showIn(LargeWindow);
    const QImage panel = shown(decorations_->panel());
    // A single digit stands alone at 50.
    QImage one = faceBehind(layout_.clocks[1]).copy(50, 15, 18, 40);
    {
        QPainter painter(&one);
        painter.drawImage(0, 0, own("GAClock1"));
    }
    EXPECT_EQ(panel.copy(50, 15, 18, 40), one);
    int aqua = 0;
    // The letter is drawn as text, so instead of exact pixels the test counts clearly aqua ones in
    // the area beside the digit and wants more than 10.
    for (int y = 25; y < 45; ++y) {
        for (int x = 90; x < 110; ++x) {
            const QColor pixel = panel.pixelColor(x, y);
            if (pixel.red() < 60 && pixel.green() > 200 && pixel.blue() > 200) ++aqua;
        }
    }
    EXPECT_GT(aqua, 10);
    // Where a two-digit value would stand, the face stays plain.
    EXPECT_EQ(panel.copy(38, 15, 12, 40), faceBehind(layout_.clocks[1]).copy(38, 15, 12, 40));
}

// Only the larger windows have room for the clock and the panel; without them no request
// is made.
TEST_F(MenuDecorationsTest, SmallerWindowsShowNeitherClockNorPanelAndAskNothing) {
    // The full-screen rows fix the threshold: 1291 by 851 shows the clock and panel, while 1290
    // wide or 850 high does not, even at 1920 wide.
    const struct {
        WindowSize window;
        bool shown;
    } cases[] = {
        {windowSizeFor(WindowSizeMode::Small, 0, 0), false},
        {windowSizeFor(WindowSizeMode::Average1, 0, 0), false},
        {windowSizeFor(WindowSizeMode::FullScreen, 1290, 850), false},
        {windowSizeFor(WindowSizeMode::FullScreen, 1920, 850), false},
        {windowSizeFor(WindowSizeMode::FullScreen, 1291, 851), true},
        {windowSizeFor(WindowSizeMode::Average2, 0, 0), true},
    };
    for (const auto& c : cases) {
        // A source local to the case, so its counts belong to this window alone.
        FakePanelSource source;
        decorations_->setPanelSource(source);
        now_ = {10, 0, 1, 0};
        showIn(c.window);
        EXPECT_EQ(decorations_->clock()->isVisible(), c.shown) << c.window.clientWidth << "x" << c.window.clientHeight;
        EXPECT_EQ(decorations_->panel()->isVisible(), c.shown) << c.window.clientWidth;
        // When shown at 10:00:01 the panel makes its one mode-1 request; when hidden it makes
        // none.
        EXPECT_EQ(source.requests(), c.shown ? 1 : 0) << c.window.clientWidth;
        decorations_->stop();
        // The local source ends with this iteration, so the decorations are pointed back at the
        // fixture's source before it goes.
        decorations_->setPanelSource(source_);
    }
}

// Three lights over each side picture, each in its place on the menu picture, the green of
// their pictures left out.
TEST_F(MenuDecorationsTest, LightsTwinkleOverTheMenuPictureWithTheGreenLeftOut) {
    // The lights show even in the small window, and with animation off.
    showIn(windowSizeFor(WindowSizeMode::Small, 0, 0), false);
    const auto spots = twinkleSpots(layout_.sidePictures);
    for (int side = 0; side < 2; ++side) {
        MenuPicture* lights = decorations_->lights(side);
        EXPECT_TRUE(lights->isVisible());
        QRect covered;
        // The lights widget covers exactly the bounding box of its side's three spots, taken from
        // the spots in side order.
        for (int light = 0; light < 3; ++light) covered |= toQRect(spots[static_cast<std::size_t>(side * 3 + light)]);
        EXPECT_EQ(lights->geometry(), covered) << side;
    }
    const std::array<QImage, 2> before{shown(decorations_->lights(0)), shown(decorations_->lights(1))};
    // step is called by hand here; with animation off no timer calls it, but a direct call still
    // moves the lights on.
    decorations_->step();
    for (int side = 0; side < 2; ++side) {
        MenuPicture* lights = decorations_->lights(side);
        const QImage now = shown(lights);
        EXPECT_NE(now, before[static_cast<std::size_t>(side)]) << side;
        const QImage behind = canvas_.copy(lights->geometry());
        for (int y = 0; y < now.height(); ++y) {
            for (int x = 0; x < now.width(); ++x) {
                const QPoint onScreen = lights->geometry().topLeft() + QPoint(x, y);
                const bool inSpot = std::any_of(spots.begin(), spots.end(), [&](const PixelRect& spot) {
                    return toQRect(spot).contains(onScreen);
                });
                // The pictures' green, 0, 128, 0, must never reach the screen anywhere.
                ASSERT_NE(now.pixel(x, y), qRgb(0, 128, 0)) << x << "," << y;
                // Between the spots the menu picture is untouched.
                if (!inSpot) {
                    // Outside the spots the widget shows the canvas unchanged.
                    ASSERT_EQ(now.pixel(x, y), behind.pixel(x, y)) << x << "," << y;
                }
            }
        }
    }
}

// The animations change frame when their GIF delay (80 ms) has passed; with animation off they
// stand on their first and seventh frames and nothing steps.
TEST_F(MenuDecorationsTest, AnimationsStepOnTheBeatAndStandStillWhenOff) {
    // An animation frame lasts BeatsAFrame calls of step, the 80 ms GIF delay divided by the beat.
    constexpr int BeatsAFrame = 80 / MenuDecorations::BeatMs;
    showIn(windowSizeFor(WindowSizeMode::Small, 0, 0), true);
    const QImage first = decorations_->animation(0)->picture();
    EXPECT_EQ(decorations_->animation(0)->geometry(), toQRect(layout_.animations[0]));
    for (int beat = 0; beat < BeatsAFrame - 1; ++beat) decorations_->step();
    // One beat short of a frame, the picture has not been replaced.
    EXPECT_EQ(decorations_->animation(0)->picture().cacheKey(), first.cacheKey());
    decorations_->step();
    EXPECT_NE(decorations_->animation(0)->picture(), first);
    // Stopping and showing again restarts the animations from their first frame.
    decorations_->stop();

    // The frames animation off stands on: the first of the one, the seventh of the other.
    showIn(windowSizeFor(WindowSizeMode::Small, 0, 0), true);
    const QImage firstOfOne = decorations_->animation(0)->picture();
    // Six whole frames on, animation 1 stands on its seventh frame.
    for (int beat = 0; beat < 6 * BeatsAFrame; ++beat) decorations_->step();
    const QImage seventhOfOther = decorations_->animation(1)->picture();
    decorations_->stop();
    // Shown again with animation off, the first animation stands on frame one and the second on
    // frame seven, with no step taken.
    showIn(windowSizeFor(WindowSizeMode::Small, 0, 0), false);
    EXPECT_EQ(decorations_->animation(0)->picture(), firstOfOne);
    EXPECT_EQ(decorations_->animation(1)->picture(), seventhOfOther);
}

// The beat runs on its own timer while animation is on, and not at all while it is off.
TEST_F(MenuDecorationsTest, NothingStepsWithAnimationOff) {
    // Animation off runs first; each pass stops the decorations before the next show.
    for (const bool animate : {false, true}) {
        showIn(windowSizeFor(WindowSizeMode::Small, 0, 0), animate);
        const qint64 first = decorations_->lights(0)->picture().cacheKey();
        if (animate) {
            // qWaitFor runs the event loop until the lights change or 5 s pass, so the beat timer
            // must really fire.
            EXPECT_TRUE(QTest::qWaitFor([&] { return decorations_->lights(0)->picture().cacheKey() != first; }, 5000));
        } else {
            // 200 ms of event processing with animation off must leave the lights' picture
            // unchanged.
            QTest::qWait(200);
            EXPECT_EQ(decorations_->lights(0)->picture().cacheKey(), first);
        }
        decorations_->stop();
    }
}

}  // namespace
}  // namespace torlin::presentation
