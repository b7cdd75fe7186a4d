/*
 * Draws one pointing glove and packs it as two PNG resources. Hand_Up is the drawing as painted,
 * and Hand_Right is the same drawing turned a quarter turn clockwise, so both pointers always
 * match.
 */
#include "respack/pictures/palette.h"
#include "respack/pictures/picture_generators.h"
#include "respack/pictures/resource_encoding.h"
#include "respack/pictures/shapes.h"

#include <QTransform>

namespace torlin::respack::pictures {

namespace {

QImage gloveUp() {
    QImage image = transparentCanvas(40, 60);
    QPainter painter(&image);
    smoothen(painter);
    const QPainterPath glove = gloveOutline();
    // The shadow is the same outline moved 1.5 pixels down and right and filled first, so the
    // glove hides all of it except a rim at its lower right.
    painter.fillPath(glove.translated(1.5, 1.5), palette::shadow);
    painter.setPen(QPen(palette::ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(palette::cream);
    painter.drawPath(glove);
    painter.setPen(QPen(QColor(44, 26, 14, 150), 1.1, Qt::SolidLine, Qt::RoundCap));
    // Three short creases run from y 27 to y 33, spaced 6 pixels apart at x 17, 23 and 29.
    for (const double x : {17.0, 23.0, 29.0}) painter.drawLine(QPointF(x, 27), QPointF(x, 33));
    painter.setPen(QPen(palette::goldDark, 1.2));
    painter.setBrush(palette::gold);
    // The gold cuff fills y 45 to 58 of the 60-pixel canvas, and a lighter line is drawn across it
    // at y 48.5.
    painter.drawRoundedRect(QRectF(10, 45, 22, 13), 3, 3);
    painter.setPen(QPen(palette::goldLight, 1));
    painter.drawLine(QPointF(12, 48.5), QPointF(30, 48.5));
    return image;
}

}  // namespace

ResourceSet turnPointers() {
    const QImage up = gloveUp();
    // Turning the 40 by 60 picture makes a 60 by 40 one, so Hand_Right is wider than it is tall.
    return {pngResource("Hand_Up", up), pngResource("Hand_Right", up.transformed(QTransform().rotate(90)))};
}

}  // namespace torlin::respack::pictures
