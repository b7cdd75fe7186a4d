/*
 * Holds a card picture with its position and size and paints it onto an image.
 */
#include "presentation/flights/sprite.h"

#include <QPainter>
#include <utility>

namespace torlin::presentation {

Sprite::Sprite(int x_, int y_, int z_, int t_, QImage picture)
    : FWidth(z_ - x_), FHeight(t_ - y_), FLeft(x_), FTop(y_), picture_(std::move(picture)) {}

void Sprite::moveTo(int x, int y) {
    FLeft = x;
    FTop = y;
}

void Sprite::drawOnto(QImage& surface) const {
    QPainter painter(&surface);
    // Only the top-left FWidth × FHeight part of the picture is drawn, and its alpha is blended
    // over the surface.
    painter.drawImage(QPoint(FLeft, FTop), picture_, QRect(0, 0, FWidth, FHeight));
}

}  // namespace torlin::presentation
