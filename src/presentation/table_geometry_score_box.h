#pragma once

#include "presentation/layout_fonts.h"
#include "presentation/layout_rect.h"
#include "presentation/window_size.h"

#include <array>

namespace torlin::presentation {

// The fields of a score box, in the order of its cut-outs.
enum class ScoreBoxField { UpperNumber, Pointer, Star, LowerNumber };

// Positions inside a seat's score box. Each cut-out is the piece of the board picture,
// scaled to the box, that erases one field before it is written again.
struct ScoreBoxGeometry {
    std::array<PixelRect, 4> cutOuts;  // indexed by ScoreBoxField
    PixelRect pointer;                 // points up for the side seats, right for the others
    bool pointerUp = false;
    PixelRect star;
    PixelPoint extraStar;
    int upperNumberLeft = 0;           // numbers are centred between left and right
    int upperNumberRight = 0;
    int upperNumberTop = 0;
    int upperNumberFontHeight = 0;
    int lowerNumberLeft = 0;
    int lowerNumberRight = 0;
    int lowerNumberTop = 0;
    int lowerNumberFontHeight = 0;

    const PixelRect& cutOut(ScoreBoxField field) const { return cutOuts[static_cast<std::size_t>(field)]; }
};

// `seat` is 1..4.
ScoreBoxGeometry scoreBoxGeometry(const WindowSize& window, int seat, const FontScales& fontScales);

}  // namespace torlin::presentation
