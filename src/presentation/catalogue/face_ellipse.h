#pragma once

#include <QImage>
#include <QRect>

namespace torlin::presentation {

// Card faces inside the libraries are stored with an inverted ellipse, so that the art is
// of little use outside the game; inverting the same ellipse again restores it.

// The ellipse's bounding box for a face: small faces, large wide faces, large narrow faces.
QRect faceEllipseBox(bool large, bool wideFaces);

// Inverts the colour of every pixel whose centre lies inside the ellipse inscribed in the
// box; doing it twice gives the picture back exactly.
void invertEllipse(QImage& picture, QRect box);

}  // namespace torlin::presentation
