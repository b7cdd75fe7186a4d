#pragma once

#include "presentation/layout/window_size.h"

#include <array>

namespace torlin::presentation {

// The four user-chosen fonts of the program, in the order of their size settings.
enum class FontKind { Decor, Serif, Fixed, Conew };

// Each font's size percentage (50..150), indexed like `FontKind`.
using FontScales = std::array<int, 4>;

// A font size adjusted by the user's percentage for the given font.
int ScaledFontSize(int size, FontKind kind, const FontScales& scales);

// The font sizes of the main window's buttons and panels.
struct MainWindowFonts {
    int buttonSize = 0;      // in-game, new-player, corner and bottom buttons (decor font)
    FontKind menuFont = FontKind::Fixed;  // menu buttons 1-5 and panels 1-4
    int menuFontSize = 0;
};

MainWindowFonts mainWindowFonts(const WindowSize& window, const FontScales& scales);

}  // namespace torlin::presentation
