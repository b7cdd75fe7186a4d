/*
 * Chooses the card cell and art for a window scale, and the x shift narrow faces need outside the
 * small window.
 */
#include "presentation/layout/art_mode.h"

#include "presentation/layout/card_sizes.h"

namespace torlin::presentation {

CardCell cardCellFor(double scale, bool wideFaces) {
    if (scale >= 2.0) {
        return {ArtMode::LargeUnscaled, wideFaces ? WideFaceWidth : NarrowFaceWidth, LargeFaceHeight};
    }
    // Between 1.3 and 2.0 the design cell is scaled: at 1.5 a narrow deck's cell is 61 × 1.5 =
    // 91.5 before rounding, by 96 × 1.5 = 144.
    if (scale >= 1.3) {
        const int designWidth = wideFaces ? SmallCellWidth : NarrowCellWidth;
        return {ArtMode::LargeScaled, roundHalfEven(designWidth * scale), roundHalfEven(SmallCellHeight * scale)};
    }
    return {ArtMode::Small, SmallCellWidth, SmallCellHeight};
}

int narrowShiftFor(WindowSizeMode mode, bool wideFaces) {
    return wideFaces || mode == WindowSizeMode::Small ? 0 : 5;
}

}  // namespace torlin::presentation
