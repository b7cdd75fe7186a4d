#include "respack/cardart/suit_symbols.h"

#include <QPainter>
#include <QPainterPath>

namespace torlin::respack::cardart {

namespace {

// Each outline lies in a 100 × 100 box.
QPainterPath heart() {
    QPainterPath path(QPointF(50, 92));
    path.cubicTo(20, 66, 4, 50, 4, 31);
    path.cubicTo(4, 16, 15, 7, 28, 7);
    path.cubicTo(38, 7, 46, 13, 50, 23);
    path.cubicTo(54, 13, 62, 7, 72, 7);
    path.cubicTo(85, 7, 96, 16, 96, 31);
    path.cubicTo(96, 50, 80, 66, 50, 92);
    return path;
}

QPainterPath diamond() {
    QPainterPath path(QPointF(50, 3));
    path.quadTo(66, 30, 86, 50);
    path.quadTo(66, 70, 50, 97);
    path.quadTo(34, 70, 14, 50);
    path.quadTo(34, 30, 50, 3);
    return path;
}

QPainterPath stem() {
    QPainterPath path(QPointF(47, 62));
    path.quadTo(46, 86, 32, 96);
    path.lineTo(68, 96);
    path.quadTo(54, 86, 53, 62);
    path.closeSubpath();
    return path;
}

QPainterPath spade() {
    QPainterPath leaf(QPointF(50, 3));
    leaf.cubicTo(70, 28, 95, 40, 95, 59);
    leaf.cubicTo(95, 73, 84, 80, 73, 80);
    leaf.cubicTo(63, 80, 55, 75, 50, 66);
    leaf.cubicTo(45, 75, 37, 80, 27, 80);
    leaf.cubicTo(16, 80, 5, 73, 5, 59);
    leaf.cubicTo(5, 40, 30, 28, 50, 3);
    return leaf.united(stem());
}

QPainterPath club() {
    QPainterPath leaves;
    leaves.addEllipse(QPointF(50, 27), 21, 21);
    leaves.addEllipse(QPointF(27, 58), 21, 21);
    leaves.addEllipse(QPointF(73, 58), 21, 21);
    leaves.addEllipse(QPointF(50, 52), 12, 12);
    leaves.setFillRule(Qt::WindingFill);
    return leaves.simplified().united(stem());
}

QPainterPath frenchPath(Suit suit) {
    switch (suit) {
        case Suit::Hearts: return heart();
        case Suit::Diamonds: return diamond();
        case Suit::Clubs: return club();
        case Suit::Spades: return spade();
    }
    return spade();
}

// German suits are drawn in two tones: the shape, then its markings in a darker shade.
struct TwoTone {
    QPainterPath shape;
    QPainterPath markings;
};

TwoTone bell() {
    QPainterPath body;
    body.addEllipse(QPointF(50, 54), 36, 36);
    body.addEllipse(QPointF(50, 13), 8, 8);
    body.setFillRule(Qt::WindingFill);
    QPainterPath markings;
    markings.addRect(QRectF(16, 60, 68, 7));
    markings.addEllipse(QPointF(50, 78), 7, 7);
    return {body, markings};
}

TwoTone acorn() {
    QPainterPath nut;
    nut.addEllipse(QPointF(50, 60), 24, 34);
    nut.addRect(QRectF(46, 4, 8, 20));
    nut.setFillRule(Qt::WindingFill);
    QPainterPath cup(QPointF(20, 46));
    cup.cubicTo(20, 20, 80, 20, 80, 46);
    cup.closeSubpath();
    return {nut, cup};
}

TwoTone leaf() {
    QPainterPath blade(QPointF(50, 4));
    blade.cubicTo(90, 28, 90, 64, 50, 86);
    blade.cubicTo(10, 64, 10, 28, 50, 4);
    blade.addRect(QRectF(46, 80, 8, 17));
    blade.setFillRule(Qt::WindingFill);
    QPainterPath rib;
    rib.addRect(QRectF(48, 16, 4, 64));
    return {blade, rib};
}

TwoTone germanShape(Suit suit) {
    switch (suit) {
        case Suit::Hearts: return {heart(), {}};
        case Suit::Diamonds: return bell();
        case Suit::Clubs: return acorn();
        case Suit::Spades: return leaf();
    }
    return leaf();
}

}  // namespace

QColor SuitLook::colourOf(Suit suit) const {
    switch (suit) {
        case Suit::Hearts: return QColor(hearts);
        case Suit::Diamonds: return QColor(diamonds);
        case Suit::Clubs: return QColor(clubs);
        case Suit::Spades: return QColor(spades);
    }
    return QColor(spades);
}

QImage paintSuitSymbol(Suit suit, const SuitLook& look, int size, const QColor& background) {
    QImage symbol(size, size, background.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    symbol.fill(background);
    QPainter painter(&symbol);
    painter.setRenderHint(QPainter::Antialiasing);
    const double margin = size * 0.05;
    painter.translate(margin, margin);
    painter.scale((size - 2 * margin) / 100.0, (size - 2 * margin) / 100.0);
    const QColor colour = look.colourOf(suit);
    if (look.shapes == SuitShapes::French) {
        painter.fillPath(frenchPath(suit), colour);
    } else {
        const TwoTone shape = germanShape(suit);
        painter.fillPath(shape.shape, colour);
        painter.fillPath(shape.markings, colour.darker(160));
    }
    return symbol;
}

}  // namespace torlin::respack::cardart
