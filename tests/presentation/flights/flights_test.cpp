/*
 * Tests card flight animation: the step-by-step path between two pixels, and the outlined small
 * card sprite. It also covers CardFlights moving one card or a group over a surface with pauses
 * set by speed, the game flight end points taken from the table layout, the widget-backed surface,
 * and the click salute. Surface and pacer are replaced by recorders. The surface keeps the dirty
 * rectangles it is given and copies only those parts into shown. The pacer logs each pause and can
 * run a callback mid-flight to inspect state.
 */
#include "presentation/flights/card_flight.h"
#include "presentation/flights/click_salute.h"
#include "presentation/flights/paths.h"
#include "presentation/flights/sprite_picture.h"
#include "presentation/flights/step.h"
#include "presentation/layout/art_mode.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <gtest/gtest.h>
#include <vector>

// Lets GoogleTest print QRect values in failure messages. It sits in the global namespace beside
// QRect so that argument-dependent lookup finds it.
void PrintTo(const QRect& rect, std::ostream* out) {
    *out << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << ", " << rect.height() << ")";
}

namespace torlin::presentation {
namespace {

// Starts one offscreen QApplication for the whole run and never destroys it, since widgets and
// painting on pixmaps need it.
void ensureApplication() {
    static int argc = 1;
    static char name[] = "sprites_tests";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Never destroyed: tearing it down among the static destructors crashes Qt's input devices.
        new QApplication(argc, argv);
    }
}

const QRgb Table = qRgb(0, 100, 0);
const QRgb Face = qRgb(220, 20, 20);

// Applies nextFlightStep from the start until the target is reached and returns every point after
// the start, the target last.
std::vector<PixelPoint> walk(PixelPoint from, PixelPoint to) {
    std::vector<PixelPoint> points;
    for (PixelPoint at = from; at != to;) {
        at = nextFlightStep(at, from, to);
        points.push_back(at);
    }
    return points;
}

// A purely horizontal flight of 50 pixels takes 50 steps, one per pixel, with y unchanged.
TEST(FlightStep, HorizontalFlightKeepsYAndEndsAtTarget) {
    const std::vector<PixelPoint> points = walk({300, 40}, {250, 40});
    ASSERT_EQ(points.size(), 50U);
    for (const PixelPoint& point : points) {
        EXPECT_EQ(point.y, 40);
    }
    EXPECT_EQ(points.back(), (PixelPoint{250, 40}));
}

// Each step moves one pixel along the longer axis, and the other coordinate is the line's value
// rounded half to even. From 0,0 to 4,2, the y values 0.5 and 1.5 round to 0 and 2.
TEST(FlightStep, OtherCoordinateFollowsTheLineRoundingHalvesToEven) {
    EXPECT_EQ(walk({0, 0}, {4, 2}), (std::vector<PixelPoint>{{1, 0}, {2, 1}, {3, 2}, {4, 2}}));
    EXPECT_EQ(walk({0, 0}, {1, 4}), (std::vector<PixelPoint>{{0, 1}, {0, 2}, {1, 3}, {1, 4}}));
}

TEST(FlightStep, NoStepMovesMoreThanOnePixelEitherWay) {
    // These flights cover every direction and several slopes; each is checked for steps of at most
    // one pixel per axis and for ending on the target.
    const std::vector<std::pair<PixelPoint, PixelPoint>> flights{
        {{0, 0}, {37, -91}}, {{500, 20}, {-146, 333}}, {{10, 10}, {11, 200}}, {{-5, 7}, {-300, 6}}};
    for (const auto& [from, to] : flights) {
        PixelPoint previous = from;
        for (const PixelPoint& at : walk(from, to)) {
            EXPECT_LE(std::abs(at.x - previous.x), 1);
            EXPECT_LE(std::abs(at.y - previous.y), 1);
            previous = at;
        }
        EXPECT_EQ(previous, to);
    }
}

class RecordingSurface : public FlightSurface {
public:
    // client is the clean table the flight grabs. shown starts as its own copy and changes only
    // where present paints.
    explicit RecordingSurface(QImage clean) : client(clean), shown(clean.copy()) {}
    QImage grabClientArea() override { return client; }
    // The screen gets nothing but the dirty pieces, so `shown` proves that they suffice.
    void present(const QImage& picture, const QRect& dirty) override {
        QPainter painter(&shown);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(dirty.topLeft(), picture, dirty);
        dirtyRects.push_back(dirty);
    }
    void endFlight() override { ++ends; }

    QImage client;
    QImage shown;
    std::vector<QRect> dirtyRects;
    int ends = 0;
};

// A pacer that records each pause length and, if set, runs onPause at each pause, letting a test
// look at the animation while it is in flight.
class RecordingPacer : public FlightPacer {
public:
    void pause(int milliseconds) override {
        pauses.push_back(milliseconds);
        if (onPause) {
            onPause();
        }
    }
    std::vector<int> pauses;
    std::function<void()> onPause;
};

QImage filled(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// Outlines a 69 by 94 face into a 71 by 96 small card sprite.
QImage smallCard() { return outlinedSmallCard(filled(69, 94, Face), QSize(71, 96)); }

class CardFlightTest : public ::testing::Test {
protected:
    void SetUp() override { ensureApplication(); }

    RecordingSurface surface{filled(400, 300, Table)};
    RecordingPacer pacer;
    CardFlights flights{surface, pacer};
};

TEST(SpritePicture, SmallCardHasOutlineFaceAndCutCorners) {
    ensureApplication();
    const QImage card = smallCard();
    // The two top-left pixels and the bottom-right corner pixel are transparent, and the outline
    // is black. The face starts one pixel in at 1,1 and reaches 69,94.
    EXPECT_EQ(qAlpha(card.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(card.pixel(1, 0)), 0);
    EXPECT_EQ(qAlpha(card.pixel(70, 94)), 0);
    EXPECT_EQ(card.pixel(2, 0), qRgb(0, 0, 0));
    EXPECT_EQ(card.pixel(0, 93), qRgb(0, 0, 0));
    EXPECT_EQ(card.pixel(1, 1), Face);
    EXPECT_EQ(card.pixel(69, 94), Face);
}

TEST_F(CardFlightTest, PausesFollowTheSpeed) {
    struct Case {
        int speed;
        std::vector<int> pauses;
    };
    // For a 6-step flight, speed 1 pauses 2 ms after each step and speed 2 pauses 1 ms. Speed 3
    // pauses every other step, speed 4 every third, and speeds 5 and 6 never pause.
    const std::vector<Case> cases{{1, {2, 2, 2, 2, 2, 2}}, {2, {1, 1, 1, 1, 1, 1}}, {3, {1, 1, 1}},
                                  {4, {1, 1}},            {5, {}},                   {6, {}}};
    for (const Case& c : cases) {
        RecordingPacer fresh;
        CardFlights speedFlights(surface, fresh);
        speedFlights.setSpeed(c.speed);
        speedFlights.FlyCard({10, 10}, {16, 10}, smallCard(), false);
        EXPECT_EQ(fresh.pauses, c.pauses) << "speed " << c.speed;
    }
}

TEST_F(CardFlightTest, HundredStepsAtSpeedThreePauseFiftyTimes) {
    // The flight from 0,0 to 100,30 takes 100 steps, the length of the longer axis, so speed 3
    // pauses 50 times.
    flights.setSpeed(3);
    flights.FlyCard({0, 0}, {100, 30}, smallCard(), true);
    EXPECT_EQ(pacer.pauses, std::vector<int>(50, 1));
}

TEST_F(CardFlightTest, EveryThirdFrameCountsAcrossFlights) {
    // At speed 4 the frame counter carries over between flights. Two 2-step flights make four
    // frames, and the third of them brings the one pause.
    flights.setSpeed(4);
    flights.FlyCard({10, 10}, {12, 10}, smallCard(), false);
    EXPECT_TRUE(pacer.pauses.empty());
    flights.FlyCard({10, 10}, {12, 10}, smallCard(), false);
    EXPECT_EQ(pacer.pauses, std::vector<int>{1});
}

TEST_F(CardFlightTest, SingleCardRepaintsOnlyAroundTheSprite) {
    flights.setSpeed(5);
    flights.FlyCard({20, 30}, {23, 30}, smallCard(), true);
    // The first rectangle is the card's own place. Each of the three one-pixel steps then repaints
    // a rectangle slightly larger than the card, and the last rectangle erases the card at its
    // target.
    const std::vector<QRect> expected{QRect(20, 30, 71, 96), QRect(18, 28, 75, 100), QRect(19, 28, 75, 100),
                                      QRect(20, 28, 75, 100), QRect(21, 28, 73, 98)};
    EXPECT_EQ(surface.dirtyRects, expected);
    EXPECT_EQ(surface.shown, surface.client) << "an erased card leaves the clean table";
}

TEST_F(CardFlightTest, CardStaysAtTargetUnlessErased) {
    bool runningDuringFlight = false;
    // The callback records whether AnimationRunning is true while paused. After the flight it is
    // false, endFlight has run once, and without erasing the card stays drawn at its target.
    pacer.onPause = [&] { runningDuringFlight = flights.AnimationRunning(); };
    flights.setSpeed(1);
    flights.FlyCard({10, 10}, {60, 10}, smallCard(), false);
    EXPECT_TRUE(runningDuringFlight);
    EXPECT_FALSE(flights.AnimationRunning());
    EXPECT_EQ(surface.ends, 1);
    EXPECT_EQ(surface.shown.pixel(95, 58), Face);
    EXPECT_EQ(surface.shown.pixel(60, 10), Table) << "cut corner";
    EXPECT_EQ(surface.shown.pixel(59, 58), Table) << "the old place is cleaned";
}

TEST_F(CardFlightTest, GroupAtFastestSpeedCoversTwoPixelsPerFrame) {
    flights.setSpeed(6);
    const QImage card = smallCard();
    // Speed 6 moves the group two steps per frame. The longest flight is 41 steps, giving 20
    // double frames and one single, 21 rectangles in all. The first rectangle covers both cards
    // after two steps, at x 2 and 102, with a 10-pixel margin on each side.
    flights.FlyCards(surface.client, {{card, {0, 50}, {41, 50}}, {card, {100, 50}, {141, 60}}});
    ASSERT_EQ(surface.dirtyRects.size(), 21U);
    EXPECT_EQ(surface.dirtyRects[0], QRect(2 - 10, 50 - 10, 102 + 71 - 2 + 20, 96 + 20));
    for (std::size_t frame = 1; frame < 20; ++frame) {
        EXPECT_EQ(surface.dirtyRects[frame].left() - surface.dirtyRects[frame - 1].left(), 2);
    }
    EXPECT_EQ(surface.dirtyRects.back().left(), 41 - 10) << "the last frame takes the one step left";
    EXPECT_TRUE(pacer.pauses.empty());
}

TEST_F(CardFlightTest, GroupAtSpeedFiveStepsOncePerFrame) {
    flights.setSpeed(5);
    // At speed 5 each frame is one step, so the same 41-step flight gives 41 rectangles.
    flights.FlyCards(surface.client, {{smallCard(), {0, 50}, {41, 50}}});
    EXPECT_EQ(surface.dirtyRects.size(), 41U);
}

TEST_F(CardFlightTest, TrickWonByRightSeatLeavesTheLargeWindow) {
    for (const bool wide : {true, false}) {
        const WindowSize window = windowSizeFor(WindowSizeMode::Large, 0, 0);
        const CardCell cell = cardCellFor(window.scale, wide);
        const TableLayout layout = LayoutTable(window, cell.height, narrowShiftFor(window.mode, wide), false);
        // For both card widths, seat 3's trick leaves past the large window's 1520-pixel edge by
        // one card width, at the top of hands[2].
        const PixelPoint exit = trickExit(layout, window, 3, cell.width, cell.height);
        EXPECT_EQ(exit, (PixelPoint{1520 + (wide ? 146 : 126), layout.hands[2].top}));

        RecordingSurface large(filled(1520, 1000, Table));
        CardFlights trick(large, pacer);
        trick.setSpeed(5);
        const QImage card = filled(cell.width, cell.height, Face);
        std::vector<FlyingCard> cards;
        int longest = 0;
        for (int seat = 1; seat <= 4; ++seat) {
            const PixelPoint place = trickPlace(layout, seat);
            cards.push_back({card, place, exit});
            longest = std::max({longest, exit.x - place.x, std::abs(exit.y - place.y)});
        }
        trick.FlyCards(large.client, cards);
        // The frame count equals the longest card's step count, which is the larger of its x and y
        // distances, because each frame moves one step.
        EXPECT_EQ(static_cast<int>(large.dirtyRects.size()), longest);
        EXPECT_EQ(large.dirtyRects.back().left(), exit.x - 10) << "the farthest card ends off the window";
        EXPECT_EQ(large.shown, large.client) << "no card is left on the table";
    }
}

TEST(CardFlightPaths, GamePathsStartAndEndAtTheLayoutsPlaces) {
    const WindowSize window = windowSizeFor(WindowSizeMode::Small, 0, 0);
    const TableLayout layout = LayoutTable(window, 96, 0, false);
    const PixelRect& top = layout.hands[1];
    // A 71-wide card centred in hands[1], rounded half to even. Stock draws to seat 2 and plays
    // from seat 2 at offset 0 both use this point.
    const PixelPoint topCentre{roundHalfEven(top.left + top.width / 2.0 - 71 / 2.0), top.top};

    EXPECT_EQ(stockDrawFlight(layout, 2, 71), (FlightPath{{layout.deck.left, layout.deck.top}, topCentre}));
    EXPECT_EQ(playFlight(layout, 2, 0, 71).from, topCentre);
    EXPECT_EQ(playFlight(layout, 4, 58, 71).from, (PixelPoint{layout.hands[3].left + 58, layout.hands[3].top}));
    EXPECT_EQ(playFlight(layout, 1, 0, 71).to,
              (PixelPoint{layout.tableCentre.left + layout.centrePlaces[0].x,
                          layout.tableCentre.top + layout.centrePlaces[0].y}));
    // Tricks leave by a full card: seat 1 to x -71 and seat 2 to y -96, while seat 4 leaves to y
    // 500.
    EXPECT_EQ(trickExit(layout, window, 1, 71, 96), (PixelPoint{-71, layout.hands[0].top}));
    EXPECT_EQ(trickExit(layout, window, 2, 71, 96), (PixelPoint{topCentre.x, -96}));
    EXPECT_EQ(trickExit(layout, window, 4, 71, 96).y, 500);
}

class PaintedTable : public QWidget {
protected:
    // A widget that paints itself entirely in the Table colour, so that any other pixel comes from
    // the flight.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(Table)); }
};

TEST(WidgetFlightSurface, ShowsTheFlightOverTheWidgetAndThenTheWidgetAgain) {
    ensureApplication();
    PaintedTable table;
    table.resize(300, 200);
    table.show();
    WidgetFlightSurface surface(&table);
    RecordingPacer pacer;
    CardFlights flights(surface, pacer);
    QImage midFlight;
    // The pause callback grabs the widget mid-flight to see the card over it. A fresh grab after
    // the flight must show only the widget's own painting again.
    pacer.onPause = [&] { midFlight = table.grab().toImage(); };
    flights.setSpeed(1);
    flights.FlyCard({10, 10}, {40, 10}, smallCard(), false);

    ASSERT_FALSE(midFlight.isNull());
    EXPECT_EQ(midFlight.pixel(40 + 35, 10 + 48), Face);
    EXPECT_EQ(midFlight.pixel(200, 150), Table);
    EXPECT_EQ(table.grab().toImage().pixel(40 + 35, 10 + 48), Table) << "the window's own drawing shows again";
}

TEST(ClickSalute, ShowsEachFrameCentredOnThePointer) {
    ensureApplication();
    // A strip of SaluteFrames squares, each of a different colour, lets each pause tell which
    // frame the visible top-level window shows.
    QImage strip(SaluteFrameSize * SaluteFrames, SaluteFrameSize, QImage::Format_ARGB32);
    for (int frame = 0; frame < SaluteFrames; ++frame) {
        QPainter(&strip).fillRect(frame * SaluteFrameSize, 0, SaluteFrameSize, SaluteFrameSize,
                                  QColor(frame * 8, 255 - frame * 8, 77));
    }
    RecordingPacer pacer;
    std::vector<QRgb> seen;
    QPoint windowAt;
    pacer.onPause = [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible()) {
                windowAt = widget->pos();
                seen.push_back(widget->grab().toImage().pixel(50, 50));
            }
        }
    };
    playClickSalute(strip, QPoint(300, 200), pacer);

    // One pause of SaluteFramePauseMs is expected per frame. The grab at 50,50 and the window at
    // 250,150 for a pointer at 300,200 fix where each frame is placed.
    EXPECT_EQ(pacer.pauses, std::vector<int>(SaluteFrames, SaluteFramePauseMs));
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(SaluteFrames));
    for (int frame = 0; frame < SaluteFrames; ++frame) {
        EXPECT_EQ(seen[frame], qRgb(frame * 8, 255 - frame * 8, 77)) << "frame " << frame + 1;
    }
    EXPECT_EQ(windowAt, QPoint(250, 150));
}

}  // namespace
}  // namespace torlin::presentation
