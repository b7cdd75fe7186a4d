#pragma once

#include <QRgb>

#include <span>

namespace torlin::presentation {

// The middle of a round red button at a standard height (30, 45 or 60) is drawn line by
// line: one colour per pixel row from the top, height − 1 rows. Empty for other heights.
std::span<const QRgb> middleRamp(int height);

}  // namespace torlin::presentation
