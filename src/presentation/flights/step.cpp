/*
 * Moves a point one pixel along the straight line between two end points. The axis with the longer
 * run steps by one, and the other coordinate is worked out from the line.
 */
#include "presentation/flights/step.h"

#include "presentation/layout/window_size.h"

#include <cstdlib>

namespace torlin::presentation {

namespace {

int towards(int value, int target) {
    if (value < target) {
        return value + 1;
    }
    return value > target ? value - 1 : value;
}

// The coordinate on the line at `along`, the other coordinate's position.
int followLine(int along, int alongFrom, int alongTo, int acrossFrom, int acrossTo) {
    // For example, on the line from (0, 0) to (4, 2), x = 1 gives 0.5, which rounds to 0, and x =
    // 3 gives 1.5, which rounds to 2.
    return roundHalfEven(static_cast<double>(acrossTo - acrossFrom) * (along - alongFrom) / (alongTo - alongFrom) +
                         acrossFrom);
}

}  // namespace

PixelPoint nextFlightStep(PixelPoint current, PixelPoint from, PixelPoint to) {
    if (current == to) {
        return current;
    }
    // When the two runs are equal, x is the axis that steps.
    if (std::abs(to.x - from.x) >= std::abs(to.y - from.y)) {
        const int x = towards(current.x, to.x);
        return {x, followLine(x, from.x, to.x, from.y, to.y)};
    }
    const int y = towards(current.y, to.y);
    return {followLine(y, from.y, to.y, from.x, to.x), y};
}

}  // namespace torlin::presentation
