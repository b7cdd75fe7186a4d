/*
 * Fits a large face into a card cell of another size: Spline36 resize, then a rounded-rectangle
 * mask applied with DestinationIn, so the corners become transparent.
 */
#include "presentation/catalogue/large_face.h"

#include "presentation/catalogue/resample_spline36.h"

#include <QPainter>
#include <cmath>

namespace torlin::presentation {

QImage largeFaceForCell(const QImage& picture, QSize cell, double scale) {
    if (picture.size() == cell || picture.isNull()) return picture;
    QImage face = resizeSpline36(picture, cell).convertToFormat(QImage::Format_ARGB32);
    // The radius is half the rounded diameter: scale 1.5 gives round(12) / 2 = 6 pixels.
    const double corner = std::nearbyint(8.0 * scale) / 2.0;
    // A hard-edged mask, like a colour key: a pixel is kept whole or dropped.
    QImage mask(cell, QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(QRectF(0, 0, cell.width(), cell.height()), corner, corner);
    }
    QPainter painter(&face);
    // DestinationIn keeps each face pixel only where the mask is opaque, and clears it elsewhere.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, mask);
    painter.end();
    return face;
}

}  // namespace torlin::presentation
