#pragma once

// Card flights across the table.
//
// Usage (the window, once): WidgetFlightSurface surface(tableWidget); EventLoopPacer pacer;
// CardFlights flights(surface, pacer); flights.setSpeed(settingsSpeed);
// One card: flights.FlyCard(from, to, spritePicture(catalogue, card), false), then draw the
// card into its place. A trick: paint the table places over with the background into a copy
// of the client area (the clean picture), then flights.FlyCards(clean, cards). The start and
// end points come from paths.h. Each call returns when every card has arrived;
// AnimationRunning() is true meanwhile.

#include "presentation/flights/pacer.h"
#include "presentation/flights/surface.h"
#include "presentation/layout/rect.h"

#include <QImage>
#include <QRect>
#include <vector>

namespace torlin::presentation {

class Sprite;

// One card of a group flight; `picture` is card-cell sized, from spritePicture.
struct FlyingCard {
    QImage picture;
    PixelPoint from;
    PixelPoint to;
};

class CardFlights {
public:
    CardFlights(FlightSurface& surface, FlightPacer& pacer);

    // The game speed 1..6: slower speeds pause after frames, the fastest doubles the steps
    // of group flights.
    void setSpeed(int speed) { speed_ = speed; }
    bool AnimationRunning() const { return running_; }

    // One card from `from` to `to` (top-left corners) over the client area as it shows now.
    // With `eraseAtEnd` the card vanishes at the target; otherwise it stays drawn there.
    void FlyCard(PixelPoint from, PixelPoint to, const QImage& card, bool eraseAtEnd);
    // Cards flying together over `clean`, the client area without them.
    void FlyCards(const QImage& clean, const std::vector<FlyingCard>& cards);

private:
    class RunningScope;

    void moveSprite(Sprite& sprite, PixelPoint to, const QImage& clean, QImage& working);
    struct MovingCard;
    void flyCardsFrame(const QImage& clean, QImage& working, std::vector<MovingCard>& moving);
    void paceFrame();
    int stepsPerGroupFrame() const;

    FlightSurface& surface_;
    FlightPacer& pacer_;
    FlightPace pace_;
    int speed_ = 4;
    bool running_ = false;
};

// The area a group frame repaints: the box around the cards' rectangles with a margin of
// 10 pixels.
QRect groupFrameBox(const std::vector<QRect>& cards);

}  // namespace torlin::presentation
