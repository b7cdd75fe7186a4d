#pragma once

namespace torlin::presentation {

// A point in window pixels.
struct PixelPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// A rectangle in window pixels. Right and bottom lie one past the last pixel, so that
// an element placed at another's right edge touches it without overlapping.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace torlin::presentation
