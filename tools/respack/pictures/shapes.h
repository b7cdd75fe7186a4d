#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

// Drawing pieces shared by the pictures: suit symbols, stars, panels and outlined lettering.
namespace torlin::respack::pictures {

enum class Suit { Hearts, Diamonds, Clubs, Spades };

inline constexpr Suit allSuits[] = {Suit::Hearts, Suit::Diamonds, Suit::Clubs, Suit::Spades};

// The symbol filling the box (drawn with its own proportions: boxes should be about square).
QPainterPath suitPath(Suit suit, const QRectF& box);
QColor suitColour(Suit suit);

QPainterPath starPath(QPointF centre, double outerRadius, double innerRadius, int points = 5);

// A glove pointing up, in a 40 x 60 box, its fingertip at (21, 2).
QPainterPath gloveOutline();

// A rounded panel with a vertical gradient, a soft gloss on its upper half and a rim.
void drawPanel(QPainter& painter, const QRectF& box, double radius, const QColor& top, const QColor& bottom,
               const QColor& rim, double rimWidth);

// Text centred in the box as one path, with an outline and a drop shadow so it reads on any
// background.
void drawOutlinedText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, const QBrush& fill,
                      const QColor& outline, double outlineWidth);

// The text's font shrunk until the text fits the width.
QFont fittedFont(QFont font, const QString& text, double width);

}  // namespace torlin::respack::pictures
