/*
 * Draws the stock pictures, a count plate and an empty-stock emblem, each at 1x and at 2x size.
 * Each helper multiplies its canvas size by scale and scales the painter by the same factor, so
 * one set of coordinates fills either canvas. The names ending in B hold the doubled versions.
 */
#include "respack/pictures/palette.h"
#include "respack/pictures/picture_generators.h"
#include "respack/pictures/resource_encoding.h"
#include "respack/pictures/shapes.h"

#include <QRadialGradient>

namespace torlin::respack::pictures {

namespace {

// The plate over the stock on which the number of cards left is written.
QImage stockPlate(int scale) {
    QImage image = transparentCanvas(58 * scale, 25 * scale);
    QPainter painter(&image);
    smoothen(painter);
    painter.scale(scale, scale);
    // Starting at 0.5 keeps the 57x24 panel and its stroke inside the 58x25 canvas.
    drawPanel(painter, QRectF(0.5, 0.5, 57, 24), 7, palette::cream, palette::parchment, palette::gold, 1.4);
    // A heart and a spade, partly see-through (alpha 150), sit at the two ends, leaving the middle
    // free for the number.
    painter.fillPath(suitPath(Suit::Hearts, QRectF(4, 8, 9, 9)), QColor(168, 28, 36, 150));
    painter.fillPath(suitPath(Suit::Spades, QRectF(45, 8, 9, 9)), QColor(44, 26, 14, 150));
    return image;
}

// The emblem of an empty stock; the trump symbol is drawn into its middle.
QImage emptyStockEmblem(int scale) {
    QImage image = transparentCanvas(60 * scale, 60 * scale);
    QPainter painter(&image);
    smoothen(painter);
    painter.scale(scale, scale);
    const QPointF centre(30, 30);
    QRadialGradient ring(centre, 29);
    // The colour stops begin at 0.78 of radius 29, about 22.6 px, just outside the face's 22-px
    // radius. The gradient therefore shows only in the band that the face leaves uncovered.
    ring.setColorAt(0.78, palette::goldLight);
    ring.setColorAt(0.9, palette::gold);
    ring.setColorAt(1.0, palette::goldDark);
    painter.setPen(QPen(palette::goldDark, 1));
    painter.setBrush(ring);
    painter.drawEllipse(centre, 29, 29);
    QRadialGradient face(centre - QPointF(6, 6), 30);
    face.setColorAt(0, palette::cream);
    face.setColorAt(1, palette::parchment);
    painter.setBrush(face);
    painter.setPen(QPen(palette::goldDark, 0.8));
    painter.drawEllipse(centre, 22, 22);
    for (int i = 0; i < 8; ++i) {
        painter.save();
        painter.translate(centre);
        painter.rotate(45.0 * i);
        painter.setBrush(palette::wine);
        painter.setPen(Qt::NoPen);
        // Eight dots, 45° apart, sit at radius 25.5, halfway between the face edge (22) and the
        // outer rim (29).
        painter.drawEllipse(QPointF(0, -25.5), 1.3, 1.3);
        painter.restore();
    }
    return image;
}

}  // namespace

ResourceSet deckIcons() {
    return {pngResource("GKolodaSmall", stockPlate(1)), pngResource("GKolodaSmallB", stockPlate(2)),
            pngResource("GKolodaLarge", emptyStockEmblem(1)), pngResource("GKolodaLargeB", emptyStockEmblem(2))};
}

}  // namespace torlin::respack::pictures
