#include "respack/pictures/card_drawing.h"
#include "respack/pictures/palette.h"
#include "respack/pictures/picture_fonts.h"
#include "respack/pictures/picture_generators.h"
#include "respack/pictures/resource_encoding.h"
#include "respack/pictures/shapes.h"
#include "settings/words.h"

#include <QLinearGradient>

namespace torlin::respack::pictures {

namespace {

QString gameName() { return QString::fromUtf8(words::text(words::Word::GameName, words::englishLanguage)); }

QLinearGradient goldLettering(double top, double bottom) {
    QLinearGradient fill(0, top, 0, bottom);
    fill.setColorAt(0, palette::goldLight);
    fill.setColorAt(0.5, palette::gold);
    fill.setColorAt(1, palette::goldDark);
    return fill;
}

// The main menu's title over the players' panels: the name in gold between the suits.
QImage title() {
    QImage image = transparentCanvas(300, 90);
    QPainter painter(&image);
    smoothen(painter);
    drawPanel(painter, QRectF(2, 8, 296, 74), 20, QColor(150, 36, 44), palette::wineDark, palette::gold, 2.5);
    painter.setPen(QPen(QColor(252, 226, 150, 170), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(8, 14, 284, 62), 15, 15);
    const QRectF text(50, 10, 200, 70);
    drawOutlinedText(painter, text, gameName(), fittedFont(decorFont(56), gameName(), text.width()),
                     goldLettering(20, 70), palette::wineDark, 3);
    const QRectF symbols[] = {{16, 22, 22, 22}, {16, 48, 22, 22}, {262, 22, 22, 22}, {262, 48, 22, 22}};
    for (int i = 0; i < 4; ++i) {
        painter.fillPath(suitPath(allSuits[i], symbols[i]), i < 2 ? palette::goldLight : palette::cream);
    }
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
