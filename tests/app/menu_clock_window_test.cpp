#include "window_fixture.h"

#include "presentation/menu_clock/fake_panel_source.h"
#include "presentation/menu_clock/menu_decorations.h"
#include "support/window_tests.h"

#include <gtest/gtest.h>

namespace torlin::app::test {
namespace {

using presentation::MenuDecorations;
using presentation::test::FakePanelSource;

// The animations and the lights run in every window size; only the menus of the larger windows show the clock
// and the information panel, and only they ask the online services.
TEST_F(WindowTest, LargerMenusShowTheClockAndThePanelAndSmallerOnesAskNothing) {
    const std::pair<int, bool> cases[] = {{1, false}, {3, false}, {4, true}, {5, true}};
    for (const auto& [windowSize, shown] : cases) {
        window_ = makeWindow({});
        window_->settings().windowSize = windowSize;
        FakePanelSource source;
        MenuDecorations& decorations = window_->menuScreen()->decorations();
        decorations.setPanelSource(source);
        leaveStartScreen();
        EXPECT_EQ(!decorations.clock()->isHidden(), shown) << windowSize;
        EXPECT_EQ(!decorations.panel()->isHidden(), shown) << windowSize;
        EXPECT_EQ(source.requests(), shown ? 1 : 0) << windowSize;
        for (int side = 0; side < 2; ++side) {
            EXPECT_FALSE(decorations.lights(side)->isHidden()) << windowSize;
            EXPECT_FALSE(decorations.animation(side)->isHidden()) << windowSize;
        }
        if (shown) torlin::test::saveScreenshot(*window_, QStringLiteral("menu_clock_%1").arg(windowSize));
        window_.reset();
    }
}

// Until the program talks to the online services, the panel says it has no connection; a
// game on the table hides the clock, the panel, the animations and the lights.
TEST_F(WindowTest, ThePanelHasNoConnectionAndTheTableHidesTheDecorations) {
    window_ = makeWindow({});
    window_->settings().windowSize = 5;
    leaveStartScreen();
    MenuDecorations& decorations = window_->menuScreen()->decorations();
    EXPECT_TRUE(decorations.panel()->toolTip().endsWith(QStringLiteral("NO CONNECT")))
        << decorations.panel()->toolTip().toStdString();
    logIn(6, QStringLiteral("Tester"), QStringLiteral("abc"));
    ASSERT_EQ(window_->shownScreen(), MainWindow::Screen::Table);
    EXPECT_TRUE(decorations.clock()->isHidden());
    EXPECT_TRUE(decorations.panel()->isHidden());
    EXPECT_TRUE(decorations.lights(0)->isHidden());
    EXPECT_TRUE(decorations.animation(0)->isHidden());
}

}  // namespace
}  // namespace torlin::app::test
