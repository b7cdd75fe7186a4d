#pragma once

#include "presentation/layout/art_mode.h"
#include "presentation/layout/fonts.h"
#include "presentation/layout/window_size.h"

namespace torlin::presentation {

// Everything a change of window size decides before the window applies it.
struct WindowGeometry {
    WindowSize size;
    CardCell cardCell;
    int narrowShift = 0;
    MainWindowFonts fonts;
    // Deal recordings are drawn at the small window's size only.
    bool gifRecordingAllowed = true;
};

WindowGeometry windowGeometryFor(WindowSizeMode mode, int fullScreenWidth, int fullScreenHeight,
                                 bool wideFaces, const FontScales& fontScales);

}  // namespace torlin::presentation
