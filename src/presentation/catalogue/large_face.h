#pragma once

#include <QImage>
#include <QSize>

namespace torlin::presentation {

// A large card picture made ready for a cell of another size: resized with a Spline36 filter
// and its corners cut round (corner ellipses of round(8 × scale) pixels, transparent outside).
// A picture of exactly the cell size is returned as it is.
QImage largeFaceForCell(const QImage& picture, QSize cell, double scale);

}  // namespace torlin::presentation
