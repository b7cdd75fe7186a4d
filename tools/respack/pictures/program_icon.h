#pragma once

#include <QImage>
#include <array>

namespace torlin::respack::pictures {

// The sizes the desktop's icon theme asks for, in pixels square.
inline constexpr std::array<int, 6> programIconSizes{16, 32, 48, 64, 128, 256};

// The program's desktop icon: a fan of cards on a round felt, drawn afresh at each size so
// that the small ones stay sharp.
QImage programIcon(int size);

}  // namespace torlin::respack::pictures
