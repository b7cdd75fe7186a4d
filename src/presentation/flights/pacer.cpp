#include "presentation/flights/pacer.h"

#include <QEventLoop>
#include <QTimer>

namespace torlin::presentation {

void EventLoopPacer::pause(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

int FlightPace::pauseAfterFrame(int speed) {
    switch (speed) {
    case 1:
        return 2;
    case 2:
        return 1;
    case 3:
        return countedFrameDue(2) ? 1 : 0;
    case 4:
        return countedFrameDue(3) ? 1 : 0;
    default:
        return 0;
    }
}

bool FlightPace::countedFrameDue(int every) {
    // Six is a multiple of both periods, so wrapping there never shifts either rhythm.
    frameCounter_ = (frameCounter_ + 1) % 6;
    return frameCounter_ % every == 0;
}

}  // namespace torlin::presentation
