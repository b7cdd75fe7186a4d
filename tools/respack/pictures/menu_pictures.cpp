#include "respack/pictures/card_drawing.h"
#include "respack/pictures/palette.h"
#include "respack/pictures/picture_generators.h"
#include "respack/pictures/resource_encoding.h"
#include "respack/pictures/shapes.h"


namespace torlin::respack::pictures {

namespace {

// The plate behind the top three's panels: it shows above them and in the gaps between
// their rounded ends, so it carries no text of its own.
QImage title() {
    QImage image = transparentCanvas(300, 90);
    QPainter painter(&image);
    smoothen(painter);
    drawPanel(painter, QRectF(1, 1, 298, 88), 14, QColor(150, 36, 44), palette::wineDark, palette::gold, 2.5);
    painter.setPen(QPen(QColor(252, 226, 150, 170), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(5, 5, 290, 80), 11, 11);
    return image;
}

// The maker's emblem: a small fan of cards with the ace of hearts in front.
QImage logo() {
    QImage image = transparentCanvas(64, 64);
    QPainter painter(&image);
    smoothen(painter);
    const QRectF card(20, 9, 24, 36);
    const double angles[] = {-24, 24, 0};
    const Suit suits[] = {Suit::Spades, Suit::Diamonds, Suit::Hearts};
    const char* ranks[] = {"K", "Q", "A"};
    for (int i = 0; i < 3; ++i) {
        painter.save();
        painter.translate(32, 54);
        painter.rotate(angles[i]);
        painter.translate(-32, -54);
        drawCardFace(painter, card, suits[i], ranks[i]);
        painter.restore();
    }
    return image;
}

}  // namespace

ResourceSet menuPictures() { return {pngResource("GTitle", title()), pngResource("Logo", logo())}; }

}  // namespace torlin::respack::pictures
