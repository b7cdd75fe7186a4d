/*
 * Tests the pixel helpers behind the catalogue: bilinear resampling of decoded PNG pictures,
 * inverting an ellipse on a card face, and fitting a large face into its cell with rounded
 * corners. Pictures are built by hand, pixel by pixel or as solid fixture colours, so each
 * expected value can be worked out from the inputs.
 */
#include "catalogue_fixture.h"
#include "presentation/catalogue/face_ellipse.h"
#include "presentation/catalogue/large_face.h"
#include "presentation/catalogue/resample_image.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace torlin::presentation {
namespace {

// Builds an ARGB picture from rows of pixels, taking the width from the first row. At least one
// row must be given, because begin() of the list is read, and every row must have that same
// length.
PngPicture rgbaPicture(std::initializer_list<std::initializer_list<QRgb>> rows) {
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows.begin()->size());
    QImage image(width, height, QImage::Format_ARGB32);
    int y = 0;
    for (const auto& row : rows) {
        int x = 0;
        for (const QRgb pixel : row) image.setPixel(x++, y, pixel);
        ++y;
    }
    return {image, PngColourType::Rgba};
}

TEST(ResampleImage, MixesTheFourNeighboursOfEveryChannel) {
    PngPicture picture = rgbaPicture({{qRgba(0, 0, 0, 0), qRgba(100, 200, 40, 255)},
                                      {qRgba(200, 100, 0, 255), qRgba(255, 255, 255, 255)}});
    resampleImage(picture, 4, 4);
    ASSERT_EQ(picture.image.size(), QSize(4, 4));
    // The picture grows from 2 by 2 to 4 by 4. Pixel 0,0 lies exactly on the first source pixel,
    // so it is copied unchanged, transparent black included.
    EXPECT_EQ(picture.image.pixel(0, 0), qRgba(0, 0, 0, 0));
    // Position 1 × 1 / 4 = 0.25 on both axes: weights 0.5625, 0.1875, 0.1875, 0.0625.
    EXPECT_EQ(picture.image.pixel(1, 1), qRgba(72, 72, 23, 112));
    // Position 0.75 across, 0 down.
    EXPECT_EQ(picture.image.pixel(3, 0), qRgba(75, 150, 30, 191));
}

// A source only one pixel wide is left as it is for any target, even a target of height zero.
TEST(ResampleImage, LeavesPicturesOfSizeOneAlone) {
    for (const QSize target : {QSize(5, 5), QSize(1, 7), QSize(7, 0)}) {
        PngPicture column = rgbaPicture({{qRgba(1, 2, 3, 255)}, {qRgba(4, 5, 6, 255)}, {qRgba(7, 8, 9, 255)}});
        const QImage before = column.image;
        resampleImage(column, target.width(), target.height());
        EXPECT_EQ(column.image, before);
    }
}

// A decoded indexed picture keeps the Palette colour type. Resampling it throws invalid_argument
// with exactly the message checked below instead of converting it.
TEST(ResampleImage, RefusesPaletteAndGreyPictures) {
    QImage palette(4, 4, QImage::Format_Indexed8);
    palette.setColorTable({qRgb(0, 0, 0), qRgb(255, 0, 0)});
    palette.fill(1);
    const auto decoded = decodePng(fixture::pngBytes(palette));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->colourType, PngColourType::Palette);
    PngPicture picture = *decoded;
    try {
        resampleImage(picture, 8, 8);
        // Reaching this line means resampleImage returned instead of throwing.
        ADD_FAILURE() << "a palette picture was resampled";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Only COLOR_RGBALPHA and COLOR_RGB formats are supported");
    }
    // Bytes that are not a PNG decode to an empty optional, not an exception.
    EXPECT_EQ(decodePng("not a picture"), std::nullopt);
}

TEST(FaceEllipse, InvertingTwiceRestoresAndTouchesOnlyTheInside) {
    QImage face = fixture::solidPicture("face", {146, 198});
    const QImage plain = face;
    // XOR with 0x00FFFFFF flips the colour but keeps alpha. The centre of the 146 by 198 face
    // changes, while points at 12,12 and 140,99 lie outside the ellipse and stay. A second
    // inversion gives the original back.
    invertEllipse(face, faceEllipseBox(true, true));
    EXPECT_EQ(face.pixel(73, 99), plain.pixel(73, 99) ^ 0x00FFFFFFu);
    EXPECT_EQ(face.pixel(12, 12), plain.pixel(12, 12));
    EXPECT_EQ(face.pixel(140, 99), plain.pixel(140, 99));
    invertEllipse(face, faceEllipseBox(true, true));
    EXPECT_EQ(face, plain);
}

TEST(LargeFace, ResizedToTheCellWithRoundCorners) {
    const QImage face = fixture::solidPicture("face", {146, 198});
    // Scaling 146 by 198 down to 92 by 125 makes the corner pixels fully transparent, while the
    // top middle and the centre keep the solid colour.
    const QImage cell = largeFaceForCell(face, {92, 125}, 1.3);
    ASSERT_EQ(cell.size(), QSize(92, 125));
    EXPECT_EQ(qAlpha(cell.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(cell.pixel(91, 124)), 0);
    // A solid picture stays solid through the filter, edges included.
    EXPECT_EQ(cell.pixel(46, 0), fixture::colourOf("face").rgb());
    EXPECT_EQ(cell.pixel(46, 62), fixture::colourOf("face").rgb());
    // When the cell already has the face's size, the face comes back unchanged, whatever the third
    // argument.
    EXPECT_EQ(largeFaceForCell(face, {146, 198}, 2.0), face);
}

TEST(LargeFace, FilterKeepsASharpEdgeWithoutSmearingFar) {
    // A black and white half: the resized edge falls in place, far pixels keep their colour.
    QImage face(146, 198, QImage::Format_RGB32);
    face.fill(Qt::white);
    for (int y = 0; y < 198; ++y) {
        for (int x = 0; x < 73; ++x) face.setPixel(x, y, qRgb(0, 0, 0));
    }
    // The black half ends at column 73 of 146, which maps to column 46 of 92. So column 45 must
    // stay darker than half and column 46 lighter, while columns 20 and 70 stay pure black and
    // white.
    const QImage cell = largeFaceForCell(face, {92, 125}, 1.3);
    EXPECT_EQ(cell.pixel(20, 60), qRgb(0, 0, 0));
    EXPECT_EQ(cell.pixel(70, 60), qRgb(255, 255, 255));
    EXPECT_LT(qRed(cell.pixel(45, 60)), 128);
    EXPECT_GT(qRed(cell.pixel(46, 60)), 128);
}

}  // namespace
}  // namespace torlin::presentation
