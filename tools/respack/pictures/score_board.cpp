#include "respack/pictures/palette.h"
#include "respack/pictures/picture_generators.h"
#include "respack/pictures/resource_encoding.h"
#include "respack/pictures/shapes.h"

#include <QLinearGradient>

namespace torlin::respack::pictures {

namespace {

// The fields the score box writes into and erases from copies of this board: the score
// above, then the turn pointer, the star and the second number.
const QRectF fields[] = {{15, 15, 125, 31}, {15, 50, 35, 31}, {55, 50, 45, 31}, {105, 50, 35, 31}};

void drawWell(QPainter& painter, const QRectF& field) {
    const QRectF well = field.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient inside(well.topLeft(), well.bottomLeft());
    inside.setColorAt(0, palette::parchment);
    inside.setColorAt(0.25, palette::cream);
    inside.setColorAt(1, QColor(255, 252, 242));
    painter.setPen(QPen(palette::goldDark, 1));
    painter.setBrush(inside);
    painter.drawRoundedRect(well, 5, 5);
}

QImage board(int scale) {
    QImage image = transparentCanvas(155 * scale, 95 * scale);
    QPainter painter(&image);
    smoothen(painter);
    painter.scale(scale, scale);
    drawPanel(painter, QRectF(1, 1, 153, 93), 11, QColor(150, 40, 44), palette::wineDark, palette::goldDark, 2);
    painter.setPen(QPen(palette::goldLight, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(5, 5, 145, 85), 8, 8);
    for (const QRectF& field : fields) drawWell(painter, field);
    return image;
}

}  // namespace

ResourceSet scoreBoards() { return {pngResource("TabloSm", board(1)), pngResource("TabloBg", board(2))}; }

}  // namespace torlin::respack::pictures
