// Opens the desktop icon the build drew at each theme size and checks that the picture fills
// its square: a round felt with a fan of cards, clear in the corners.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

namespace {

class BuiltIcon : public testing::TestWithParam<int> {
protected:
    QImage icon() const {
        const int size = GetParam();
        return QImage(QString("%1/%2x%2/apps/torlin.png").arg(TORLIN_ICON_DIR).arg(size));
    }
};

TEST_P(BuiltIcon, FillsItsSquareAndLeavesTheCornersClear) {
    const QImage image = icon();
    const int size = GetParam();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(size, size));
    ASSERT_TRUE(image.hasAlphaChannel());
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(image.pixelColor(size - 1, size - 1).alpha(), 0);
    // Drawn at the wrong scale, the picture would miss the middle or the far edges.
    EXPECT_EQ(image.pixelColor(size / 2, size / 2).alpha(), 255);
    EXPECT_GT(image.pixelColor(size / 2, size - 1 - size / 16).alpha(), 0);
    EXPECT_GT(image.pixelColor(size - 1 - size / 16, size / 2).alpha(), 0);
}

// The front card is the ace of hearts: some red on a light card face.
TEST_P(BuiltIcon, ShowsARedSuitOnALightCard) {
    const QImage image = icon().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(image.isNull());
    int red = 0;
    int light = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.alpha() < 255) continue;
            if (colour.red() > 140 && colour.green() < 80 && colour.blue() < 80) ++red;
            if (colour.lightness() > 200) ++light;
        }
    }
    EXPECT_GT(red, 0);
    EXPECT_GT(light, image.width() * image.height() / 20);
}

INSTANTIATE_TEST_SUITE_P(ThemeSizes, BuiltIcon, testing::Values(16, 32, 48, 64, 128, 256));

}  // namespace
