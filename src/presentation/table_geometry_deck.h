#pragma once

#include "presentation/layout_rect.h"
#include "presentation/window_size.h"

#include <vector>

namespace torlin::presentation {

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

}  // namespace torlin::presentation
