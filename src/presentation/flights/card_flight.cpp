/*
 * Animates cards across a widget with a double buffer. A clean picture of the client area without
 * the moving cards is kept, and each frame a working copy is repaired from it, the cards are
 * redrawn one step further on, and only the changed area goes to the FlightSurface. Positions move
 * along straight lines through nextFlightStep. FlightPace chooses the wait after each frame and
 * the FlightPacer performs it. RunningScope keeps AnimationRunning true for the length of a call
 * and ends the surface's flight on every way out.
 */
#include "presentation/flights/card_flight.h"

#include "presentation/flights/sprite.h"
#include "presentation/flights/step.h"

#include <QPainter>

namespace torlin::presentation {

namespace {

// Two pixels around the old rectangle are repainted, more than the one pixel a single step can
// move.
constexpr int SpriteMargin = 2;
// Group frames can take two steps per card, so they use a wider margin than single flights.
constexpr int GroupMargin = 10;
constexpr int FastestSpeed = 6;

QPoint toQPoint(PixelPoint point) { return {point.x, point.y}; }

void restore(QImage& working, const QImage& clean, const QRect& area) {
    QPainter painter(&working);
    // Source mode copies the clean pixels, alpha included, instead of blending them over the card
    // that is still in the working picture.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area.topLeft(), clean, area);
}

}  // namespace

// Sets the running flag while it lives. Its destructor clears the flag and hides the overlay even
// if the flight throws.
class CardFlights::RunningScope {
public:
    explicit RunningScope(CardFlights& flights) : flights_(flights) { flights_.running_ = true; }
    ~RunningScope() {
        flights_.running_ = false;
        flights_.surface_.endFlight();
    }
    RunningScope(const RunningScope&) = delete;
    RunningScope& operator=(const RunningScope&) = delete;

private:
    CardFlights& flights_;
};

CardFlights::CardFlights(FlightSurface& surface, FlightPacer& pacer) : surface_(surface), pacer_(pacer) {}

void CardFlights::FlyCard(PixelPoint from, PixelPoint to, const QImage& card, bool eraseAtEnd) {
    RunningScope running(*this);
    // grabClientArea ends any earlier overlay first, so the grab shows the widget itself rather
    // than a stale frame.
    const QImage clean = surface_.grabClientArea();
    QImage working = clean.copy();
    Sprite sprite(from.x, from.y, from.x + card.width(), from.y + card.height(), card);
    sprite.drawOnto(working);
    // The card is shown at its start before the first step. When from equals to, this is the only
    // frame and there is no pause.
    surface_.present(working, sprite.rect());

    PixelPoint at = from;
    while (at != to) {
        at = nextFlightStep(at, from, to);
        moveSprite(sprite, at, clean, working);
        paceFrame();
    }
    if (eraseAtEnd) {
        // Putting back the clean pixels under the final rectangle removes the card from the
        // working picture before that area is shown.
        restore(working, clean, sprite.rect());
        surface_.present(working, sprite.rect().adjusted(-SpriteMargin, -SpriteMargin, 0, 0));
    }
}

// The old place grown by the margin holds the new one, as a step moves at most one pixel.
void CardFlights::moveSprite(Sprite& sprite, PixelPoint to, const QImage& clean, QImage& working) {
    const QRect old = sprite.rect();
    // Restoring has to happen before moving. If the new card were drawn first, restoring the old
    // rectangle would wipe the part of it that overlaps.
    restore(working, clean, old);
    sprite.moveTo(to.x, to.y);
    sprite.drawOnto(working);
    surface_.present(working, old.adjusted(-SpriteMargin, -SpriteMargin, SpriteMargin, SpriteMargin));
}

// card points into the caller's vector, which stays alive for the whole FlyCards call.
struct CardFlights::MovingCard {
    const FlyingCard* card;
    PixelPoint at;

    QRect rect() const { return QRect(toQPoint(at), card->picture.size()); }
    bool arrived() const { return at == card->to; }
};

namespace {

template <typename Card>
QRect boxAround(const std::vector<Card>& moving) {
    std::vector<QRect> rects;
    rects.reserve(moving.size());
    for (const Card& card : moving) {
        rects.push_back(card.rect());
    }
    return groupFrameBox(rects);
}

}  // namespace

void CardFlights::FlyCards(const QImage& clean, const std::vector<FlyingCard>& cards) {
    RunningScope running(*this);
    QImage working = clean.copy();
    std::vector<MovingCard> moving;
    for (const FlyingCard& card : cards) {
        if (card.from != card.to) {
            // Cards that are already at their target are left out, so the flight never draws them;
            // only clean can show them.
            moving.push_back({&card, card.from});
        }
    }
    while (!moving.empty()) {
        flyCardsFrame(clean, working, moving);
        paceFrame();
    }
}

// Moves every card on and shows the frame; arrived cards leave `moving`.
void CardFlights::flyCardsFrame(const QImage& clean, QImage& working, std::vector<MovingCard>& moving) {
    // The box is taken around the old positions. The box presented later is taken around the new
    // positions, grown by 10, and still contains every old card, because a card moves at most two
    // pixels per frame.
    restore(working, clean, boxAround(moving));
    QPainter painter(&working);
    for (MovingCard& card : moving) {
        for (int step = 0; step < stepsPerGroupFrame(); ++step) {
            card.at = nextFlightStep(card.at, card.card->from, card.card->to);
        }
        painter.drawImage(toQPoint(card.at), card.card->picture);
    }
    painter.end();
    surface_.present(working, boxAround(moving));
    // Arrived cards leave after the frame that drew them at their target. That last drawing stays
    // in the working picture.
    std::erase_if(moving, [](const MovingCard& card) { return card.arrived(); });
}

void CardFlights::paceFrame() {
    const int milliseconds = pace_.pauseAfterFrame(speed_);
    // The pacer is called only for a positive pause, so speeds above 4 never wait.
    if (milliseconds > 0) {
        pacer_.pause(milliseconds);
    }
}

// Only group flights use this. Single flights always move one step per frame.
int CardFlights::stepsPerGroupFrame() const { return speed_ >= FastestSpeed ? 2 : 1; }

QRect groupFrameBox(const std::vector<QRect>& cards) {
    QRect box;
    for (const QRect& card : cards) {
        // QRect::united returns the other rectangle when one is null, so the empty starting box
        // adds nothing. For example, (0,0,71,96) and (100,0,71,96) give a 171 × 96 box, which
        // becomes 191 × 116 at (-10,-10).
        box = box.united(card);
    }
    return box.adjusted(-GroupMargin, -GroupMargin, GroupMargin, GroupMargin);
}

}  // namespace torlin::presentation
