#pragma once

#include <QSize>

namespace torlin::respack::cardart {

// Faces and backs share their sizes; turned backs swap width and height.
inline constexpr QSize smallCard{69, 94};
inline constexpr QSize wideLargeCard{146, 198};
inline constexpr QSize narrowLargeCard{126, 198};
inline constexpr int smallSymbol = 20;
inline constexpr int largeSymbol = 40;

// The table draws small symbols with this colour transparent.
inline constexpr unsigned smallSymbolBackground = 0xffc0c0c0;

inline constexpr QSize largeCard(bool wide) { return wide ? wideLargeCard : narrowLargeCard; }

}  // namespace torlin::respack::cardart
