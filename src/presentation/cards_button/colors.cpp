/*
 * Recolours the stored red button artwork into the other button colours, and holds per-row colour
 * ramps for the middles of round buttons at the three standard heights. A colour is split into
 * channels, rearranged or scaled for the target colour, optionally lightened towards white by a
 * percentage, and reassembled with its original alpha. The round set applies all of this to every
 * pixel. The square set swaps channels everywhere but lightens, and applies the card texture, only
 * on pixels near pure red. mapButtonPicture runs the chosen mapping over a whole image.
 */
#include "presentation/cards_button/colors.h"

#include "presentation/layout/window_size.h"

#include <array>
#include <cmath>

namespace torlin::presentation {

namespace {

struct Channels {
    int r, g, b;
};

// Red is the stored design, so it maps to itself; the other colours rebuild each channel from the
// stored ones. For example, Green exchanges red and green, so (200, 40, 30) becomes (40, 200, 30),
// and Navy reverses the order to (30, 40, 200).
Channels swapChannels(Channels c, ButtonColor color) {
    switch (color) {
    case ButtonColor::Red:
        return c;
    case ButtonColor::Green:
        return {c.g, c.r, c.b};
    case ButtonColor::Blue:
        return {c.b, c.r, c.r};
    case ButtonColor::Navy:
        return {c.b, c.g, c.r};
    case ButtonColor::Yellow:
        return {c.r, c.r, c.b};
    case ButtonColor::Violet:
        return {c.r, c.g, c.r};
    // Orange changes only reddish pixels, where red exceeds both other channels. Blue is cut to 70
    // %, and green is moved 40 % of the way from that blue up to red. For (200, 40, 30): b = 21,
    // green = 21 + round(0.4 × 179) = 21 + 72 = 93, giving (200, 93, 21).
    case ButtonColor::Orange: {
        if (c.g >= c.r || c.b >= c.r) {
            return c;
        }
        const int b = roundHalfEven(0.7 * c.b);
        return {c.r, b + roundHalfEven(0.4 * (c.r - b)), b};
    }
    // The card texture drops green: red becomes 70 % of the stored red and blue takes the stored
    // red, so (200, 40, 30) becomes (140, 0, 200).
    case ButtonColor::CardTextured:
        return {roundHalfEven(0.7 * c.r), 0, c.r};
    }
    return c;
}

// Moves a channel the given percent of its distance to 255, rounding halves to even: 100 at 50 %
// is 100 + 155 × 0.5 = 177.5, which rounds to 178. 0 % leaves it unchanged and 100 % gives 255.
int lightenChannel(int x, int lighten) { return roundHalfEven(x + (255 - x) * lighten / 100.0); }

Channels lightenAll(Channels c, int lighten) {
    if (lighten == 0) {
        return c;
    }
    return {lightenChannel(c.r, lighten), lightenChannel(c.g, lighten), lightenChannel(c.b, lighten)};
}

// Near red means within Euclidean distance 180 of (255, 0, 0). (200, 100, 50) lies about 125 away
// and counts; (100, 100, 100) lies about 210 away and does not.
bool isNearRed(Channels c) {
    constexpr double nearRedDistance = 180.0;
    const double dr = c.r - 255.0;
    return std::sqrt(dr * dr + static_cast<double>(c.g) * c.g + static_cast<double>(c.b) * c.b) < nearRedDistance;
}

Channels channelsOf(QRgb colour) { return {qRed(colour), qGreen(colour), qBlue(colour)}; }

QRgb withChannels(QRgb original, Channels c) { return qRgba(c.r, c.g, c.b, qAlpha(original)); }

}  // namespace

QRgb mapRoundSetColor(QRgb colour, ButtonColor color, int lighten) {
    return withChannels(colour, lightenAll(swapChannels(channelsOf(colour), color), lighten));
}

// The near-red test uses the stored colour before any swap, so the same pixels are lightened
// whatever the target colour.
QRgb mapSquareSetColor(QRgb colour, ButtonColor color, int lighten) {
    const Channels original = channelsOf(colour);
    const bool nearRed = isNearRed(original);
    Channels mapped = original;
    // In the card texture, non-red pixels stay exactly as stored. Near-red ones get 60 % of red,
    // 70 % of green, and the stored red as blue, so (220, 30, 30) becomes (132, 21, 220).
    if (color == ButtonColor::CardTextured) {
        if (nearRed) {
            mapped = {roundHalfEven(0.6 * original.r), roundHalfEven(0.7 * original.g), original.r};
        }
    } else {
        mapped = swapChannels(original, color);
    }
    return withChannels(colour, nearRed ? lightenAll(mapped, lighten) : mapped);
}

QRgb mapButtonColor(QRgb colour, const ButtonTint& tint) {
    return tint.squareSet ? mapSquareSetColor(colour, tint.color, tint.lighten)
                          : mapRoundSetColor(colour, tint.color, tint.lighten);
}

// The red tint without lightening returns the input itself. Any other tint works on an ARGB32
// copy, so each pixel can be rewritten in place through its scan line.
QImage mapButtonPicture(const QImage& picture, const ButtonTint& tint) {
    if (tint.isIdentity()) {
        return picture;
    }
    QImage mapped = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < mapped.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(mapped.scanLine(y));
        for (int x = 0; x < mapped.width(); ++x) {
            line[x] = mapButtonColor(line[x], tint);
        }
    }
    return mapped;
}

namespace {

// Edge, shadow, a light band fading into red, a dark seam, red brightening downwards, edge.
constexpr std::array<QRgb, 29> Ramp30 = {
    qRgb(128, 0, 0),     qRgb(17, 0, 0),      qRgb(135, 91, 91),   qRgb(232, 173, 173), qRgb(223, 163, 163),
    qRgb(215, 153, 153), qRgb(207, 145, 145), qRgb(200, 136, 136), qRgb(194, 127, 127), qRgb(188, 117, 117),
    qRgb(184, 108, 108), qRgb(180, 99, 99),   qRgb(178, 89, 89),   qRgb(176, 80, 80),   qRgb(152, 36, 36),
    qRgb(136, 0, 0),     qRgb(144, 0, 0),     qRgb(153, 0, 0),     qRgb(161, 0, 0),     qRgb(170, 0, 0),
    qRgb(178, 0, 0),     qRgb(187, 0, 0),     qRgb(195, 0, 0),     qRgb(204, 0, 0),     qRgb(212, 0, 0),
    qRgb(221, 0, 0),     qRgb(229, 0, 0),     qRgb(238, 0, 0),     qRgb(128, 0, 0)};

constexpr std::array<QRgb, 44> Ramp45 = {
    qRgb(128, 0, 0),     qRgb(11, 0, 0),      qRgb(132, 93, 93),   qRgb(239, 180, 180), qRgb(233, 175, 175),
    qRgb(227, 169, 169), qRgb(221, 162, 162), qRgb(215, 156, 156), qRgb(210, 150, 150), qRgb(206, 144, 144),
    qRgb(201, 139, 139), qRgb(196, 133, 133), qRgb(193, 127, 127), qRgb(189, 121, 121), qRgb(186, 115, 115),
    qRgb(183, 109, 109), qRgb(181, 103, 103), qRgb(178, 97, 97),   qRgb(178, 91, 91),   qRgb(176, 85, 85),
    qRgb(176, 79, 79),   qRgb(175, 74, 74),   qRgb(153, 34, 34),   qRgb(136, 0, 0),     qRgb(141, 0, 0),
    qRgb(147, 0, 0),     qRgb(153, 0, 0),     qRgb(158, 0, 0),     qRgb(164, 0, 0),     qRgb(170, 0, 0),
    qRgb(175, 0, 0),     qRgb(181, 0, 0),     qRgb(187, 0, 0),     qRgb(192, 0, 0),     qRgb(198, 0, 0),
    qRgb(204, 0, 0),     qRgb(209, 0, 0),     qRgb(215, 0, 0),     qRgb(221, 0, 0),     qRgb(227, 0, 0),
    qRgb(232, 0, 0),     qRgb(238, 0, 0),     qRgb(244, 0, 0),     qRgb(128, 0, 0)};

// Row 54 continues the red steps of about 4 (229, 233, 238).
constexpr std::array<QRgb, 59> Ramp60 = {
    qRgb(128, 0, 0),     qRgb(9, 0, 0),       qRgb(131, 94, 94),   qRgb(243, 183, 183), qRgb(237, 178, 178),
    qRgb(232, 174, 174), qRgb(228, 169, 169), qRgb(224, 165, 165), qRgb(219, 159, 159), qRgb(214, 156, 156),
    qRgb(210, 151, 151), qRgb(206, 147, 147), qRgb(202, 142, 142), qRgb(199, 138, 138), qRgb(196, 134, 134),
    qRgb(193, 129, 129), qRgb(190, 125, 125), qRgb(189, 120, 120), qRgb(185, 116, 116), qRgb(183, 111, 111),
    qRgb(181, 107, 107), qRgb(180, 102, 102), qRgb(177, 97, 97),   qRgb(176, 93, 93),   qRgb(175, 89, 89),
    qRgb(174, 84, 84),   qRgb(173, 80, 80),   qRgb(172, 75, 75),   qRgb(172, 71, 71),   qRgb(150, 33, 33),
    qRgb(132, 0, 0),     qRgb(136, 0, 0),     qRgb(140, 0, 0),     qRgb(144, 0, 0),     qRgb(148, 0, 0),
    qRgb(153, 0, 0),     qRgb(157, 0, 0),     qRgb(161, 0, 0),     qRgb(165, 0, 0),     qRgb(170, 0, 0),
    qRgb(174, 0, 0),     qRgb(178, 0, 0),     qRgb(182, 0, 0),     qRgb(187, 0, 0),     qRgb(191, 0, 0),
    qRgb(195, 0, 0),     qRgb(200, 0, 0),     qRgb(204, 0, 0),     qRgb(208, 0, 0),     qRgb(212, 0, 0),
    qRgb(217, 0, 0),     qRgb(221, 0, 0),     qRgb(225, 0, 0),     qRgb(229, 0, 0),     qRgb(233, 0, 0),
    qRgb(238, 0, 0),     qRgb(242, 0, 0),     qRgb(246, 0, 0),     qRgb(128, 0, 0)};

}  // namespace

// Only heights 30, 45 and 60 have ramps; any other height gives an empty span, and the ramp loop
// in the face drawing then draws nothing.
std::span<const QRgb> middleRamp(int height) {
    switch (height) {
    case 30:
        return Ramp30;
    case 45:
        return Ramp45;
    case 60:
        return Ramp60;
    default:
        return {};
    }
}

}  // namespace torlin::presentation
