#include "respack/pictures/program_icon.h"

#include "respack/pictures/card_drawing.h"
#include "respack/pictures/palette.h"
#include "respack/pictures/resource_encoding.h"
#include "respack/pictures/shapes.h"

#include <QRadialGradient>

namespace torlin::respack::pictures {

namespace {

// Drawn on a 64 x 64 grid and scaled, as the menu's emblem is.
constexpr double grid = 64;

// Below this size corner indices would blur into grey; a card shows only its suit.
constexpr int smallestWithIndices = 48;

void drawFelt(QPainter& painter) {
    const QPointF centre(grid / 2, grid / 2);
    QRadialGradient felt(centre - QPointF(8, 10), 36);
    felt.setColorAt(0, palette::felt);
    felt.setColorAt(1, palette::feltDark);
    painter.setBrush(felt);
    painter.setPen(QPen(palette::gold, 2.4));
    painter.drawEllipse(centre, 30, 30);
}

void drawPlainFace(QPainter& painter, const QRectF& card, Suit suit) {
    painter.setPen(QPen(QColor(120, 100, 80), 1));
    painter.setBrush(palette::cream);
    painter.drawRoundedRect(card, card.width() * 0.1, card.width() * 0.1);
    const double symbol = card.width() * 0.62;
    painter.fillPath(suitPath(suit, QRectF(card.center() - QPointF(symbol / 2, symbol / 2), QSizeF(symbol, symbol))),
                     suitColour(suit));
}

}  // namespace

QImage programIcon(int size) {
    QImage image = transparentCanvas(size, size);
    QPainter painter(&image);
    smoothen(painter);
    painter.scale(size / grid, size / grid);
    drawFelt(painter);
    // A back on the left, the queen of diamonds on the right and the ace of hearts in front.
    const QRectF card(21, 10, 22, 33);
    const QPointF pivot(32, 56);
    const double angles[] = {-26, 26, 0};
    const Suit suits[] = {Suit::Spades, Suit::Diamonds, Suit::Hearts};
    const char* ranks[] = {"", "Q", "A"};
    for (int i = 0; i < 3; ++i) {
        painter.save();
        painter.translate(pivot);
        painter.rotate(angles[i]);
        painter.translate(-pivot);
        if (i == 0) {
            drawCardBack(painter, card);
        } else if (size >= smallestWithIndices) {
            drawCardFace(painter, card, suits[i], ranks[i]);
        } else {
            drawPlainFace(painter, card, suits[i]);
        }
        painter.restore();
    }
    return image;
}

}  // namespace torlin::respack::pictures
