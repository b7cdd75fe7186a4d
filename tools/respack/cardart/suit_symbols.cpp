/*
 * Paints one suit symbol as a square image. The 100 × 100 outlines here are translated and scaled
 * into the picture with a 5 % margin, then filled in the SuitLook colour. French shapes use one
 * tone, while German ones are a shape plus markings in a darker shade. SuitLook::colourOf maps
 * each suit to its stored colour.
 */
#include "respack/cardart/suit_symbols.h"

#include "respack/pictures/shapes.h"

#include <QPainter>
#include <QPainterPath>

namespace torlin::respack::cardart {

namespace {

// The French shapes are the ones the design pictures use; every outline lies in a 100 × 100 box.
QPainterPath frenchPath(Suit suit) {
    const QRectF box(0, 0, 100, 100);
    switch (suit) {
        case Suit::Hearts: return pictures::suitPath(pictures::Suit::Hearts, box);
        case Suit::Diamonds: return pictures::suitPath(pictures::Suit::Diamonds, box);
        case Suit::Clubs: return pictures::suitPath(pictures::Suit::Clubs, box);
        case Suit::Spades: return pictures::suitPath(pictures::Suit::Spades, box);
    }
    // Reached only for a value outside the four enumerators, so that every path returns a shape.
    return pictures::suitPath(pictures::Suit::Spades, box);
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
    // Winding fill keeps the overlap of the two circles filled. Odd-even fill would cut a gap
    // where the small ellipse, spanning y 5 to 21, meets the body, which starts at y 18.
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
        // German hearts reuse the French heart with no markings; the empty markings path fills
        // nothing.
        case Suit::Hearts: return {frenchPath(Suit::Hearts), {}};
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
    // Only a fully opaque background gets the alpha-less RGB32 format. Anything else,
    // Qt::transparent included, needs ARGB32 to keep the alpha.
    QImage symbol(size, size, background.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    symbol.fill(background);
    QPainter painter(&symbol);
    painter.setRenderHint(QPainter::Antialiasing);
    // For size 40 the margin is 2 and the scale is 36 / 100 = 0.36, so the 100-unit box lands on
    // pixels 2 to 38.
    const double margin = size * 0.05;
    painter.translate(margin, margin);
    painter.scale((size - 2 * margin) / 100.0, (size - 2 * margin) / 100.0);
    const QColor colour = look.colourOf(suit);
    if (look.shapes == SuitShapes::French) {
        painter.fillPath(frenchPath(suit), colour);
    } else {
        const TwoTone shape = germanShape(suit);
        painter.fillPath(shape.shape, colour);
        // darker(160) divides the colour's value by 1.6.
        painter.fillPath(shape.markings, colour.darker(160));
    }
    return symbol;
}

}  // namespace torlin::respack::cardart
