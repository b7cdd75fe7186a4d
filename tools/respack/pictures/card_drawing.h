#pragma once

#include "respack/pictures/shapes.h"

#include <QPainter>
#include <QRectF>
#include <QString>

namespace torlin::respack::pictures {

// Small playing cards for the decorations: a face with its rank in two corners and one
// large suit symbol, and a back with a lattice pattern.
void drawCardFace(QPainter& painter, const QRectF& card, Suit suit, const QString& rank);
void drawCardBack(QPainter& painter, const QRectF& card);

}  // namespace torlin::respack::pictures
