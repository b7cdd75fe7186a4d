/*
 * Draws a 40 px round clock face in two colours, yellow and red, leaving a plain middle for the
 * seconds to be written into. Each face has a radial highlight, a darker rim and twelve white tick
 * marks near its edge.
 */
#include "respack/pictures/picture_generators.h"
#include "respack/pictures/resource_encoding.h"

#include <QRadialGradient>

namespace torlin::respack::pictures {

namespace {

// A round clock face whose plain middle carries the seconds left.
QImage timerFace(const QColor& colour) {
    constexpr int side = 40;
    QImage image = transparentCanvas(side, side);
    QPainter painter(&image);
    smoothen(painter);
    const QPointF centre(side / 2.0, side / 2.0);
    // The gradient's centre is offset up and to the left and its radius of 24 exceeds the 18.5
    // circle, so the darkest stop falls near the lower-right edge.
    QRadialGradient face(centre - QPointF(5, 6), 24);
    face.setColorAt(0, colour.lighter(160));
    face.setColorAt(0.6, colour);
    face.setColorAt(1, colour.darker(140));
    painter.setPen(QPen(colour.darker(220), 1.6));
    painter.setBrush(face);
    painter.drawEllipse(centre, 18.5, 18.5);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
    // Twelve ticks are spaced 30° apart and start at radius 16. Every third tick, at the 12, 3, 6
    // and 9 positions, runs 3 px inward, while the others run 1.5 px.
    for (int i = 0; i < 12; ++i) {
        // Saving and restoring around each tick keeps the rotations from piling up across
        // iterations.
        painter.save();
        painter.translate(centre);
        painter.rotate(30.0 * i);
        painter.drawLine(QPointF(0, -16), QPointF(0, i % 3 == 0 ? -13 : -14.5));
        painter.restore();
    }
    return image;
}

}  // namespace

ResourceSet timerIcons() {
    return {pngResource("GTimerY", timerFace(QColor(248, 200, 40))),
            pngResource("GTimerR", timerFace(QColor(200, 30, 36)))};
}

}  // namespace torlin::respack::pictures
