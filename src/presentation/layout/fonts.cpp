/*
 * Scales font sizes by the user's per-font percentages and derives the main window's button and
 * menu sizes from the window scale.
 */
#include "presentation/layout/fonts.h"

#include <cstddef>

namespace torlin::presentation {

int ScaledFontSize(int size, FontKind kind, const FontScales& scales) {
    // Size 20 at 90 percent gives 18 and at 150 percent 30; 11 at 50 percent is 5.5 before
    // rounding.
    return roundHalfEven(size * scales[static_cast<std::size_t>(kind)] / 100.0);
}

MainWindowFonts mainWindowFonts(const WindowSize& window, const FontScales& scales) {
    // Larger windows get slightly smaller button captions so they keep their margins.
    const double shrink = window.isSmall() ? 1.0 : 0.9;
    MainWindowFonts fonts;
    // The percentage applies to the design size first and the window scale after, with a rounding
    // between.
    fonts.buttonSize = roundHalfEven(ScaledFontSize(20, FontKind::Decor, scales) * window.scale * shrink);
    if (window.isSmall()) {
        fonts.menuFont = FontKind::Fixed;
        fonts.menuFontSize = ScaledFontSize(11, FontKind::Fixed, scales);
    } else {
        fonts.menuFont = FontKind::Conew;
        // Here the window scale applies before the percentage, the reverse of the button size.
        fonts.menuFontSize = ScaledFontSize(roundHalfEven(16 * window.scale), FontKind::Conew, scales);
    }
    return fonts;
}

}  // namespace torlin::presentation
