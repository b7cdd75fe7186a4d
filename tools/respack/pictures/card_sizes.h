#pragma once

#include <QSize>

namespace torlin::respack::pictures {

// The card picture sizes of the small window and of the larger ones.
inline constexpr QSize smallCard{69, 94};
inline constexpr QSize largeCard{146, 198};

// The corner radius of a card drawn at this size.
inline double cardCornerRadius(QSize card) { return card.width() * 0.07; }

}  // namespace torlin::respack::pictures
