#pragma once

#include <QImage>
#include <QSize>
#include <string>

namespace torlin::respack::cardart {

// Background sets are numbered 1..10, tints 0..6.
inline constexpr int backgroundSetCount = 10;
inline constexpr int backgroundTintCount = 7;

// The default background, stored in the program itself rather than in the library.
inline constexpr int defaultBackgroundSet = 2;
inline constexpr int defaultBackgroundTint = 0;

inline constexpr QSize smallWindowBackground{760, 500};
inline constexpr QSize largeWindowBackground{1920, 1080};

// "Fon" + two-digit set + tint code, for example "Fon07Ye".
std::string backgroundName(int set, int tint);

QImage paintBackground(int set, int tint, QSize size);

}  // namespace torlin::respack::cardart
