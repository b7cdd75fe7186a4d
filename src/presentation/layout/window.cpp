/*
 * Gathers everything a window size mode decides in one pass: the client size and scale factors
 * come first, because the card cell, the narrow shift and the fonts are derived from them, and GIF
 * recording is allowed only in the small mode.
 */
#include "presentation/layout/window.h"

namespace torlin::presentation {

WindowGeometry windowGeometryFor(WindowSizeMode mode, int fullScreenWidth, int fullScreenHeight,
                                 bool wideFaces, const FontScales& fontScales) {
    WindowGeometry geometry;
    geometry.size = windowSizeFor(mode, fullScreenWidth, fullScreenHeight);
    geometry.cardCell = cardCellFor(geometry.size.scale, wideFaces);
    geometry.narrowShift = narrowShiftFor(geometry.size.mode, wideFaces);
    geometry.fonts = mainWindowFonts(geometry.size, fontScales);
    geometry.gifRecordingAllowed = geometry.size.isSmall();
    return geometry;
}

}  // namespace torlin::presentation
