// The flag table's little drawing language: what each layer covers at the small size, and
// that a design the painter cannot read stops the art build instead of drawing a wrong flag.
#include "respack/pictures/flag_designs.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <stdexcept>

namespace torlin::respack::pictures {
namespace {

// The small size most tests paint at. With a frame, the outer ring of pixels is grey, which leaves
// a field of columns 1 to 12 and rows 1 to 10.
constexpr QSize Small{14, 12};
const QColor Frame(96, 96, 96);

// Painting needs one QGuiApplication for the whole test binary. argc and argv are static because
// the application keeps referring to them after construction, and the object is never deleted.
void ensureApplication() {
    static int argc = 1;
    static char name[] = "pictures_tests";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() == nullptr) {
        // This is set before construction because the platform plugin is chosen at that point, and
        // offscreen needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

QColor at(const QImage& flag, int x, int y) { return QColor::fromRgba(flag.pixel(x, y)); }

class FlagDesignTest : public ::testing::Test {
protected:
    void SetUp() override { ensureApplication(); }
};

// Weights 1 and 1 split the ten field rows five and five: white on rows 1 to 5, red on rows 6 to
// 10, while the frame rows 0 and 11 stay grey.
TEST_F(FlagDesignTest, StripesFillTheFieldInsideTheFrameWithSharpEdges) {
    const QImage flag = paintFlag("h white*1 #ff0000*1", Small);
    ASSERT_EQ(flag.size(), Small);
    for (int x = 0; x < 14; ++x) {
        EXPECT_EQ(at(flag, x, 0), Frame) << x;
        EXPECT_EQ(at(flag, x, 11), Frame) << x;
    }
    for (int x = 1; x < 13; ++x) {
        for (int y = 1; y <= 5; ++y) EXPECT_EQ(at(flag, x, y), QColor(Qt::white)) << x << "," << y;
        for (int y = 6; y <= 10; ++y) EXPECT_EQ(at(flag, x, y), QColor(255, 0, 0)) << x << "," << y;
    }
    // Weights 1, 2 and 1 split twelve columns 3, 6 and 3: blue on 1 to 3, yellow on 4 to 9 and red
    // on 10 to 12, so each pair of checks straddles a boundary.
    const QImage thirds = paintFlag("v #0000ff #ffff00*2 #ff0000", Small);
    EXPECT_EQ(at(thirds, 1, 5), QColor(0, 0, 255));
    EXPECT_EQ(at(thirds, 3, 5), QColor(0, 0, 255));
    EXPECT_EQ(at(thirds, 4, 5), QColor(255, 255, 0));
    EXPECT_EQ(at(thirds, 9, 5), QColor(255, 255, 0));
    EXPECT_EQ(at(thirds, 10, 5), QColor(255, 0, 0));
}

TEST_F(FlagDesignTest, LayersArePaintedInOrderAndThinOnesKeepAPixel) {
    // A Nordic cross: the bar down sits towards the hoist, and a cross thinner than a pixel still shows.
    const QImage flag = paintFlag("fill #ff0000 ; cross white 0.37 0.05", Small);
    // Row 1 lies above the horizontal bar, so only the vertical bar can whiten a column there.
    // 0.05 of the width is under a pixel, yet exactly one column must show.
    int whiteColumns = 0;
    for (int x = 1; x < 13; ++x) whiteColumns += at(flag, x, 1) == QColor(Qt::white) ? 1 : 0;
    EXPECT_EQ(whiteColumns, 1);
    EXPECT_EQ(at(flag, 5, 1), QColor(Qt::white));
    EXPECT_EQ(at(flag, 12, 1), QColor(255, 0, 0));
    // A last fill hides the cross, which only happens if layers are painted in the order written.
    const QImage covered = paintFlag("fill #ff0000 ; cross white 0.37 0.05 ; fill #000000", Small);
    EXPECT_EQ(at(covered, 5, 1), QColor(Qt::black));
}

TEST_F(FlagDesignTest, WithoutAFrameWhatNoLayerCoversStaysTransparent) {
    // The triangle's tip is at the right middle, so the top-right corner lies outside it and keeps
    // alpha 0.
    const QImage pennant = paintFlag("noframe ; poly #ff0000 0 0 1 0.5 0 1", Small);
    EXPECT_EQ(qAlpha(pennant.pixel(13, 0)), 0);
    EXPECT_EQ(at(pennant, 1, 6), QColor(255, 0, 0));
    EXPECT_NE(at(paintFlag("fill #ff0000", Small), 0, 0), QColor(255, 0, 0));
}

TEST_F(FlagDesignTest, TheSameDesignScalesToTheLargeFlag) {
    const QImage large = paintFlag("fill white ; disc #bc002d 0.5 0.5 0.3", QSize(64, 42));
    EXPECT_EQ(at(large, 32, 21), QColor(0xbc, 0x00, 0x2d));
    EXPECT_EQ(at(large, 5, 5), QColor(Qt::white));
    EXPECT_EQ(at(large, 63, 41), Frame);
}

TEST_F(FlagDesignTest, ADesignThePainterCannotReadStopsTheBuild) {
    // Each design is malformed in one way, and the empty one fails too. Catching logic_error also
    // accepts exceptions derived from it.
    for (const char* design : {"h white #zz0000", "rect white 0 0 1", "stripes white", "disc white 0.5 0.5 x",
                               "h red white", "crescent white 0.5 0.5 0.3 down", "poly white 0 0 1 1", ""}) {
        EXPECT_THROW(paintFlag(design, Small), std::logic_error) << design;
    }
}

TEST_F(FlagDesignTest, EveryCountryOfTheListsHasADesign) {
    // These are the designs per continent 1 to 6. Every index below the count must paint, and the
    // count itself must throw, so each table holds exactly that many.
    const int counts[] = {49, 52, 36, 15, 24, 55};
    for (int continent = 1; continent <= 6; ++continent) {
        for (int number = 0; number < counts[continent - 1]; ++number) {
            EXPECT_NO_THROW(paintFlag(flagDesign(continent, number), Small)) << continent << "-" << number;
        }
        EXPECT_THROW(flagDesign(continent, counts[continent - 1]), std::logic_error) << continent;
    }
}

}  // namespace
}  // namespace torlin::respack::pictures
