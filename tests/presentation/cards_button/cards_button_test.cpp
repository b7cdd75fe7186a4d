/*
 * Tests how card-table buttons are drawn. This covers how the stored pictures' colours are mapped,
 * which picture set a height selects, how a face is composed from left, middle and right parts,
 * where the glyph and caption go, the caption colour, the focus contour, and finally the full
 * painting. The pure layout functions are checked against tables of cases with worked numbers. The
 * painting tests need a QGuiApplication for fonts; they compare a painted image with the same
 * button painted without its caption or in another state.
 */
#include "presentation/cards_button/colors.h"
#include "presentation/cards_button/face.h"
#include "presentation/cards_button/look.h"
#include "presentation/cards_button/painter.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>
#include <gtest/gtest.h>

namespace torlin::presentation {
namespace {

// Text drawing needs the platform's fonts.
void ensureGuiApplication() {
    static int argc = 1;
    static char name[] = "cards_button_tests";
    static char* argv[] = {name, nullptr};
    // The application is a function-local static, so it is built once on the first call and
    // destroyed at program exit.
    if (QGuiApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication application(argc, argv);
    }
}

QImage solid(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Each part gets its own solid colour, plus one for the surface, so every pixel of a painted face
// can be traced to the picture that produced it.
const QRgb LeftColour = qRgb(200, 40, 20);
const QRgb RightColour = qRgb(180, 30, 10);
const QRgb MiddleColour = qRgb(220, 60, 60);
const QRgb Background = qRgb(0, 90, 0);

// The end pictures take the sizes of the round set for this height. The middle picture is only 2
// pixels wide, so a face wider than that must repeat or stretch it across the middle; the face
// tests check exactly this.
ButtonParts partsFor(int height) {
    const ButtonPictureSet set = pictureSetFor(height, false);
    return {solid(set.capWidth, set.pictureHeight, LeftColour), solid(set.capWidth, set.pictureHeight, RightColour),
            solid(2, set.pictureHeight, MiddleColour)};
}

// Only the tint is set; every other field of the look keeps its default value.
CardsButtonLook lookOf(ButtonColor color, int lighten = 0, bool squareSet = false) {
    CardsButtonLook look;
    look.tint = {color, lighten, squareSet};
    return look;
}

// Forces the alpha byte to opaque, so painted pixels compare equal to qRgb constants whatever
// alpha the painter left.
QRgb rgbAt(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xff000000u; }

// In the round set each colour swaps channels, with (r, g, b) as input. Green gives (g, r, b),
// Navy gives (b, g, r), Blue gives (b, r, r), Yellow gives (r, r, b) and Violet gives (r, g, r).
// Orange changes only reddish colours. Lightening moves every channel toward 255 by that
// percentage. At 50, 128 becomes 191.5, rounded to 192, and 0 becomes 127.5, rounded to 128. At
// 100 any colour becomes white.
TEST(ButtonColours, RoundSetSwapsAndScalesChannels) {
    struct Case {
        QRgb in;
        ButtonColor color;
        int lighten;
        QRgb out;
    };
    const Case cases[] = {
        {qRgb(200, 100, 50), ButtonColor::Red, 0, qRgb(200, 100, 50)},
        {qRgb(200, 100, 50), ButtonColor::Green, 0, qRgb(100, 200, 50)},
        {qRgb(200, 100, 50), ButtonColor::Blue, 0, qRgb(50, 200, 200)},
        {qRgb(200, 100, 50), ButtonColor::Navy, 0, qRgb(50, 100, 200)},
        {qRgb(200, 100, 50), ButtonColor::Yellow, 0, qRgb(200, 200, 50)},
        {qRgb(200, 100, 50), ButtonColor::Violet, 0, qRgb(200, 100, 200)},
        {qRgb(200, 100, 50), ButtonColor::Orange, 0, qRgb(200, 101, 35)},
        {qRgb(200, 100, 5), ButtonColor::Orange, 0, qRgb(200, 82, 4)},  // 0.7 · 5 = 3.5 to even
        {qRgb(100, 150, 50), ButtonColor::Orange, 0, qRgb(100, 150, 50)},  // not reddish: kept
        {qRgb(200, 100, 50), ButtonColor::CardTextured, 0, qRgb(140, 0, 200)},
        {qRgb(128, 0, 0), ButtonColor::Red, 50, qRgb(192, 128, 128)},
        {qRgb(128, 0, 0), ButtonColor::Navy, 50, qRgb(128, 128, 192)},
        {qRgb(17, 0, 0), ButtonColor::Red, 100, qRgb(255, 255, 255)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mapRoundSetColor(c.in, c.color, c.lighten), c.out) << static_cast<int>(c.color);
    }
}

// In the square set, lightening and the card texture act only on colours near red, while channel
// swaps act on every pixel. For example, (250, 10, 10) lightened by 50 gives 252.5 and 132.5, and
// both halves round to even: 252 and 132.
TEST(ButtonColours, SquareSetLightensAndTexturesOnlyNearRed) {
    struct Case {
        QRgb in;
        ButtonColor color;
        int lighten;
        QRgb out;
    };
    const Case cases[] = {
        {qRgb(250, 10, 10), ButtonColor::Red, 50, qRgb(252, 132, 132)},  // halves to even
        {qRgb(0, 0, 255), ButtonColor::Red, 50, qRgb(0, 0, 255)},        // far from red: not lightened
        {qRgb(0, 0, 255), ButtonColor::Navy, 0, qRgb(255, 0, 0)},        // swaps apply everywhere
        {qRgb(250, 10, 10), ButtonColor::CardTextured, 0, qRgb(150, 7, 250)},
        {qRgb(0, 0, 255), ButtonColor::CardTextured, 0, qRgb(0, 0, 255)},
        {qRgb(250, 10, 10), ButtonColor::Green, 0, qRgb(10, 250, 10)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mapSquareSetColor(c.in, c.color, c.lighten), c.out) << static_cast<int>(c.color);
    }
}

// A default tint (red, no lightening) returns the very same image, which the unchanged cacheKey
// proves. Navy swaps red and blue but keeps the 0x80 alpha.
TEST(ButtonColours, PicturesKeepAlphaAndTheRedDesignIsUntouched) {
    QImage picture = solid(3, 2, qRgba(128, 0, 0, 0x80));
    EXPECT_EQ(mapButtonPicture(picture, {}).cacheKey(), picture.cacheKey());
    const QImage navy = mapButtonPicture(picture, {ButtonColor::Navy, 0, false});
    EXPECT_EQ(navy.pixel(2, 1), qRgba(0, 0, 128, 0x80));
}

// In these cases, heights up to 30 choose the 29 pictures, 31 to 45 the 44 pictures, and larger
// heights the 59 pictures. The square flag changes the prefix from R to Q. The end width grows
// with the height itself, not with the set: 45 and 46 both give 13, and 100 gives 28.
TEST(ButtonPictures, HeightChoosesTheSetAndTheEndWidth) {
    struct Case {
        int height;
        bool square;
        const char* leftName;
        int endWidth;
    };
    const Case cases[] = {{20, false, "R29_L", 5},  {30, false, "R29_L", 8},  {31, true, "Q44_L", 9},
                          {45, false, "R44_L", 13}, {46, false, "R59_L", 13}, {60, true, "Q59_L", 17},
                          {100, false, "R59_L", 28}};
    for (const Case& c : cases) {
        const ButtonPictureSet set = pictureSetFor(c.height, c.square);
        EXPECT_EQ(set.pictureName("_L"), c.leftName);
        EXPECT_EQ(set.endWidth(c.height), c.endWidth) << c.height;
    }
    EXPECT_EQ(pixelHeight(ButtonHeight::Height60), 60);
    EXPECT_EQ(pictureSetFor(pixelHeight(ButtonHeight::Height60), false).pictureName("_2"), "R59_2");
}

// Stored ramps exist only for heights 30, 45 and 60. Each holds one colour per row, for all rows
// except the last. Any other height gets an empty ramp. A red face at such a height paints the
// ramp row by row in every middle column, starting at x = 8, the first column after the 8-pixel
// left end. Navy paints the same ramp with red and blue swapped.
TEST(ButtonFace, RedStandardButtonDrawsTheStoredRamp) {
    const auto ramp = middleRamp(30);
    ASSERT_EQ(ramp.size(), 29u);
    EXPECT_EQ(middleRamp(45).size(), 44u);
    EXPECT_EQ(middleRamp(60).size(), 59u);
    EXPECT_TRUE(middleRamp(40).empty());
    EXPECT_EQ(middleRamp(60)[54], qRgb(233, 0, 0));

    const QSize size(60, 30);
    const QImage red = composeButtonFace(size, partsFor(30), lookOf(ButtonColor::Red));
    const QImage navy = composeButtonFace(size, partsFor(30), lookOf(ButtonColor::Navy));
    const QImage light = composeButtonFace(size, partsFor(30), lookOf(ButtonColor::Red, 50));
    for (int row = 0; row < 29; ++row) {
        for (const int x : {8, 30, 50}) {
            EXPECT_EQ(red.pixel(x, row), ramp[row]) << row;
            EXPECT_EQ(navy.pixel(x, row), qRgb(qBlue(ramp[row]), qGreen(ramp[row]), qRed(ramp[row]))) << row;
        }
    }
    EXPECT_EQ(red.pixel(30, 14), qRgb(152, 36, 36));
    EXPECT_EQ(light.pixel(30, 28), qRgb(192, 128, 128));
    EXPECT_EQ(light.pixel(30, 1), qRgb(136, 128, 128));
}

// Each row shows the left end in columns 0 to end − 1, then the middle, then the right end up to
// width − 2. The last column and the last row stay transparent. The ramp fills the middle only for
// a round red face at a stored height. The square set, the card texture and height 40 use the
// middle picture instead. With the texture that picture becomes (0.7 · 220, 0, 220), as in the
// round-set table.
TEST(ButtonFace, EndsFrameTheMiddleAndLeaveTheLastRowAndColumnClear) {
    struct Case {
        int width, height;
        CardsButtonLook look;
        int end;
        QRgb middle;
    };
    const Case cases[] = {
        {60, 30, lookOf(ButtonColor::Red), 8, middleRamp(30)[20]},
        {60, 30, lookOf(ButtonColor::Red, 0, true), 8, MiddleColour},             // square set: picture
        {60, 30, lookOf(ButtonColor::CardTextured), 8, qRgb(154, 0, 220)},      // card texture: picture
        {80, 40, lookOf(ButtonColor::Red), 12, MiddleColour},                    // other heights: picture
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        const QImage face = composeButtonFace(QSize(c.width, c.height), partsFor(c.height), c.look);
        const ButtonTint& tint = c.look.tint;
        const int row = 20;
        EXPECT_EQ(face.pixel(0, row), mapButtonColor(LeftColour, tint));
        EXPECT_EQ(face.pixel(c.end - 1, row), mapButtonColor(LeftColour, tint));
        EXPECT_EQ(face.pixel(c.end, row), c.middle);
        EXPECT_EQ(face.pixel(c.width - c.end - 2, row), c.middle);
        EXPECT_EQ(face.pixel(c.width - c.end - 1, row), mapButtonColor(RightColour, tint));
        EXPECT_EQ(face.pixel(c.width - 2, row), mapButtonColor(RightColour, tint));
        EXPECT_EQ(qAlpha(face.pixel(c.width - 1, row)), 0);
        EXPECT_EQ(qAlpha(face.pixel(c.width / 2, c.height - 1)), 0);
    }
}

// In the Bottom case the glyph is centred across the width: (101 − 16) / 2 = 42.5, which gives 42.
TEST(ButtonFace, GlyphSitsBesideTheCaptionOrBelowIt) {
    struct Case {
        QSize button;
        GlyphLayout layout;
        QPoint position;
    };
    const QSize glyph(16, 16);
    const Case cases[] = {{{100, 30}, GlyphLayout::Left, {15, 6}},   // (30 − 16 − 1) / 2 = 6.5 to even
                          {{100, 45}, GlyphLayout::Left, {18, 14}},
                          {{100, 60}, GlyphLayout::Right, {64, 22}},  // 100 − 16 − 20
                          {{100, 40}, GlyphLayout::Left, {19, 12}},   // round(1.6 · 12)
                          {{101, 30}, GlyphLayout::Bottom, {42, 6}}};
    for (const Case& c : cases) {
        EXPECT_EQ(glyphPosition(c.button, glyph, c.layout), c.position) << c.button.height();
    }
}

// Without a glyph the caption fills the button and is centred. Pressing shifts its rectangle by
// (1, 1), and the square set raises it by one pixel. With a glyph the caption becomes left-aligned
// and vertically centred. Its rectangle starts after the glyph and a gap that depends on the
// height, or ends before the glyph when the glyph is on the right.
TEST(ButtonCaption, PlacementFollowsGlyphPressAndSet) {
    CardsButtonLook centred = lookOf(ButtonColor::Red);
    CardsButtonLook afterGlyph = centred;
    afterGlyph.margin = 4;
    afterGlyph.glyph = solid(16, 16, Background);
    CardsButtonLook beforeGlyph = afterGlyph;
    beforeGlyph.glyphLayout = GlyphLayout::Right;
    const CardsButtonLook square = lookOf(ButtonColor::Red, 0, true);
    // The state flags are positional. In these tests the first means pressed, the second enabled,
    // the third mouse-over and the fourth focused.
    const CardsButtonState pressed{true, true, false, false};

    struct Case {
        QSize button;
        CardsButtonLook look;
        CardsButtonState state;
        QRect rect;
        int alignment;
    };
    const int leftVCentre = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    const int centre = Qt::AlignCenter | Qt::TextSingleLine;
    const Case cases[] = {
        {{100, 30}, centred, {}, {0, 0, 100, 30}, centre},
        {{100, 30}, centred, pressed, {1, 1, 100, 30}, centre},
        {{100, 30}, square, {}, {0, -1, 100, 30}, centre},
        {{100, 30}, afterGlyph, {}, {41, 0, 59, 30}, leftVCentre},   // 16 + 25
        {{100, 60}, afterGlyph, pressed, {47, 1, 54, 60}, leftVCentre},  // 1 + 16 + 30
        {{100, 40}, afterGlyph, {}, {38, 0, 62, 40}, leftVCentre},   // 16 + 12 + 10
        {{100, 45}, beforeGlyph, {}, {0, 0, 56, 45}, leftVCentre},   // 100 − 16 − 28
    };
    for (const Case& c : cases) {
        const CaptionPlacement placement = captionPlacement(c.button, c.look, c.state);
        EXPECT_EQ(placement.rect, c.rect);
        EXPECT_EQ(placement.alignment, c.alignment);
    }
}

// The mouse colour is used only when lightFont is set and the button is both enabled and under the
// mouse. Silver (192, 192, 192) replaces the font colour only when grayDisabled is set and the
// button is disabled.
TEST(ButtonCaption, ColourShowsMouseAndDisabledState) {
    CardsButtonLook look = lookOf(ButtonColor::Red);
    look.fontColor = Qt::white;
    look.mouseColor = QColor(255, 255, 0);
    CardsButtonLook lit = look;
    lit.lightFont = true;
    CardsButtonLook grey = lit;
    grey.grayDisabled = true;
    const CardsButtonState over{false, true, true, false};
    const CardsButtonState disabledOver{false, false, true, false};

    EXPECT_EQ(captionColor(look, over), QColor(Qt::white));
    EXPECT_EQ(captionColor(lit, over), QColor(255, 255, 0));
    EXPECT_EQ(captionColor(lit, {}), QColor(Qt::white));
    EXPECT_EQ(captionColor(lit, disabledOver), QColor(Qt::white));
    EXPECT_EQ(captionColor(grey, disabledOver), QColor(192, 192, 192));
}

// Round ends get an outline inset from the ends, with a rounded corner, and its colour depends on
// the button colour; for Navy it is (200, 255, 200). Square ends get two dots instead, 4 pixels
// square at height 30 and 5 at height 45, with yellow used for red.
TEST(ButtonFocus, ContourInsideRoundEndsAndDotsOnSquareEnds) {
    const FocusContour round30 = focusContourFor({100, 30}, ButtonColor::Navy, false, false);
    EXPECT_FALSE(round30.dots);
    EXPECT_EQ(round30.outline, QRect(QPoint(7, 4), QPoint(92, 25)));
    EXPECT_EQ(round30.corner, 7);
    EXPECT_EQ(round30.colour, QColor(200, 255, 200));
    EXPECT_EQ(focusContourFor({100, 60}, ButtonColor::Red, false, true).outline, QRect(QPoint(12, 7), QPoint(89, 54)));
    const FocusContour round40 = focusContourFor({100, 40}, ButtonColor::Orange, false, false);
    EXPECT_EQ(round40.outline, QRect(QPoint(10, 5), QPoint(89, 34)));  // round(0.8 · 12), 5
    EXPECT_EQ(round40.corner, 10);

    const FocusContour square30 = focusContourFor({100, 30}, ButtonColor::Red, true, false);
    EXPECT_TRUE(square30.dots);
    EXPECT_EQ(square30.dotRects[0], QRect(10, 13, 4, 4));
    EXPECT_EQ(square30.dotRects[1], QRect(86, 13, 4, 4));
    EXPECT_EQ(square30.colour, QColor(255, 255, 0));
    EXPECT_EQ(focusContourFor({100, 45}, ButtonColor::CardTextured, true, true).dotRects[0], QRect(14, 21, 5, 5));
}

class ButtonPainting : public ::testing::Test {
protected:
    // Runs once before the suite's first test; only the painting tests need fonts, so only they
    // create the application.
    static void SetUpTestSuite() { ensureGuiApplication(); }

    static CardsButtonLook captioned(ButtonColor color) {
        CardsButtonLook look = lookOf(color);
        look.caption = "Ok";
        look.font.setPixelSize(18);
        look.font.setBold(true);
        look.fontColor = Qt::white;
        return look;
    }
};

// The columns where the caption left ink: those that differ from the same button without it.
std::pair<int, int> captionInk(const QImage& surface, const ButtonParts& parts, CardsButtonLook look) {
    // The caption is cleared on a copy of the look, so the two images differ only in the caption's
    // pixels.
    const QImage written = paintCardsButton(surface, parts, look, {});
    look.caption.clear();
    const QImage blank = paintCardsButton(surface, parts, look, {});
    // The starting values are past both edges, so a caption that leaves no ink returns (width,
    // −1). The checks below would then fail on the `last` side.
    int first = written.width();
    int last = -1;
    for (int y = 0; y < written.height(); ++y) {
        for (int x = 0; x < written.width(); ++x) {
            if (written.pixel(x, y) != blank.pixel(x, y)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

// captionFont lowers the pixel size until the caption's advance fits within captionRoom. Each case
// also checks that one size larger would overflow, and that the painted ink stays clear of both
// end pictures. Height 39 lies between the stored sets.
TEST_F(ButtonPainting, CaptionShrinksUntilItStaysBetweenTheEnds) {
    struct Case {
        QSize button;
        QString caption;
        int pixelSize;
        bool shrinks;
    };
    const Case cases[] = {
        {{180, 30}, QStringLiteral("Ok"), 20, false},
        {{180, 30}, QStringLiteral("To communicate cards"), 20, true},
        {{180, 30}, QStringLiteral("To take from a pack"), 20, true},
        {{234, 39}, QStringLiteral("To communicate cards"), 23, true},  // a height between the sets
        {{360, 60}, QStringLiteral("To communicate cards"), 36, true},
    };
    for (const Case& c : cases) {
        const QImage surface = solid(c.button.width(), c.button.height(), Background);
        CardsButtonLook look = captioned(ButtonColor::Red);
        look.font = QFont(QStringLiteral("Comic Neue"));
        look.font.setPixelSize(c.pixelSize);
        look.font.setBold(true);
        look.caption = c.caption;
        // The surface is passed as the paint device, so the metrics match those used when painting
        // on it.
        const QFont chosen = captionFont(c.button, look, &surface);
        EXPECT_EQ(chosen.pixelSize() < c.pixelSize, c.shrinks) << c.caption.toStdString();
        // The largest size that fits: one more would not.
        if (c.shrinks) {
            QFont larger = chosen;
            larger.setPixelSize(chosen.pixelSize() + 1);
            EXPECT_GT(QFontMetrics(larger, &surface).horizontalAdvance(c.caption), captionRoom(c.button, look))
                << c.caption.toStdString();
        }
        // The round set is used here because every look in this test is round, which lets
        // captionFont and this check agree on the end width.
        const int end = pictureSetFor(c.button.height(), false).endWidth(c.button.height());
        const auto [first, last] = captionInk(surface, partsFor(c.button.height()), look);
        EXPECT_GE(first, end) << c.caption.toStdString() << " at " << c.button.width();
        EXPECT_LT(last, c.button.width() - end) << c.caption.toStdString() << " at " << c.button.width();
    }
}

// A 28-pixel glyph with no margin leaves less room, so even a 20-pixel caption must shrink. Its
// ink starts at least 25 pixels after the glyph and ends before the 8-pixel right end.
TEST_F(ButtonPainting, CaptionAfterAGlyphFitsTheRoomThatIsLeft) {
    const QImage surface = solid(180, 30, Background);
    CardsButtonLook look = captioned(ButtonColor::Red);
    look.font.setPixelSize(20);
    look.caption = QStringLiteral("To communicate cards");
    look.glyph = solid(28, 28, qRgb(0, 0, 255));
    look.margin = 0;
    EXPECT_LT(captionFont({180, 30}, look, &surface).pixelSize(), 20);
    const auto [first, last] = captionInk(surface, partsFor(30), look);
    EXPECT_GE(first, 28 + 25);
    EXPECT_LT(last, 180 - 8);
}

TEST_F(ButtonPainting, PressedButtonMovesOnePixelDownAndRight) {
    const QImage surface = solid(80, 30, Background);
    const CardsButtonLook look = captioned(ButtonColor::Navy);
    const QImage up = paintCardsButton(surface, partsFor(30), look, {});
    const QImage down = paintCardsButton(surface, partsFor(30), look, {true, true, false, false});
    // Makes sure something was painted. On an untouched uniform surface, the shifted comparison
    // below would pass trivially.
    ASSERT_NE(up, surface);
    for (int y = 0; y + 1 < surface.height(); ++y) {
        for (int x = 0; x + 1 < surface.width(); ++x) {
            ASSERT_EQ(rgbAt(down, x + 1, y + 1), rgbAt(up, x, y)) << x << "," << y;
        }
    }
    // Pressing vacates the left column and the top row, which then show the surface. The unpressed
    // face leaves its last column clear.
    EXPECT_EQ(rgbAt(down, 0, 10), Background);
    EXPECT_EQ(rgbAt(down, 40, 0), Background);
    EXPECT_EQ(rgbAt(up, 79, 10), Background);
}

TEST_F(ButtonPainting, DisabledCaptionTurnsSilverOnlyWhenAsked) {
    const QImage surface = solid(80, 30, Background);
    const auto countOf = [](const QImage& image, QRgb colour) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                count += rgbAt(image, x, y) == colour ? 1 : 0;
            }
        }
        return count;
    };
    CardsButtonLook look = captioned(ButtonColor::Red);
    const CardsButtonState disabled{false, false, false, false};
    const QImage plain = paintCardsButton(surface, partsFor(30), look, disabled);
    look.grayDisabled = true;
    const QImage grey = paintCardsButton(surface, partsFor(30), look, disabled);
    // The white caption appears in the plain image and not in the grey one, while silver appears
    // only in the grey one. This shows the caption colour changes only when grayDisabled is set.
    EXPECT_GT(countOf(plain, qRgb(255, 255, 255)), 0);
    EXPECT_EQ(countOf(plain, qRgb(192, 192, 192)), 0);
    EXPECT_GT(countOf(grey, qRgb(192, 192, 192)), 0);
    EXPECT_EQ(countOf(grey, qRgb(255, 255, 255)), 0);
}

TEST_F(ButtonPainting, FocusContourIsDrawnOnlyWhenFocusedAndWanted) {
    const QImage surface = solid(100, 30, Background);
    CardsButtonLook look = lookOf(ButtonColor::Red);
    const CardsButtonState focused{false, true, false, true};
    const QRgb contour = qRgb(255, 200, 200);
    // Row 4 is the outline's top edge for a 100 by 30 round button, as focusContourFor gives
    // above. The contour appears only when the button is focused and focusContour is left on.
    EXPECT_EQ(rgbAt(paintCardsButton(surface, partsFor(30), look, focused), 50, 4), contour);
    EXPECT_NE(rgbAt(paintCardsButton(surface, partsFor(30), look, {}), 50, 4), contour);
    look.focusContour = false;
    EXPECT_NE(rgbAt(paintCardsButton(surface, partsFor(30), look, focused), 50, 4), contour);
}

}  // namespace
}  // namespace torlin::presentation
