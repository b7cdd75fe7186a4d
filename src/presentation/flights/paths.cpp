/*
 * Works out where card flights start and end from the table layout: the deck, each seat's hand
 * area, the seats' places in the table centre, and just outside the window's edges. Seats are
 * numbered 1 to 4 and are turned into indices into the layout's hands and centre places with
 * at(seat − 1).
 */
#include "presentation/flights/paths.h"

namespace torlin::presentation {

namespace {

// Seats count from 1 and the layout's list from 0.
const PixelRect& handOf(const TableLayout& layout, int seat) { return layout.hands.at(seat - 1); }

}  // namespace

PixelPoint handCentreCard(const TableLayout& layout, int seat, int cardWidth) {
    const PixelRect& hand = handOf(layout, seat);
    // For example, a hand at left 100 and 300 wide with a card 71 wide gives 100 + 150 − 35.5 =
    // 214.5, which rounds half to even to 214.
    return {roundHalfEven(hand.left + hand.width / 2.0 - cardWidth / 2.0), hand.top};
}

FlightPath stockDrawFlight(const TableLayout& layout, int seat, int cardWidth) {
    return {{layout.deck.left, layout.deck.top}, handCentreCard(layout, seat, cardWidth)};
}

FlightPath playFlight(const TableLayout& layout, int seat, int fanX, int cardWidth) {
    const PixelRect& hand = handOf(layout, seat);
    const PixelPoint from =
        seat == 4 ? PixelPoint{hand.left + fanX, hand.top} : handCentreCard(layout, seat, cardWidth);
    return {from, trickPlace(layout, seat)};
}

PixelPoint trickPlace(const TableLayout& layout, int seat) {
    const PixelPoint& place = layout.centrePlaces.at(seat - 1);
    // The centre places are offsets from the top-left corner of the table centre.
    return {layout.tableCentre.left + place.x, layout.tableCentre.top + place.y};
}

PixelPoint trickExit(const TableLayout& layout, const WindowSize& window, int winner, int cardWidth,
                     int cardHeight) {
    // Winner 1 leaves to the left, 2 to the top and 3 to the right; 4, and any other value, leaves
    // below the window.
    switch (winner) {
    case 1:
        return {-cardWidth, handOf(layout, 1).top};
    case 2:
        return {handCentreCard(layout, 2, cardWidth).x, -cardHeight};
    case 3:
        return {window.clientWidth + cardWidth, handOf(layout, 3).top};
    default:
        return {handCentreCard(layout, 4, cardWidth).x, window.clientHeight};
    }
}

}  // namespace torlin::presentation
