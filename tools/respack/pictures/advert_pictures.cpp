/*
 * Draws the menu's advert art with QPainter on transparent canvases and returns each picture as a
 * PNG resource. There are two gift boxes that differ only in paper colour, one entry bar in an
 * unlit and a lit state, and a round refresh button. Every picture is drawn at a fixed pixel size,
 * and advertPictures is the generator the library list calls.
 */
#include "respack/pictures/palette.h"
#include "respack/pictures/picture_generators.h"
#include "respack/pictures/resource_encoding.h"
#include "respack/pictures/shapes.h"

#include <QPainterPath>

namespace torlin::respack::pictures {

namespace {

// A wrapped present, 48 x 48: the menu's corners offer more games (red) and support (green).
QImage gift(const QColor& paper, const QColor& ribbon) {
    // The box body spans x 6–42 and y 20–46. The lighter lid, at x 3–45 and y 14–22, overhangs it
    // by three pixels each side.
    QImage image = transparentCanvas(48, 48);
    QPainter painter(&image);
    smoothen(painter);
    painter.setPen(QPen(paper.darker(170), 1.2));
    painter.setBrush(paper);
    painter.drawRoundedRect(QRectF(6, 20, 36, 26), 2, 2);
    painter.setBrush(paper.lighter(115));
    painter.drawRoundedRect(QRectF(3, 14, 42, 8), 2, 2);
    painter.setPen(QPen(ribbon.darker(150), 1));
    painter.setBrush(ribbon);
    // The ribbon strip is 6 wide starting at 21, so it is centred on x = 24, where the bow is
    // drawn.
    painter.drawRect(QRectF(21, 14, 6, 32));
    // side mirrors each loop about x = 24. For example, with -1 the control points fall at x 20
    // and 6 and the loop ends at x 10.
    for (const int side : {-1, 1}) {
        QPainterPath loop;
        loop.moveTo(24, 14);
        loop.cubicTo(24 + side * 4, 2, 24 + side * 18, 2, 24 + side * 14, 12);
        loop.closeSubpath();
        painter.drawPath(loop);
    }
    // The knot is drawn after both loops, so it covers the point where they meet.
    painter.drawEllipse(QPointF(24, 13), 3, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 70));
    // A translucent white strip on the left of the body gives the box a highlight.
    painter.drawRect(QRectF(8, 22, 10, 22));
    return image;
}

// An entry's bar: a framed panel, lighter while the mouse is over it.
QImage bar(bool lit) {
    QImage image = transparentCanvas(391, 81);
    QPainter painter(&image);
    smoothen(painter);
    // The lit state swaps in cream, light gold and wine for parchment, gold and dark gold. The 1.5
    // inset keeps the 3-pixel border inside the 391 × 81 canvas.
    drawPanel(painter, QRectF(1.5, 1.5, 388, 78), 14, lit ? palette::cream : palette::parchment,
              lit ? palette::goldLight : palette::gold, lit ? palette::wine : palette::goldDark, 3);
    painter.setPen(QPen(lit ? palette::wine : palette::goldDark, 1));
    painter.setBrush(QColor(255, 255, 255, lit ? 170 : 110));
    // The inner square is whiter while lit, with alpha 170 against 110.
    painter.drawRoundedRect(QRectF(16.5, 12.5, 56, 56), 6, 6);
    return image;
}

// Two arrows chasing each other round, on a round button.
QImage refreshButton() {
    QImage image = transparentCanvas(51, 51);
    QPainter painter(&image);
    smoothen(painter);
    drawPanel(painter, QRectF(1.5, 1.5, 48, 48), 24, QColor(150, 36, 44), palette::wineDark, palette::gold, 2.5);
    painter.setPen(QPen(palette::goldLight, 4, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    const QRectF circle(13.5, 13.5, 24, 24);
    // Qt arc angles are in sixteenths of a degree. These arcs run 20°–160° and 200°–340°, leaving
    // two 40° gaps for the arrowheads.
    painter.drawArc(circle, 20 * 16, 140 * 16);
    painter.drawArc(circle, 200 * 16, 140 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::goldLight);
    // One arrowhead sits at the upper right and one at the lower left, each at the end of an arc.
    painter.drawPolygon(QPolygonF({QPointF(31, 8), QPointF(40, 17), QPointF(28, 19)}));
    painter.drawPolygon(QPolygonF({QPointF(20, 43), QPointF(11, 34), QPointF(23, 32)}));
    return image;
}

}  // namespace

ResourceSet advertPictures() {
    // AdvBar1 is the unlit bar and AdvBar2 is the lit one.
    return {pngResource("AdvGiftR", gift(QColor(210, 36, 44), palette::goldLight)),
            pngResource("AdvGiftG", gift(QColor(40, 150, 70), palette::goldLight)),
            pngResource("AdvBar1", bar(false)), pngResource("AdvBar2", bar(true)),
            pngResource("AdvButR", refreshButton())};
}

}  // namespace torlin::respack::pictures
