#pragma once

#include "respack/cardart/deck_styles.h"
#include "respack/cardart/svg_deck.h"

#include <QImage>

namespace torlin::respack::cardart {

// A card face of a deck style at the given size, drawn from the style's deck.
QImage paintFace(const FaceStyle& style, const SvgDeck& deck, Rank rank, Suit suit, QSize size);

}  // namespace torlin::respack::cardart
