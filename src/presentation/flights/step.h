#pragma once

// Straight-line stepping of a flying card, one pixel at a time.
//
// Usage: start at `from` and call nextFlightStep(current, from, to) until it returns `to`.

#include "presentation/layout/rect.h"

namespace torlin::presentation {

// One step from `current` along the line from `from` to `to`: the coordinate with the longer
// run moves by one pixel, the other follows the line (rounded, halves to even). So a step
// never moves more than one pixel in either direction, which keeps each frame's dirty area
// small. Returns `current` once it has reached `to`.
PixelPoint nextFlightStep(PixelPoint current, PixelPoint from, PixelPoint to);

}  // namespace torlin::presentation
