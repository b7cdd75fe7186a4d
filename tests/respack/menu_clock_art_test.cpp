// The clock's, the information panel's and the twinkling lights' pictures in the built own
// library: their sizes and what the menu's drawing relies on.
#include "presentation/resources/resource_library.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <string>
#include <vector>

namespace {

using torlin::presentation::ResourceLibrary;
using torlin::presentation::ResourceType;

class MenuClockArt : public testing::Test {
protected:
    static void SetUpTestSuite() {
        own = new ResourceLibrary(ResourceLibrary::openFile(TORLIN_LIBRARY_DIR "/TorlinOwn.dll"));
    }
    static void TearDownTestSuite() { delete own; }

    static QImage png(const std::string& name) {
        const auto bytes = own->read(ResourceType::rcData(), name);
        return bytes ? QImage::fromData(QByteArray::fromStdString(*bytes), "png") : QImage();
    }

    static inline ResourceLibrary* own = nullptr;
};

TEST_F(MenuClockArt, FaceDigitsColonAndIconsHaveTheirSizesAndAnAlphaChannel) {
    struct Picture {
        std::string name;
        QSize size;
    };
    std::vector<Picture> pictures{{"GClockBG", {115, 64}}, {"GBClockP", {3, 27}}, {"Windows", {48, 48}},
                                  {"Android", {48, 48}},   {"Account48", {48, 48}}};
    for (const char* stem : {"GBClock", "GRClock", "GAClock", "GGClock", "GYClock", "GVClock", "GNClock"}) {
        for (const char character : std::string("0123456789M")) {
            // Only the clock's own four is a pixel wider.
            const bool clockFour = character == '4' && std::string(stem) == "GBClock";
            pictures.push_back({stem + std::string(1, character), {clockFour ? 19 : 18, 40}});
        }
    }
    for (const Picture& picture : pictures) {
        const QImage image = png(picture.name);
        ASSERT_FALSE(image.isNull()) << picture.name;
        EXPECT_EQ(image.size(), picture.size) << picture.name;
        // The panel resamples its digits, which takes RGB and RGBA pictures only.
        EXPECT_TRUE(image.hasAlphaChannel()) << picture.name;
    }
}

// Each digit lights its own segments: no two pictures of a set are alike.
TEST_F(MenuClockArt, EveryCharacterOfASetLooksDifferent) {
    for (const char* stem : {"GBClock", "GNClock"}) {
        const std::string characters = "0123456789M";
        for (std::size_t a = 0; a < characters.size(); ++a) {
            for (std::size_t b = a + 1; b < characters.size(); ++b) {
                const QImage first = png(stem + std::string(1, characters[a]));
                const QImage second = png(stem + std::string(1, characters[b]));
                if (first.size() == second.size()) {
                    EXPECT_NE(first, second) << stem << characters[a] << characters[b];
                }
            }
        }
    }
}

// The lights are keyed on green: RGB pictures whose corners are that green.
TEST_F(MenuClockArt, TwinklePicturesAreSixDifferentLightsOnGreen) {
    std::vector<QImage> lights;
    for (int index = 0; index < 6; ++index) {
        const QImage light = png("GTwinkle" + std::to_string(index));
        ASSERT_FALSE(light.isNull()) << index;
        EXPECT_EQ(light.size(), QSize(20, 30)) << index;
        EXPECT_FALSE(light.hasAlphaChannel()) << index;
        for (const QPoint corner : {QPoint(0, 0), QPoint(19, 0), QPoint(0, 29), QPoint(19, 29)}) {
            EXPECT_EQ(light.pixel(corner), qRgb(0, 128, 0)) << index;
        }
        EXPECT_NE(light.pixel(10, 15), qRgb(0, 128, 0)) << index;
        for (const QImage& earlier : lights) EXPECT_NE(light, earlier) << index;
        lights.push_back(light);
    }
}

}  // namespace
