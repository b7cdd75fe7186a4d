#pragma once

#include <QImage>
#include <QSize>
#include <array>

namespace torlin::respack::cardart {

// What a back style's pictures show; each picture of a style is one variation of it.
enum class BackMotif {
    Lattice, Quatrefoil, Tracery, Carpet, Crosses, Chess, Harlequin, Shields,
    Animals, Flowers, Shapes, Places, Folk,
};

struct BackStyle {
    const char* code;  // empty for the program's own backs
    int pictures;
    BackMotif motif;
};

inline constexpr int backStyleCount = 13;
const std::array<BackStyle, backStyleCount>& backStyles();

// Back picture 1..pictures of a style, upright, at the given size.
QImage paintBack(const BackStyle& style, int picture, QSize size);
// The same back lying sideways.
QImage turnedBack(const QImage& upright);

}  // namespace torlin::respack::cardart
