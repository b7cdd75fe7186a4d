#pragma once

#include "respack/cardart/card_stems.h"

#include <QColor>
#include <QImage>

namespace torlin::respack::cardart {

// French pips, or the hearts, bells, acorns and leaves that German decks show in their place.
enum class SuitShapes { French, German };

// How a deck draws its suits, so that the table's symbols match its cards.
struct SuitLook {
    SuitShapes shapes;
    QRgb hearts;
    QRgb diamonds;
    QRgb clubs;
    QRgb spades;

    QColor colourOf(Suit suit) const;
};

// A suit symbol filling a square picture; the background may be transparent.
QImage paintSuitSymbol(Suit suit, const SuitLook& look, int size, const QColor& background);

}  // namespace torlin::respack::cardart
