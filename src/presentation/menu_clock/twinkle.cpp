/*
 * Places six twinkling lights over the two side pictures and tells which picture each light shows
 * at each step. Each column of the table holds each of 0..5 once, so every light shows every
 * picture once per cycle.
 */
#include "presentation/menu_clock/twinkle.h"

#include <cstddef>

namespace torlin::presentation {

namespace {

constexpr int Cycle[TwinklePictureCount][TwinkleLightCount] = {
    {0, 1, 2, 2, 0, 3}, {1, 2, 3, 1, 5, 0}, {2, 3, 4, 0, 1, 4},
    {3, 4, 5, 5, 4, 1}, {4, 5, 0, 4, 2, 5}, {5, 0, 1, 3, 3, 2},
};

constexpr PixelPoint SpotOffsets[3] = {{16, 15}, {41, 1}, {66, 15}};

}  // namespace

int twinklePicture(int light, int step) { return Cycle[step][light]; }

std::array<PixelRect, TwinkleLightCount> twinkleSpots(const std::array<PixelRect, 2>& sidePictures) {
    std::array<PixelRect, TwinkleLightCount> spots;
    for (std::size_t light = 0; light < spots.size(); ++light) {
        // Lights 0..2 go over the first side picture and 3..5 over the second. Light 4, for
        // example, sits 41 right of and 1 below the second picture's top left corner.
        const PixelRect& side = sidePictures[light / 3];
        const PixelPoint offset = SpotOffsets[light % 3];
        spots[light] = {side.left + offset.x, side.top + offset.y, TwinkleWidth, TwinkleHeight};
    }
    return spots;
}

}  // namespace torlin::presentation
