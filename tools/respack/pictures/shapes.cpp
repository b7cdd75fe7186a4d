/*
 * Builds the vector pieces the pictures share: suit symbols, star polygons, a glove outline, a
 * glossy rounded panel, outlined and shadowed lettering, and a font shrinker. Each suit is drawn
 * once in a unit square and mapped onto the caller's box by a scale-and-move transform. Paths are
 * rebuilt on every call, with no state kept between calls. The painting helpers use the painter
 * they are handed; drawOutlinedText saves and restores its state, but drawPanel leaves its last
 * pen and brush set.
 */
#include "respack/pictures/shapes.h"

#include "respack/pictures/palette.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QTransform>
#include <cmath>
#include <numbers>

namespace torlin::respack::pictures {

namespace {

// Symbols are designed in a unit square and scaled to the box.
QPainterPath unitHeart() {
    QPainterPath path;
    // The heart starts at its top notch, draws the left lobe down to the point at (0.5, 1.0), then
    // mirrors it about x = 0.5 back up to the notch.
    path.moveTo(0.5, 0.24);
    path.cubicTo(0.38, 0.0, 0.0, 0.02, 0.02, 0.36);
    path.cubicTo(0.04, 0.62, 0.34, 0.78, 0.5, 1.0);
    path.cubicTo(0.66, 0.78, 0.96, 0.62, 0.98, 0.36);
    path.cubicTo(1.0, 0.02, 0.62, 0.0, 0.5, 0.24);
    return path;
}

QPainterPath unitDiamond() {
    QPainterPath path;
    path.moveTo(0.5, 0.0);
    // The side points sit at x 0.1 and 0.9, so the diamond is narrower than its box, and the
    // control points lie inside the straight edges, so the sides bow inward.
    path.quadTo(0.66, 0.3, 0.9, 0.5);
    path.quadTo(0.66, 0.7, 0.5, 1.0);
    path.quadTo(0.34, 0.7, 0.1, 0.5);
    path.quadTo(0.34, 0.3, 0.5, 0.0);
    return path;
}

QPainterPath unitStem() {
    QPainterPath path;
    // A flared foot from y 0.62 down to the bottom edge, 0.44 wide at its base, shared by the
    // spade and the club.
    path.moveTo(0.47, 0.62);
    path.quadTo(0.44, 0.9, 0.28, 1.0);
    path.lineTo(0.72, 1.0);
    path.quadTo(0.56, 0.9, 0.53, 0.62);
    path.closeSubpath();
    return path;
}

QPainterPath unitSpade() {
    QPainterPath path;
    path.moveTo(0.5, 0.0);
    path.cubicTo(0.36, 0.2, 0.02, 0.36, 0.02, 0.6);
    path.cubicTo(0.02, 0.84, 0.34, 0.88, 0.5, 0.7);
    path.cubicTo(0.66, 0.88, 0.98, 0.84, 0.98, 0.6);
    path.cubicTo(0.98, 0.36, 0.64, 0.2, 0.5, 0.0);
    // The union merges the overlapping stem into a single outline, so a fill or stroke shows no
    // seam where they meet.
    return path.united(unitStem());
}

QPainterPath unitClub() {
    QPainterPath path;
    // Three lobes of radius 0.23 and a bridging rectangle overlap. Winding fill plus simplified
    // merges them into one outline, where odd-even filling would leave the overlaps as holes.
    path.addEllipse(QPointF(0.5, 0.26), 0.23, 0.23);
    path.addEllipse(QPointF(0.26, 0.58), 0.23, 0.23);
    path.addEllipse(QPointF(0.74, 0.58), 0.23, 0.23);
    path.addRect(QRectF(0.4, 0.35, 0.2, 0.3));
    path.setFillRule(Qt::WindingFill);
    return path.simplified().united(unitStem());
}

QPainterPath unitSuit(Suit suit) {
    switch (suit) {
        case Suit::Hearts:
            return unitHeart();
        case Suit::Diamonds:
            return unitDiamond();
        case Suit::Clubs:
            return unitClub();
        case Suit::Spades:
            return unitSpade();
    }
    // Reached only for a value outside the four suits, and gives an empty path.
    return {};
}

}  // namespace

QPainterPath suitPath(Suit suit, const QRectF& box) {
    QTransform toBox;
    toBox.translate(box.left(), box.top());
    // The scale acts on points before the translation, so unit (x, y) lands at (left + x·width,
    // top + y·height). For example, the heart's tip (0.5, 1.0) in the box (18, 20, 24, 24) lands
    // at (30, 44).
    toBox.scale(box.width(), box.height());
    return toBox.map(unitSuit(suit));
}

// Hearts and diamonds are wine red; clubs and spades are ink.
QColor suitColour(Suit suit) { return suit == Suit::Hearts || suit == Suit::Diamonds ? palette::wine : palette::ink; }

QPainterPath starPath(QPointF centre, double outerRadius, double innerRadius, int points) {
    QPainterPath path;
    // The path has 2·points vertices, with outer ones at even indexes and inner ones at odd
    // indexes, spaced π/points apart and starting straight up at −π/2. For five points they are
    // 36° apart.
    for (int i = 0; i < 2 * points; ++i) {
        const double radius = i % 2 == 0 ? outerRadius : innerRadius;
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        const QPointF point = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        if (i == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    path.closeSubpath();
    return path;
}

// The finger is centred at x 21.25 with its top at y 2, and it is joined to the fist and the thumb
// into one closed outline.
QPainterPath gloveOutline() {
    QPainterPath finger;
    finger.addRoundedRect(QRectF(16, 2, 10.5, 34), 5.25, 5.25);
    QPainterPath fist;
    fist.addRoundedRect(QRectF(8, 24, 26, 24), 8, 8);
    QPainterPath thumb;
    thumb.addEllipse(QRectF(3, 27, 13, 9));
    return finger.united(fist).united(thumb);
}

void drawPanel(QPainter& painter, const QRectF& box, double radius, const QColor& top, const QColor& bottom,
               const QColor& rim, double rimWidth) {
    // The rectangle is inset by half the rim width so the stroke stays inside the box. With box x
    // 4 and a rim of 3, the path runs at 5.5 and the stroke reaches back to 4.
    const QRectF inner = box.adjusted(rimWidth / 2, rimWidth / 2, -rimWidth / 2, -rimWidth / 2);
    QLinearGradient body(inner.topLeft(), inner.bottomLeft());
    body.setColorAt(0, top);
    body.setColorAt(1, bottom);
    painter.setPen(QPen(rim, rimWidth));
    painter.setBrush(body);
    painter.drawRoundedRect(inner, radius, radius);

    // The gloss is inset one more rim width and its bottom is cut by half the panel's height, so
    // it covers only the upper half, inside the rim.
    const QRectF glossBox = inner.adjusted(rimWidth, rimWidth, -rimWidth, -inner.height() / 2);
    QLinearGradient gloss(glossBox.topLeft(), glossBox.bottomLeft());
    gloss.setColorAt(0, QColor(255, 255, 255, 70));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    // The painter keeps this empty pen and the gloss brush after return, so callers set their own
    // before drawing further.
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawRoundedRect(glossBox, radius * 0.8, radius * 0.8);
}

void drawOutlinedText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, const QBrush& fill,
                      const QColor& outline, double outlineWidth) {
    QPainterPath path;
    // The text is laid out with its baseline at y 0; the translate below moves it into the box.
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    const QFontMetricsF metrics(font);
    // Centre on the font's line box rather than the ink, so every language sits at one height.
    const double baseline = box.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    // The ink is centred horizontally, and the baseline is centred vertically on the line box. For
    // a box centre of 32, ascent 24 and descent 6, the baseline lands at 41 and the line box spans
    // 17 to 47.
    path.translate(box.center().x() - bounds.center().x(), baseline);

    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::shadow);
    // The shadow is shifted 0.6·width + 0.5 down and right, so 2.3 px for an outline width of 3.
    painter.drawPath(path.translated(outlineWidth * 0.6 + 0.5, outlineWidth * 0.6 + 0.5));
    // The stroke is drawn before the fill, so the fill covers the stroke's inner half and only
    // half the outline width shows outside the glyphs.
    painter.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

QFont fittedFont(QFont font, const QString& text, double width) {
    // The loop stops at 6 px even if the text is still too wide. A font sized in points reports a
    // pixel size of −1 and is returned unchanged.
    while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > width) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

}  // namespace torlin::respack::pictures
