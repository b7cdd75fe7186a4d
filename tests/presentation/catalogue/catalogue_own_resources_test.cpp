/*
 * Checks that the art packed into the program's own resources covers the default styles. The test
 * opens those bytes as a library, builds a Catalogue over them with an empty temporary folder as
 * the current folder, and loads faces and background without any notification. It then checks the
 * size of every face, suit symbol, back and the background. The suite runs once for the Small
 * window mode and once for Average1.
 */
#include "catalogue_fixture.h"
#include "presentation/catalogue/card_slot.h"
#include "presentation/catalogue/catalogue.h"
#include "presentation/resources/library_fixture.h"
#include "presentation/resources/own_resources.h"

#include <gtest/gtest.h>

namespace torlin::presentation {
namespace {

// The art packed into the program itself, read through the same catalogue as the libraries:
// every picture the table draws with the default styles is there, at the size it expects.
class OwnResourcesTest : public ::testing::TestWithParam<WindowSizeMode> {
protected:
    // The constructor moves into the empty temporary folder so that no library can be found beside
    // the test. The destructor body runs before folder_ is destroyed, so the process leaves the
    // folder before the folder itself goes away.
    OwnResourcesTest() : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder_.path());
    }
    ~OwnResourcesTest() override { std::filesystem::current_path(previous_); }

    fixture::TemporaryFolder folder_;
    std::filesystem::path previous_;
    settings::Settings settings_;
    fixture::RecordingNotifier notifier_;
};

TEST_P(OwnResourcesTest, DefaultStylesNeedNothingButTheProgram) {
    ASSERT_TRUE(ResourceLibrary::fromMemory(ownResourceBytes()).isOpen());
    Catalogue art(settings_, ownResourceBytes(), folder_.path(), notifier_);
    const WindowSize window = windowSizeFor(GetParam(), 1600, 1000);
    art.setWindow(window);
    ASSERT_TRUE(art.loadFaces());
    ASSERT_TRUE(art.loadBackground(false));
    EXPECT_TRUE(notifier_.messages.empty());

    // The face size follows the cell the window chose: large art gives 146 by 198, otherwise 69 by
    // 94. Backs must match that size, and their rotated form is the same size turned on its side.
    const bool large = art.cardCell().isLargeArt();
    const QSize face = large ? QSize(146, 198) : QSize(69, 94);
    for (int slot = 1; slot <= CardSlotCount; ++slot) {
        const QImage* picture = art.facePicture(engine::cardFromNumber(slot));
        ASSERT_NE(picture, nullptr) << cardStem(slot);
        EXPECT_EQ(picture->size(), face) << cardStem(slot);
    }
    for (int suit = 0; suit < 4; ++suit) {
        EXPECT_EQ(art.smallSuitSymbol(suit).size(), QSize(20, 20)) << suit;
        EXPECT_EQ(art.largeSuitSymbol(suit).size(), QSize(40, 40)) << suit;
    }
    for (int back = 1; back <= 7; ++back) {
        EXPECT_EQ(art.backPicture(back, false).size(), face) << back;
        EXPECT_EQ(art.backPicture(back, true).size(), art.backPicture(back, false).size().transposed()) << back;
    }
    // A small window keeps the background at 760 by 500; any other mode expects it stretched to
    // the window's client area.
    const QSize background = window.isSmall() ? QSize(760, 500) : QSize(window.clientWidth, window.clientHeight);
    EXPECT_EQ(art.background().size(), background);
}

INSTANTIATE_TEST_SUITE_P(ArtModes, OwnResourcesTest,
                         ::testing::Values(WindowSizeMode::Small, WindowSizeMode::Average1));

}  // namespace
}  // namespace torlin::presentation
