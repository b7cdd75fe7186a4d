/*
 * Works out where the deck element's pieces go for a stock of a given size: the pile of turned
 * backs, the trump card, the small stock icon with its counter, and the large icon with the trump
 * symbol for an empty stock. Each coordinate passes through window.S except the small window's
 * fixed trump symbol.
 */
#include "presentation/table_geometry_deck.h"

#include <algorithm>

namespace torlin::presentation {

namespace {

constexpr int MaxStockBacks = 6;
constexpr int SmallSymbolSize = 20;
constexpr int LargeSymbolSize = 40;

PixelRect trumpSymbolOn(const WindowSize& window, const PixelRect& largeIcon) {
    if (window.isSmall()) {
        return {40, 74, SmallSymbolSize, SmallSymbolSize};
    }
    const int half = LargeSymbolSize / 2;
    return {largeIcon.left + roundHalfEven(largeIcon.width / 2.0) - half,
            largeIcon.top + roundHalfEven(largeIcon.height / 2.0) - half, LargeSymbolSize, LargeSymbolSize};
}

}  // namespace

int stockBackCount(int remaining) {
    if (remaining < 2) {
        return 0;
    }
    // (remaining + 4) / 5 rounds up, so 2 cards give 1 back, 12 give 3, and 36 give 8, which is
    // capped to 6.
    return std::min(MaxStockBacks, (remaining + 4) / 5);
}

DeckGeometry deckGeometry(const WindowSize& window, int narrowShift, int remaining) {
    DeckGeometry deck;
    // The stock grows upwards from the lowest back, 3 design pixels a back.
    for (int k = 0; k < stockBackCount(remaining); ++k) {
        deck.stockBacks.push_back({0, window.S(45 - 3 * k)});
    }
    deck.trumpCard = {window.S(12) + window.S(narrowShift), window.S(70)};
    deck.smallIcon = {window.S(20), window.S(1), window.S(58), window.S(25)};
    deck.counterLeft = window.S(20);
    deck.counterRight = window.S(79);
    deck.largeIcon = {window.S(20), window.S(54), window.S(60), window.S(60)};
    deck.trumpSymbol = trumpSymbolOn(window, deck.largeIcon);
    return deck;
}

int deckCounterTop(const WindowSize& window, int textHeight) {
    if (window.isSmall()) {
        return window.S(4);
    }
    // Centres the counter text in the small icon's band, which starts at S(1) and is S(25) tall:
    // with S(25) = 25 and a 15-pixel font the top is S(1) + 5.
    return window.S(1) + roundHalfEven((window.S(25) - textHeight) / 2.0);
}

}  // namespace torlin::presentation
