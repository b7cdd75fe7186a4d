/*
 * Maps a time of day to the clock's digits and colon, and to the wait until they may change.
 */
#include "presentation/menu_clock/clock_face.h"

namespace torlin::presentation {

namespace {

constexpr int ColonFromMs = 501;

}  // namespace

ClockFace clockFaceAt(const DayTime& time) {
    ClockFace face;
    face.digits = {time.hour / 10, time.hour % 10, time.minute / 10, time.minute % 10};
    face.hoursTensShown = face.digits[0] != 0;
    face.colonShown = time.millisecond >= ColonFromMs;
    return face;
}

int msUntilClockFaceChanges(const DayTime& time) {
    // At millisecond 200 the colon is 301 ms away; at millisecond 700 the second turns in 300 ms.
    return time.millisecond < ColonFromMs ? ColonFromMs - time.millisecond : 1000 - time.millisecond;
}

}  // namespace torlin::presentation
