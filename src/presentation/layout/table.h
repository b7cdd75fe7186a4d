#pragma once

#include "presentation/layout/rect.h"
#include "presentation/layout/window_size.h"

#include <array>

namespace torlin::presentation {

// Where every element of the card table goes. Per-seat arrays are indexed by seat − 1
// (seat 1 left, 2 top, 3 right, 4 bottom: the local player).
struct TableLayout {
    std::array<PixelRect, 4> hands;
    std::array<PixelRect, 4> scoreBoxes;
    std::array<PixelRect, 4> speechStrips;
    std::array<PixelRect, 4> moveTimers;
    // Where each seat's played card lies, relative to the table centre's top-left.
    std::array<PixelPoint, 4> centrePlaces;
    PixelRect deck;
    PixelRect tableCentre;
    PixelRect dealCounter;
    PixelRect chatArea;
    PixelRect chatInput;
    int chatInputFontHeight = 0;
    PixelRect chatSendButton;
};

// `networkGame` moves the deck left to make room for the chat area.
TableLayout LayoutTable(const WindowSize& window, int cardHeight, int narrowShift, bool networkGame);

}  // namespace torlin::presentation
