#pragma once

#include "presentation/layout/rect.h"

#include <array>

namespace torlin::presentation {

// Six lights twinkle over the menu's two side pictures, three over each, every one
// running through the same six pictures in its own order.
inline constexpr int TwinkleLightCount = 6;
inline constexpr int TwinklePictureCount = 6;
inline constexpr int TwinkleWidth = 20;
inline constexpr int TwinkleHeight = 30;

// The picture (0..5) light `light` (0..5) shows at step `step` (0..5) of the cycle.
int twinklePicture(int light, int step);

// Where the lights go: three over the left side picture, then three over the right one.
std::array<PixelRect, TwinkleLightCount> twinkleSpots(const std::array<PixelRect, 2>& sidePictures);

}  // namespace torlin::presentation
