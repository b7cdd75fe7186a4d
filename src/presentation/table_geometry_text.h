#pragma once

#include "presentation/layout_art_mode.h"
#include "presentation/layout_fonts.h"
#include "presentation/layout_rect.h"
#include "presentation/window_size.h"

#include <functional>

namespace torlin::presentation {

// The width in pixels of the text to be written, at a given font height.
using TextWidthAtHeight = std::function<int(int fontHeight)>;

// The largest of three speech font heights at which the text fits its strip; a text that
// fits at none gets the smallest and overflows the strip evenly on both sides.
int speechFontHeight(const WindowSize& window, const FontScales& fontScales, const TextWidthAtHeight& textWidth);

// The width over which speech text is centred.
int speechTextWidth(const WindowSize& window);

// Text places in the deal counter, relative to the element.
struct DealCounterGeometry {
    int fontHeight = 0;
    int roundTop = 0;  // the deal number's line, centred over the element's width
    int trumpTop = 0;  // the trump's line
    PixelRect trumpSymbol;
};

DealCounterGeometry dealCounterGeometry(const WindowSize& window, const CardCell& cell, int counterWidth,
                                        const FontScales& fontScales);

// The "Please, wait..." notice: a 350 × 80 bar in the middle of the client area whatever the
// window size, its text centred over the bar's width.
struct WaitNoticeGeometry {
    PixelRect area;
    int textTop = 0;
    int fontHeight = 0;
};

WaitNoticeGeometry waitNoticeGeometry(const WindowSize& window, const FontScales& fontScales);

inline constexpr int ChatLineCount = 4;

// The top-left of chat line 1..4 inside the chat area; the four lines sit centred in it.
PixelPoint chatLinePosition(const WindowSize& window, int line);
int chatFontHeight(const WindowSize& window);

}  // namespace torlin::presentation
