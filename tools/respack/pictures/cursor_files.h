#pragma once

#include <QImage>
#include <QPoint>
#include <string>
#include <vector>

namespace torlin::respack::pictures {

// A complete .cur file of one 32-bit image with alpha, whose hot spot is the pixel the
// pointer acts at.
std::string cursorFile(const QImage& image, QPoint hotSpot);

// A RIFF "ACON" animated cursor: the frames as .cur files, each shown for the given
// number of sixtieths of a second, looping.
std::string animatedCursorFile(const std::vector<QImage>& frames, QPoint hotSpot, int jiffiesPerFrame);

}  // namespace torlin::respack::pictures
