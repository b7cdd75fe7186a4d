#pragma once

#include "presentation/layout/rect.h"

#include <array>

namespace torlin::presentation {

// A local time of day, to the millisecond.
struct DayTime {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// The clock and the information panel share one face of this size.
inline constexpr int ClockFaceWidth = 115;
inline constexpr int ClockFaceHeight = 64;

// Where the clock draws its four digits and its colon on the face.
inline constexpr std::array<int, 4> ClockDigitLefts{14, 34, 61, 81};
inline constexpr int ClockDigitTop = 15;
inline constexpr PixelPoint ClockColonAt{55, 24};

// What the clock shows: hours and minutes as four digits, the leading zero of the hours
// left out, and the colon during the second half of each second.
struct ClockFace {
    std::array<int, 4> digits{};
    bool hoursTensShown = false;
    bool colonShown = false;

    friend bool operator==(const ClockFace&, const ClockFace&) = default;
};

ClockFace clockFaceAt(const DayTime& time);

// Milliseconds from `time` until the clock's face may next look different: the colon comes
// at millisecond 501 and goes, with any change of the digits, at the turn of the second.
int msUntilClockFaceChanges(const DayTime& time);

}  // namespace torlin::presentation
