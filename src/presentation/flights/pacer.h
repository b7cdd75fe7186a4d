#pragma once

// The pauses between the frames of a card flight.
//
// Usage: the window hands an EventLoopPacer to CardFlights; tests hand a recording pacer.
// FlightPace decides how long to pause after each frame from the game speed (1..6).

namespace torlin::presentation {

// Waits between frames.
class FlightPacer {
public:
    virtual ~FlightPacer() = default;
    virtual void pause(int milliseconds) = 0;
};

// Waits in a local event loop that lets the window paint but lets no user input or socket
// event start another step meanwhile.
class EventLoopPacer : public FlightPacer {
public:
    void pause(int milliseconds) override;
};

// The pause after each frame at a game speed. Speeds 3 and 4 pause only after every second
// or third frame; their frame counter is shared and carries over from one flight to the
// next, so short flights do not all pause at the same frame.
class FlightPace {
public:
    // Milliseconds to pause after the frame just drawn; 0 for none.
    int pauseAfterFrame(int speed);

private:
    bool countedFrameDue(int every);

    int frameCounter_ = 0;
};

}  // namespace torlin::presentation
