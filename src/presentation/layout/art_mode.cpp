#include "presentation/layout/art_mode.h"

namespace torlin::presentation {

CardCell cardCellFor(double scale, bool wideFaces) {
    if (scale >= 2.0) {
        return {ArtMode::LargeUnscaled, wideFaces ? 146 : 126, 198};
    }
    if (scale >= 1.3) {
        const int designWidth = wideFaces ? 71 : 61;
        return {ArtMode::LargeScaled, roundHalfEven(designWidth * scale), roundHalfEven(96 * scale)};
    }
    return {ArtMode::Small, 71, 96};
}

int narrowShiftFor(WindowSizeMode mode, bool wideFaces) {
    return wideFaces || mode == WindowSizeMode::Small ? 0 : 5;
}

}  // namespace torlin::presentation
