#pragma once

// Positions inside the table's elements: the cards of a hand, the deck, a score box and the
// places where text is written.

#include "presentation/layout/art_mode.h"
#include "presentation/layout/fonts.h"
#include "presentation/layout/rect.h"
#include "presentation/layout/window_size.h"

#include <array>
#include <cstddef>
#include <functional>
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

// How many turned backs stand for a stock of `remaining` cards (the trump card included):
// one back for every five cards, none for the trump card alone, at most six.
int stockBackCount(int remaining);

// Positions inside the deck element, for a stock of `remaining` cards.
struct DeckGeometry {
    std::vector<PixelPoint> stockBacks;  // turned backs over the trump card, in drawing order
    PixelPoint trumpCard;
    PixelRect smallIcon;                 // the stock icon with the counter beside it
    int counterLeft = 0;                 // the counter is centred between left and right
    int counterRight = 0;
    PixelRect largeIcon;                 // shown once the stock is empty
    PixelRect trumpSymbol;               // drawn on the large icon
};

DeckGeometry deckGeometry(const WindowSize& window, int narrowShift, int remaining);

// The counter's top for a font of the given text height.
int deckCounterTop(const WindowSize& window, int textHeight);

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
// The "Creating a GIF..." notice: the same bar at half the size while a deal recording is saved.
WaitNoticeGeometry gifNoticeGeometry(const WindowSize& window, const FontScales& fontScales);

inline constexpr int ChatLineCount = 4;

// The top-left of chat line 1..4 inside the chat area; the four lines sit centred in it.
PixelPoint chatLinePosition(const WindowSize& window, int line);
int chatFontHeight(const WindowSize& window);

}  // namespace torlin::presentation
