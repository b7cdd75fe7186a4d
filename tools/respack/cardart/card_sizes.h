#pragma once

#include "presentation/layout/card_sizes.h"

#include <QSize>

namespace torlin::respack::cardart {

// Faces and backs share their sizes; turned backs swap width and height.
inline constexpr QSize smallCard{presentation::SmallCardWidth, presentation::SmallCardHeight};
inline constexpr QSize wideLargeCard{presentation::WideFaceWidth, presentation::LargeFaceHeight};
inline constexpr QSize narrowLargeCard{presentation::NarrowFaceWidth, presentation::LargeFaceHeight};
inline constexpr int smallSymbol = 20;
inline constexpr int largeSymbol = 40;

// The table draws small symbols with this colour transparent.
inline constexpr unsigned smallSymbolBackground = 0xffc0c0c0;

inline constexpr QSize largeCard(bool wide) { return wide ? wideLargeCard : narrowLargeCard; }

}  // namespace torlin::respack::cardart
