#pragma once

#include <QImage>
#include <QRgb>

#include <cstdint>
#include <span>

namespace torlin::presentation {

// The button colours (`ColorSB`). Only the red design is stored; the others are made
// from it by swapping and scaling colour channels.
enum class ButtonColor : std::uint8_t { Red, Green, Blue, Navy, Yellow, Violet, Orange, CardTextured };

// How a button's stored red pictures are recoloured.
struct ButtonTint {
    ButtonColor color = ButtonColor::Red;
    int lighten = 0;      // `KLightSB`: percent towards white, 0..100
    bool squareSet = false;  // the square-ended set recolours only its red parts fully

    bool isIdentity() const { return color == ButtonColor::Red && lighten == 0; }
};

// One colour of the round set's pictures or ramp.
QRgb mapRoundSetColor(QRgb colour, ButtonColor color, int lighten);

// One colour of the square set's pictures: channel swaps apply everywhere, but lightening
// and the card texture touch only the near-red parts, leaving the set's other colours alone.
QRgb mapSquareSetColor(QRgb colour, ButtonColor color, int lighten);

QRgb mapButtonColor(QRgb colour, const ButtonTint& tint);

// Every pixel of a picture, alpha kept. The red design without lightening is returned as is.
QImage mapButtonPicture(const QImage& picture, const ButtonTint& tint);

// The middle of a round red button at a standard height (30, 45 or 60) is drawn line by
// line: one colour per pixel row from the top, height − 1 rows. Empty for other heights.
std::span<const QRgb> middleRamp(int height);


}  // namespace torlin::presentation
