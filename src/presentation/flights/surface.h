#pragma once

// Where card flights are shown.
//
// Usage: the window makes one WidgetFlightSurface over its table widget and hands it to
// CardFlights; tests hand a surface that records the frames.

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace torlin::presentation {

class FlightSurface {
public:
    virtual ~FlightSurface() = default;
    // The client area as it shows now.
    virtual QImage grabClientArea() = 0;
    // Puts the `dirty` piece of the composed `picture` (client-area sized) on screen.
    virtual void present(const QImage& picture, const QRect& dirty) = 0;
    // The flight is over; the window's own drawing shows again.
    virtual void endFlight() = 0;
};

// Shows the frames in a borderless child laid over the whole target widget, repainting
// only each frame's dirty piece. The widget stays untouched, so once the flight ends (and
// the caller has drawn the cards into their places) hiding the overlay reveals it.
class WidgetFlightSurface : public FlightSurface {
public:
    explicit WidgetFlightSurface(QWidget* target);
    ~WidgetFlightSurface() override;
    WidgetFlightSurface(const WidgetFlightSurface&) = delete;
    WidgetFlightSurface& operator=(const WidgetFlightSurface&) = delete;

    QImage grabClientArea() override;
    void present(const QImage& picture, const QRect& dirty) override;
    void endFlight() override;

private:
    class Overlay;

    QPointer<QWidget> target_;
    QPointer<Overlay> overlay_;
};

}  // namespace torlin::presentation
