#pragma once

// The picture of a flying card.
//
// Usage: spritePicture(catalogue, card) for a face, spritePicture(catalogue, FlyingBack) for
// the current back, spritePicture(catalogue, {'N', 'o'}) for a card that moves unseen; hand
// the result to CardFlights::FlyCard or put it into a FlyingCard.

#include "engine/cards.h"
#include "presentation/catalogue/catalogue.h"

#include <QImage>

namespace torlin::presentation {

// The code that shows the current back instead of a face.
inline constexpr engine::CardCode FlyingBack{'0', '0'};

// A card-cell sized picture with transparent corners: in small art the face (or back) inside
// the one-pixel black outline with its corner pixels cut away; in large art the picture
// resampled to the cell with rounded corners. A code with no picture gives a fully
// transparent cell, so the card moves without being seen.
QImage spritePicture(const Catalogue& catalogue, engine::CardCode code);

// The small-art card cell around a 69 × 94 picture.
QImage outlinedSmallCard(const QImage& picture, QSize cell);

}  // namespace torlin::presentation
