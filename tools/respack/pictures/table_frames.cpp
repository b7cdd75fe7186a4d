#include "respack/pictures/palette.h"
#include "respack/pictures/picture_generators.h"
#include "respack/pictures/resource_encoding.h"
#include "respack/pictures/shapes.h"

namespace torlin::respack::pictures {

namespace {

// A parchment frame with a double gold rim and small corner ornaments; text is written
// straight onto its light inside.
void drawFrame(QPainter& painter, QSizeF size) {
    const QRectF outer(1, 1, size.width() - 2, size.height() - 2);
    drawPanel(painter, outer, 9, palette::goldLight, palette::gold, palette::goldDark, 1.6);
    const QRectF inner = outer.adjusted(5, 5, -5, -5);
    painter.setPen(QPen(palette::goldDark, 1));
    painter.setBrush(palette::cream);
    painter.drawRoundedRect(inner, 5, 5);
    const QPointF corners[] = {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()};
    for (const QPointF& corner : corners) {
        painter.fillPath(starPath(corner, 4.5, 1.8, 4), palette::wine);
    }
}

// The deal counter: the round above, the trump below a thin divider.
QImage roundFrame(int scale) {
    QImage image = transparentCanvas(110 * scale, 160 * scale);
    QPainter painter(&image);
    smoothen(painter);
    painter.scale(scale, scale);
    drawFrame(painter, QSizeF(110, 160));
    painter.setPen(QPen(QColor(214, 164, 62, 160), 1));
    painter.drawLine(QPointF(18, 58), QPointF(92, 58));
    return image;
}

// The chat area: four lines of text on faint ruling.
QImage chatFrame(int scale) {
    QImage image = transparentCanvas(130 * scale, 90 * scale);
    QPainter painter(&image);
    smoothen(painter);
    painter.scale(scale, scale);
    drawFrame(painter, QSizeF(130, 90));
    painter.setPen(QPen(QColor(214, 164, 62, 90), 0.8));
    for (int line = 1; line <= 4; ++line) {
        const double y = 14 * line + 17.5;
        painter.drawLine(QPointF(14, y), QPointF(116, y));
    }
    return image;
}

}  // namespace

ResourceSet tableFrames() {
    return {pngResource("RamkaABSm", roundFrame(1)), pngResource("RamkaABBg", roundFrame(2)),
            pngResource("RamkaERSm", chatFrame(1)), pngResource("RamkaERBg", chatFrame(2))};
}

}  // namespace torlin::respack::pictures
