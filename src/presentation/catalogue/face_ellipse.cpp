/*
 * Handles the inverted ellipse on card faces. faceEllipseBox picks the box for the art size and
 * face width. invertEllipse flips the colour bits of each pixel inside the ellipse inscribed in
 * that box.
 */
#include "presentation/catalogue/face_ellipse.h"

#include <algorithm>

namespace torlin::presentation {

QRect faceEllipseBox(bool large, bool wideFaces) {
    // Corners given as left, top, right, bottom with the far edges excluded.
    if (!large) return QRect(QPoint(10, 10), QPoint(58, 83));
    return QRect(QPoint(10, 10), QPoint(wideFaces ? 135 : 115, 187));
}

void invertEllipse(QImage& picture, QRect box) {
    // Other formats are converted first, so that each scan line can be read as 32-bit QRgb values;
    // alpha is kept when the picture has it.
    if (picture.format() != QImage::Format_ARGB32 && picture.format() != QImage::Format_RGB32) {
        picture = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    }
    // A QRect built from two points includes both corners, so the small box is 49 × 74 with centre
    // (34.5, 47); the pixel at x = 10 lies at dx = (10.5 − 34.5) / 24.5 ≈ −0.98, just inside.
    const double radiusX = box.width() / 2.0;
    const double radiusY = box.height() / 2.0;
    const double centreX = box.left() + radiusX;
    const double centreY = box.top() + radiusY;
    // The bounds are clipped to the picture, so a box reaching past its edges only visits existing
    // pixels.
    const int bottom = std::min(box.bottom(), picture.height() - 1);
    const int right = std::min(box.right(), picture.width() - 1);
    for (int y = std::max(box.top(), 0); y <= bottom; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const double dy = (y + 0.5 - centreY) / radiusY;
        for (int x = std::max(box.left(), 0); x <= right; ++x) {
            const double dx = (x + 0.5 - centreX) / radiusX;
            // Colour only: the alpha channel stays, so transparent corners stay transparent.
            if (dx * dx + dy * dy <= 1.0) row[x] ^= 0x00FFFFFFu;
        }
    }
}

}  // namespace torlin::presentation
