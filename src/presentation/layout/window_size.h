#pragma once

#include "presentation/layout/rect.h"

namespace torlin::presentation {

// The stored numbers 1..5 of the window size setting.
enum class WindowSizeMode { Small = 1, FullScreen = 2, Average1 = 3, Average2 = 4, Large = 5 };

// Rounds to the nearest integer, halves to even. Products of decimal scale factors that
// should be exact halves (1.7 × 15) land a hair off 0.5 in binary; they count as halves.
int roundHalfEven(double value);

// The window's client size and its scale factors against the 760 × 500 design canvas,
// with the conversions from design coordinates to window pixels. Element centres move
// with the per-axis factors while sizes grow with the uniform `scale`, so a full-screen
// window spreads the layout without distorting it.
struct WindowSize {
    WindowSizeMode mode = WindowSizeMode::Small;
    int clientWidth = 760;
    int clientHeight = 500;
    double scaleX = 1.0;
    double scaleY = 1.0;
    double scale = 1.0;

    bool isSmall() const { return mode == WindowSizeMode::Small; }

    // A size.
    int S(double v) const { return roundHalfEven(v * scale); }
    // Left edge of an element at design x with design width w.
    int PX(int x, int w) const { return kx(x) + roundHalfEven((scaleX - scale) * w / 2); }
    // Top edge of an element at design y with design height h.
    int PY(int y, int h) const { return ky(y) + roundHalfEven((scaleY - scale) * h / 2); }
    // Plain positions.
    int kx(int n) const { return roundHalfEven(n * scaleX); }
    int ky(int n) const { return roundHalfEven(n * scaleY); }
    // An element of design rectangle (x1, y1)-(x2, y2), scaled like any other.
    PixelRect designRect(int x1, int y1, int x2, int y2) const;
    // An element that keeps its pixel size: only its centre moves.
    PixelRect fixedSizeRect(int x, int y, int width, int height) const;
};

// The design canvas's size in pixels.
inline constexpr int DesignWidth = 760;
inline constexpr int DesignHeight = 500;

// The size and factors of a mode; `fullScreenWidth` × `fullScreenHeight` is the client
// area the window gets when it fills the screen, used by the full-screen mode only.
WindowSize windowSizeFor(WindowSizeMode mode, int fullScreenWidth, int fullScreenHeight);

}  // namespace torlin::presentation
