#pragma once

#include "presentation/layout_art_mode.h"
#include "presentation/layout_rect.h"
#include "presentation/window_size.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace torlin::presentation {

// The x offsets, inside a hand area of `handWidth` pixels, of a hand's `count` cards.
// Cards that fit with a 3-pixel gap are centred; otherwise the fan is squeezed so that
// the last card ends 3 pixels before the right edge.
std::vector<int> handCardPositions(int handWidth, int cardWidth, int count);

// The card under the mouse at x: a card owns the strip up to the next card's x, the
// last card its full width. Returns the index into `positions`.
std::optional<std::size_t> cardAt(const std::vector<int>& positions, int cardWidth, int x);

// The part of a hand card that marking it inverts, relative to the hand area: the card's
// rounded rectangle less the next card's when the fan overlaps them.
struct MarkExtent {
    PixelRect area;
    int cornerSize = 0;  // 0 for a plain rectangle
    std::optional<PixelRect> excluded;
};

MarkExtent toggleMarkExtent(const std::vector<int>& positions, std::size_t index, const CardCell& cell,
                            int handWidth, const WindowSize& window);

}  // namespace torlin::presentation
