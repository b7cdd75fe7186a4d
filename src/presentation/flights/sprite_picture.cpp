/*
 * Builds the picture of a flying card. It looks up the face, or the current back, in the
 * Catalogue. Small art is then framed in a black outline with cut corners, while large art goes to
 * largeFaceForCell. A missing picture becomes a fully transparent cell.
 */
#include "presentation/flights/sprite_picture.h"

#include "presentation/catalogue/large_face.h"

#include <QPainter>
#include <array>

namespace torlin::presentation {

namespace {

const QImage* pictureFor(const Catalogue& catalogue, engine::CardCode code) {
    // FlyingBack takes the catalogue's current back. Every other code asks facePicture, which may
    // return null.
    if (code == FlyingBack) {
        return &catalogue.backPicture(catalogue.backIndex(), false);
    }
    return catalogue.facePicture(code);
}

QImage transparentCell(QSize cell) {
    QImage image(cell, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The three pixels at each corner that the outline leaves out, which rounds the card.
void cutCorners(QImage& image) {
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    // These are three pixels per corner: the corner pixel and its two neighbours along the edges.
    const std::array<QPoint, 12> corners{
        QPoint(0, 0),          QPoint(1, 0),          QPoint(0, 1),
        QPoint(right - 1, 0),  QPoint(right, 0),      QPoint(right, 1),
        QPoint(0, bottom),     QPoint(1, bottom),     QPoint(0, bottom - 1),
        QPoint(right - 1, bottom), QPoint(right, bottom), QPoint(right, bottom - 1)};
    for (const QPoint& corner : corners) {
        // In the premultiplied format, qRgba(0, 0, 0, 0) is fully transparent.
        image.setPixel(corner, qRgba(0, 0, 0, 0));
    }
}

}  // namespace

QImage outlinedSmallCard(const QImage& picture, QSize cell) {
    QImage image(cell, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    cutCorners(image);
    QPainter painter(&image);
    // Drawing at (1, 1) leaves a one-pixel black frame. For example, a 69 × 94 picture fills the
    // inside of a 71 × 96 cell exactly, without touching the cut corner pixels.
    painter.drawImage(QPoint(1, 1), picture);
    return image;
}

QImage spritePicture(const Catalogue& catalogue, engine::CardCode code) {
    const QSize cell(catalogue.cardWidth(), catalogue.cardHeight());
    const QImage* picture = pictureFor(catalogue, code);
    if (picture == nullptr || picture->isNull()) {
        return transparentCell(cell);
    }
    // The cell's art mode chooses between the outline and the resampled large face.
    if (!catalogue.cardCell().isLargeArt()) {
        return outlinedSmallCard(*picture, cell);
    }
    return largeFaceForCell(*picture, cell, catalogue.window().scale);
}

}  // namespace torlin::presentation
