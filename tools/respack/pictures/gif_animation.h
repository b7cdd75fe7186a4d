#pragma once

#include <QColor>
#include <QImage>
#include <string>
#include <vector>

namespace torlin::respack::pictures {

// An endlessly looping animated GIF of equally sized frames, each shown for the given
// hundredths of a second. Pixels less than half opaque become transparent; the edges of
// the rest are blended onto the matte colour, as GIF has no partial transparency. All
// frames share one palette, so colours do not flicker between frames.
std::string animatedGif(const std::vector<QImage>& frames, int delayCentiseconds, const QColor& matte);

}  // namespace torlin::respack::pictures
