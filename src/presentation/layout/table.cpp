/*
 * Turns the table's design coordinates into window pixels for every seat and shared element.
 * Per-seat design data sits in constant tables scaled through the window's helpers; hands take
 * their height from the real card height, move timers are placed from the already scaled speech
 * strips, and the chat controls are laid out from the chat area after it is set.
 */
#include "presentation/layout/table.h"

#include "presentation/layout/card_sizes.h"

#include <cstddef>

namespace torlin::presentation {

namespace {

// A box by its two corners in design pixels, passed as they stand to designRect.
struct DesignBox {
    int x1, y1, x2, y2;
};

constexpr int HandDesignWidth = 190;
constexpr int HandDesignHeight = SmallCellHeight;
constexpr std::array<PixelPoint, 4> HandOrigins = {{{10, 178}, {285, 8}, {560, 178}, {285, 395}}};
constexpr std::array<DesignBox, 4> ScoreBoxes = {
    {{28, 300, 183, 395}, {123, 8, 278, 103}, {578, 300, 733, 395}, {123, 400, 278, 495}}};
constexpr std::array<DesignBox, 4> SpeechStrips = {
    {{25, 278, 185, 298}, {300, 108, 460, 128}, {575, 278, 735, 298}, {300, 372, 460, 392}}};
constexpr std::array<PixelPoint, 4> CentrePlaces = {{{0, 50}, {77, 0}, {154, 50}, {77, 100}}};
// Index 2 holds seat 3, the right seat, whose timer goes left of its strip.
constexpr std::size_t RightSeat = 2;

PixelRect scaled(const WindowSize& window, const DesignBox& box) {
    return window.designRect(box.x1, box.y1, box.x2, box.y2);
}

// A hand is as tall as one card, whatever the art size.
PixelRect handArea(const WindowSize& window, PixelPoint origin, int cardHeight) {
    // Position and width follow the design, but the height is the card height passed in, so large
    // art gives taller hands than the design 96.
    return {window.PX(origin.x, HandDesignWidth), window.PY(origin.y, HandDesignHeight),
            window.S(HandDesignWidth), cardHeight};
}

// A square beside the speech strip, on the side away from the screen edge.
PixelRect moveTimerBeside(const WindowSize& window, const PixelRect& strip, bool onTheLeft) {
    const int side = strip.height;
    // The timer is a square as tall as the strip; on the left its x leaves a scaled 20 for the
    // square plus a scaled 10 gap, on the right it starts a scaled 10 past the strip.
    const int left = onTheLeft ? strip.left - window.S(10) - window.S(20) : strip.right() + window.S(10);
    return {left, strip.top, side, side};
}

void placeChat(const WindowSize& window, TableLayout& table) {
    table.chatArea = window.designRect(615, 30, 745, 120);
    const PixelRect& chat = table.chatArea;
    const int button = window.S(35);
    const int lineHeight = window.S(20);
    // The send button is a scaled 35-pixel square under the chat area's right edge, a scaled pixel
    // below it.
    table.chatSendButton = {chat.right() - button, chat.bottom() + window.S(1), button, button};
    // The input line is centred vertically on the button: at scale 1, (35 − 20) / 2 = 7.5 is
    // rounded and added; its width leaves a scaled 36, the button plus one pixel.
    table.chatInput = {chat.left, chat.bottom() + window.S(1) + roundHalfEven((button - lineHeight) / 2.0),
                       chat.width - window.S(36), lineHeight};
    table.chatInputFontHeight = window.S(14);
}

}  // namespace

TableLayout LayoutTable(const WindowSize& window, int cardHeight, int narrowShift, bool networkGame) {
    TableLayout table;
    for (std::size_t seat = 0; seat < 4; ++seat) {
        table.hands[seat] = handArea(window, HandOrigins[seat], cardHeight);
        table.scoreBoxes[seat] = scaled(window, ScoreBoxes[seat]);
        table.speechStrips[seat] = scaled(window, SpeechStrips[seat]);
        table.moveTimers[seat] = moveTimerBeside(window, table.speechStrips[seat], seat == RightSeat);
        // narrowShift moves every seat's place right before scaling, so the shift grows with the
        // window.
        table.centrePlaces[seat] = {window.S(CentrePlaces[seat].x + narrowShift), window.S(CentrePlaces[seat].y)};
    }
    // A network game moves the deck 95 design pixels left, from 598–698 to 503–603.
    const int deckShift = networkGame ? 95 : 0;
    table.deck = window.designRect(598 - deckShift, 3, 698 - deckShift, 173);
    table.tableCentre = window.designRect(264, 150, 496, 350);
    table.dealCounter = window.designRect(10, 5, 120, 165);
    placeChat(window, table);
    return table;
}

}  // namespace torlin::presentation
