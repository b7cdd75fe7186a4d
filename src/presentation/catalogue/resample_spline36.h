#pragma once

#include <QImage>
#include <QSize>

namespace torlin::presentation {

// A 24-bit copy of the picture resized with the separable Spline36 filter (widened when
// shrinking, so that detail is averaged instead of aliased).
QImage resizeSpline36(const QImage& picture, QSize target);

}  // namespace torlin::presentation
