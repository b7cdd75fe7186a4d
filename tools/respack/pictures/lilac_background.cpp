/*
 * Paints the lilac background and stores it as a JPEG resource. background builds an opaque 760 ×
 * 500 image in three layers, each drawn over the last: a radial glow covering every pixel, a faint
 * lattice of suit symbols, and a translucent double frame with stars at its corners.
 */
#include "respack/pictures/palette.h"
#include "respack/pictures/picture_generators.h"
#include "respack/pictures/resource_encoding.h"
#include "respack/pictures/shapes.h"

#include <QRadialGradient>

namespace torlin::respack::pictures {

namespace {

// The small window's size: there the background is drawn as it is, elsewhere resampled.
constexpr int width = 760;
constexpr int height = 500;

void drawGlow(QPainter& painter) {
    // Centred horizontally at 42% of the height, with a radius of 0.62 of the width, about 471
    // pixels. The image's corners lie just beyond that radius and take the darkest stop.
    QRadialGradient glow(QPointF(width / 2.0, height * 0.42), width * 0.62);
    glow.setColorAt(0, QColor(150, 100, 190));
    glow.setColorAt(0.55, palette::lilac.darker(130));
    glow.setColorAt(1, palette::lilacDark.darker(130));
    painter.fillRect(QRectF(0, 0, width, height), glow);
}

// A quiet lattice of suit symbols, barely lighter than the ground.
void drawSuitLattice(QPainter& painter) {
    constexpr double step = 38;
    constexpr double symbol = 12;
    int index = 0;
    // Rows are 38 pixels apart, and every other row is shifted half a step. The suit index adds
    // row to column, so each row starts one suit later.
    for (double y = 10; y < height; y += step) {
        const double shift = (index % 2) * step / 2;
        int column = 0;
        for (double x = 6 + shift; x < width; x += step) {
            const Suit suit = allSuits[(column + index) % 4];
            painter.fillPath(suitPath(suit, QRectF(x, y, symbol, symbol)), QColor(255, 235, 255, 16));
            ++column;
        }
        ++index;
    }
}

void drawFrame(QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(252, 226, 150, 150), 2));
    painter.drawRoundedRect(QRectF(9, 9, width - 18, height - 18), 14, 14);
    painter.setPen(QPen(QColor(252, 226, 150, 70), 1));
    painter.drawRoundedRect(QRectF(15, 15, width - 30, height - 30), 10, 10);
    // The stars sit on the corners of the outer line, 9 pixels in from each edge.
    const QPointF corners[] = {{9, 9}, {width - 9.0, 9}, {9, height - 9.0}, {width - 9.0, height - 9.0}};
    for (const QPointF& corner : corners) {
        painter.fillPath(starPath(corner, 11, 3.5, 4), QColor(252, 226, 150, 200));
    }
}

QImage background() {
    // RGB32 has no alpha, as JPEG stores none; the glow covers every pixel, so none is left
    // unpainted.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    smoothen(painter);
    drawGlow(painter);
    drawSuitLattice(painter);
    drawFrame(painter);
    return image;
}

}  // namespace

ResourceSet lilacBackground() { return {jpegResource("BGLilu", background())}; }

}  // namespace torlin::respack::pictures
