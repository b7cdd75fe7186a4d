/*
 * Places the main menu's buttons, panels, pictures and clocks by passing design coordinates
 * through the window's scaling helpers, and computes a centred window origin. Buttons and panels
 * take one scaled row height and stack by it, while pictures go through fixedSizeRect. The clocks
 * hang below the side pictures, and whether they show depends on the window mode and, in full
 * screen, the client size.
 */
#include "presentation/layout/main_menu.h"

#include <cstddef>

namespace torlin::presentation {

namespace {

// The clocks need room that only the larger windows have.
bool clocksFit(const WindowSize& window) {
    switch (window.mode) {
    case WindowSizeMode::Average2:
    case WindowSizeMode::Large:
        return true;
    case WindowSizeMode::FullScreen:
        // Both sides must exceed the limits; exactly 1290 or 850 does not count.
        return window.clientWidth > 1290 && window.clientHeight > 850;
    default:
        return false;
    }
}

// A clock sits below its side picture, centred in the gap above the corner buttons.
PixelRect clockBelow(const PixelRect& sidePicture, int cornerButtonTop) {
    // The free height between the picture's bottom and the corner buttons; a negative gap lifts
    // the clock further.
    const int gap = cornerButtonTop - sidePicture.top - sidePicture.height;
    // A picture ending at 230 with buttons at 270 leaves a gap of 40, so the clock's top is 230 +
    // 20 − 36 = 214 and its left 7 pixels left of the picture, with an unscaled 115 × 64 size.
    return {sidePicture.left - 7, sidePicture.bottom() + roundHalfEven(gap / 2.0) - 36, 115, 64};
}

}  // namespace

MainMenuLayout LayoutMainMenu(const WindowSize& window, bool calendarToday) {
    const int h = window.S(30);
    const int menuTop = window.ky(265);
    MainMenuLayout menu;
    // The five menu buttons stack with no gap, each one row height below the last, from the scaled
    // y 265.
    for (std::size_t k = 0; k < menu.menuButtons.size(); ++k) {
        menu.menuButtons[k] = {window.kx(180), menuTop + static_cast<int>(k) * h, window.kx(400), h};
    }
    // The new-player button sits under the fifth row with a further scaled 10 pixels between.
    menu.newPlayerButton = {window.kx(280), menuTop + 5 * h + window.S(10), window.kx(200), h};
    for (std::size_t k = 0; k < menu.panels.size(); ++k) {
        menu.panels[k] = {window.kx(230), window.ky(90) + static_cast<int>(k) * h, window.kx(300), h};
    }
    // The game-mode panel sits one row plus a scaled 10 pixels above the first menu button.
    menu.gameModePanel = {window.kx(180), menuTop - h - window.S(10), window.kx(400), h};
    const int upperCornerTop = window.ky(225);
    const int lowerCornerTop = window.ky(255);
    menu.leftCornerButtons = {PixelRect{window.kx(40), upperCornerTop, window.kx(100), h},
                              PixelRect{window.kx(40), lowerCornerTop, window.kx(100), h}};
    menu.rightCornerButtons = {PixelRect{window.kx(620), upperCornerTop, window.kx(100), h},
                               PixelRect{window.kx(620), lowerCornerTop, window.kx(100), h}};
    menu.bottomButton = {window.kx(330), window.ky(465), window.kx(100), h};
    menu.title = {window.kx(230), window.ky(90) - window.S(5), window.kx(300), 3 * h};
    menu.caption = window.designRect(180, 12, 580, 82);
    menu.clubCaption = window.designRect(205, 183, 555, 223);
    menu.animations = {window.fixedSizeRect(7, 290, 160, 200), window.fixedSizeRect(592, 290, 160, 200)};
    // With a calendar the left side picture moves left and the right one right, by 20 each.
    const int calendarShift = calendarToday ? 20 : 0;
    menu.sidePictures = {window.fixedSizeRect(60 - calendarShift, 30, 100, 200),
                         window.fixedSizeRect(600 + calendarShift, 30, 100, 200)};
    menu.calendarPictures = {window.fixedSizeRect(150, 95, 60, 100), window.fixedSizeRect(550, 95, 60, 100)};
    // Computed from the already shifted side pictures, so the clocks move with them; they are
    // placed even when clocksShown ends up false.
    menu.clocks = {clockBelow(menu.sidePictures[0], upperCornerTop),
                   clockBelow(menu.sidePictures[1], upperCornerTop)};
    menu.clocksShown = clocksFit(window);
    return menu;
}

PixelPoint centredWindowOrigin(int screenWidth, int screenHeight, int windowWidth, int windowHeight) {
    // A window larger than the screen gets a negative origin.
    return {roundHalfEven((screenWidth - windowWidth) / 2.0), roundHalfEven((screenHeight - windowHeight) / 2.0)};
}

}  // namespace torlin::presentation
