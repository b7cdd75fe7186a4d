/*
 * Paints playing cards onto a caller's QPainter inside a given rectangle. Every stroke, font and
 * symbol is sized in tenths of the card's width, so one drawing fits any card size. A face gets a
 * rounded cream body, the rank with a small suit in the top-left corner, the same pair upside down
 * in the opposite corner, and a large central suit. A back gets a wine field crossed by a diagonal
 * lattice. Both functions wrap their state changes in save and restore.
 */
#include "respack/pictures/card_drawing.h"

#include "respack/pictures/palette.h"
#include "respack/pictures/picture_fonts.h"
#include "settings/language.h"

#include <algorithm>

namespace torlin::respack::pictures {

namespace {

// The corner radius is 9% of the width, so a 50-px card gets 4.5 px.
double cornerOf(const QRectF& card) { return card.width() * 0.09; }

}  // namespace

void drawCardFace(QPainter& painter, const QRectF& card, Suit suit, const QString& rank) {
    // For a 50-px card: unit 5, rank font 12, corner index box 13 px square, central suit 23 px.
    const double unit = card.width() / 10.0;
    painter.save();
    // The border is 0.12 unit wide but never below 0.8 px, so the outline still shows on small
    // cards.
    painter.setPen(QPen(QColor(120, 100, 80), std::max(0.8, unit * 0.12)));
    painter.setBrush(palette::cream);
    painter.drawRoundedRect(card, cornerOf(card), cornerOf(card));
    const QColor colour = suitColour(suit);
    painter.setPen(colour);
    painter.setFont(decorFont(unit * 2.4, words::englishLanguage));
    const QRectF index(card.left() + unit * 0.5, card.top() + unit * 0.3, unit * 2.6, unit * 2.6);
    painter.drawText(index, Qt::AlignCenter, rank);
    painter.fillPath(suitPath(suit, QRectF(index.left() + unit * 0.5, index.bottom(), unit * 1.6, unit * 1.6)), colour);
    // Turning 180° about the card centre makes the same index box land in the bottom-right corner,
    // upside down.
    painter.translate(card.center());
    painter.rotate(180);
    painter.translate(-card.center());
    painter.drawText(index, Qt::AlignCenter, rank);
    painter.fillPath(suitPath(suit, QRectF(index.left() + unit * 0.5, index.bottom(), unit * 1.6, unit * 1.6)), colour);
    // The rotation is undone before the central symbol, which needs no turning; that fill passes
    // its colour explicitly.
    painter.restore();
    const double symbol = unit * 4.6;
    painter.fillPath(suitPath(suit, QRectF(card.center() - QPointF(symbol / 2, symbol / 2), QSizeF(symbol, symbol))),
                     colour);
}

void drawCardBack(QPainter& painter, const QRectF& card) {
    const double unit = card.width() / 10.0;
    painter.save();
    painter.setPen(QPen(QColor(120, 100, 80), std::max(0.8, unit * 0.12)));
    painter.setBrush(palette::cream);
    painter.drawRoundedRect(card, cornerOf(card), cornerOf(card));
    // The field is inset by 0.8 unit on every side.
    const QRectF field = card.adjusted(unit * 0.8, unit * 0.8, -unit * 0.8, -unit * 0.8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::wine);
    painter.drawRoundedRect(field, cornerOf(card) * 0.6, cornerOf(card) * 0.6);
    // Clipping keeps the lattice lines inside the field's rectangle.
    painter.setClipRect(field);
    painter.setPen(QPen(QColor(252, 226, 150, 150), std::max(0.6, unit * 0.14)));
    for (double d = -field.height(); d < field.width() + field.height(); d += unit * 1.4) {
        painter.drawLine(QPointF(field.left() + d, field.top()),
                         QPointF(field.left() + d - field.height(), field.bottom()));
        painter.drawLine(QPointF(field.left() + d, field.top()),
                         QPointF(field.left() + d + field.height(), field.bottom()));
    }
    // Restoring also removes the clip.
    painter.restore();
}

}  // namespace torlin::respack::pictures
