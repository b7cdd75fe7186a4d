#pragma once

// Where the game's card flights start and end, in window pixels (top-left corners).
//
// Usage: stockDrawFlight(layout, seat, cardWidth) when a seat draws from the stock;
// playFlight(layout, seat, fanX, cardWidth) when a seat plays (fanX: the card's x in the
// own hand's fan, used for seat 4 only); trickPlace(layout, seat) and trickExit(...) for
// collecting a trick. Seats are 1..4.

#include "presentation/layout/rect.h"
#include "presentation/layout/table.h"
#include "presentation/layout/window_size.h"

namespace torlin::presentation {

struct FlightPath {
    PixelPoint from;
    PixelPoint to;

    friend bool operator==(const FlightPath&, const FlightPath&) = default;
};

// Where a card of the seat's hand is shown when the hand's own fan is not used: centred
// over the hand area, at its top.
PixelPoint handCentreCard(const TableLayout& layout, int seat, int cardWidth);

// A back flies from the deck to the drawing seat's hand.
FlightPath stockDrawFlight(const TableLayout& layout, int seat, int cardWidth);
// A played card flies from the hand to the seat's place in the table centre.
FlightPath playFlight(const TableLayout& layout, int seat, int fanX, int cardWidth);
// A seat's card on the table.
PixelPoint trickPlace(const TableLayout& layout, int seat);
// Just off the window on the winner's side, where a collected trick goes.
PixelPoint trickExit(const TableLayout& layout, const WindowSize& window, int winner, int cardWidth,
                     int cardHeight);

}  // namespace torlin::presentation
