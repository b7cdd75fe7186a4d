/*
 * Picks each window size mode's client size and scale factors, and converts design-canvas
 * coordinates into window pixels. The fixed modes scale both axes alike, while full screen
 * stretches each axis to the screen and sizes elements by the smaller factor.
 */
#include "presentation/layout/window_size.h"

#include <algorithm>
#include <cmath>

namespace torlin::presentation {

int roundHalfEven(double value) {
    constexpr double halfTolerance = 1e-9;
    const double below = std::floor(value);
    const double fraction = value - below;
    const bool isHalf = std::abs(fraction - 0.5) < halfTolerance;
    const bool belowIsEven = std::fmod(below, 2.0) == 0.0;
    // Halves go to the even neighbour: 2.5 has floor 2, which is even, so it rounds to 2; 3.5 has
    // floor 3, which is odd, so it rounds to 4.
    const bool roundUp = isHalf ? !belowIsEven : fraction > 0.5;
    return static_cast<int>(roundUp ? below + 1.0 : below);
}

PixelRect WindowSize::designRect(int x1, int y1, int x2, int y2) const {
    const int w = x2 - x1;
    const int h = y2 - y1;
    return {PX(x1, w), PY(y1, h), S(w), S(h)};
}

PixelRect WindowSize::fixedSizeRect(int x, int y, int width, int height) const {
    // Shifts the edge by half the growth the element would have had, so its centre lands where a
    // scaled element's would: at scaleX 1.3 and width 20 the shift is 3.
    return {kx(x) + roundHalfEven((scaleX - 1.0) * width / 2),
            ky(y) + roundHalfEven((scaleY - 1.0) * height / 2), width, height};
}

namespace {

WindowSize uniformSize(WindowSizeMode mode, int width, int height, double scale) {
    return {mode, width, height, scale, scale, scale};
}

}  // namespace

WindowSize windowSizeFor(WindowSizeMode mode, int fullScreenWidth, int fullScreenHeight) {
    switch (mode) {
    case WindowSizeMode::FullScreen: {
        const double scaleX = static_cast<double>(fullScreenWidth) / DesignWidth;
        const double scaleY = static_cast<double>(fullScreenHeight) / DesignHeight;
        // Sizes use the smaller factor, so elements keep their proportions whichever axis is
        // stretched more.
        return {mode, fullScreenWidth, fullScreenHeight, scaleX, scaleY, std::min(scaleX, scaleY)};
    }
    case WindowSizeMode::Average1:
        return uniformSize(mode, 990, 650, 1.3);
    case WindowSizeMode::Average2:
        return uniformSize(mode, 1290, 850, 1.7);
    case WindowSizeMode::Large:
        return uniformSize(mode, 1520, 1000, 2.0);
    case WindowSizeMode::Small:
        break;
    }
    // Small, and any stored number outside the enum, falls through to the design canvas at scale
    // 1.
    return uniformSize(WindowSizeMode::Small, DesignWidth, DesignHeight, 1.0);
}

}  // namespace torlin::presentation
