#pragma once

#include "presentation/layout/rect.h"
#include "presentation/layout/window_size.h"

#include <array>

namespace torlin::presentation {

// Where every element of the main menu goes. Pairs are left then right, or upper then lower.
struct MainMenuLayout {
    std::array<PixelRect, 5> menuButtons;
    PixelRect newPlayerButton;
    std::array<PixelRect, 3> panels;
    PixelRect gameModePanel;
    std::array<PixelRect, 2> leftCornerButtons;
    std::array<PixelRect, 2> rightCornerButtons;
    PixelRect bottomButton;
    PixelRect title;
    PixelRect caption;
    PixelRect clubCaption;
    std::array<PixelRect, 2> animations;
    std::array<PixelRect, 2> sidePictures;
    std::array<PixelRect, 2> calendarPictures;
    std::array<PixelRect, 2> clocks;
    bool clocksShown = false;
};

// `calendarToday` moves the side pictures outwards to make room for the calendar pictures.
MainMenuLayout LayoutMainMenu(const WindowSize& window, bool calendarToday);

// The top-left corner that centres a window of the given size on the screen.
PixelPoint centredWindowOrigin(int screenWidth, int screenHeight, int windowWidth, int windowHeight);

}  // namespace torlin::presentation
