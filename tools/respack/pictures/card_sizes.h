#pragma once

#include "presentation/layout/card_sizes.h"

#include <QSize>

namespace torlin::respack::pictures {

// The card picture sizes of the small window and of the larger ones.
inline constexpr QSize smallCard{presentation::SmallCardWidth, presentation::SmallCardHeight};
inline constexpr QSize largeCard{presentation::WideFaceWidth, presentation::LargeFaceHeight};

// The corner radius of a card drawn at this size.
inline double cardCornerRadius(QSize card) { return card.width() * 0.07; }

}  // namespace torlin::respack::pictures
