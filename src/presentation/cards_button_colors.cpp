/*
 * Recolours the red-design button pictures pixel by pixel to the chosen colour: channels are
 * rearranged or derived, then lightened toward white by a percentage. Round sets treat every pixel
 * alike; square sets lighten only pixels near pure red, and for CardTextured recolour only those.
 * Each pixel keeps its alpha.
 */
#include "presentation/cards_button_colors.h"

#include "presentation/window_size.h"

#include <cmath>

namespace torlin::presentation {

namespace {

struct Channels {
    int r, g, b;
};

// Red passes through unchanged; the other colours rebuild each channel from the source channels.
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
    case ButtonColor::Orange: {
        // Only pixels where red exceeds both green and blue change. E.g. (200, 40, 20): b = 14, g
        // = 14 + round(74.4) = 88, giving (200, 88, 14).
        if (c.g >= c.r || c.b >= c.r) {
            return c;
        }
        const int b = roundHalfEven(0.7 * c.b);
        return {c.r, b + roundHalfEven(0.4 * (c.r - b)), b};
    }
    case ButtonColor::CardTextured:
        return {roundHalfEven(0.7 * c.r), 0, c.r};
    }
    return c;
}

// 0 keeps the channel, 100 makes it 255. E.g. x = 100 at 50: 100 + 77.5 = 177.5, rounded half to
// even to 178.
int lightenChannel(int x, int lighten) { return roundHalfEven(x + (255 - x) * lighten / 100.0); }

Channels lightenAll(Channels c, int lighten) {
    if (lighten == 0) {
        return c;
    }
    return {lightenChannel(c.r, lighten), lightenChannel(c.g, lighten), lightenChannel(c.b, lighten)};
}

bool isNearRed(Channels c) {
    constexpr double nearRedDistance = 180.0;
    const double dr = c.r - 255.0;
    // Euclidean distance from (255, 0, 0). E.g. (200, 40, 20) lies about 71 away, so it counts as
    // near red.
    return std::sqrt(dr * dr + static_cast<double>(c.g) * c.g + static_cast<double>(c.b) * c.b) < nearRedDistance;
}

Channels channelsOf(QRgb colour) { return {qRed(colour), qGreen(colour), qBlue(colour)}; }

QRgb withChannels(QRgb original, Channels c) { return qRgba(c.r, c.g, c.b, qAlpha(original)); }

}  // namespace

QRgb mapRoundSetColor(QRgb colour, ButtonColor color, int lighten) {
    return withChannels(colour, lightenAll(swapChannels(channelsOf(colour), color), lighten));
}

// In the square set, pixels that are not near red keep their rearranged channels unlightened;
// under CardTextured they stay exactly as stored.
QRgb mapSquareSetColor(QRgb colour, ButtonColor color, int lighten) {
    const Channels original = channelsOf(colour);
    const bool nearRed = isNearRed(original);
    Channels mapped = original;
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

QImage mapButtonPicture(const QImage& picture, const ButtonTint& tint) {
    // An identity tint returns the picture itself, in its own format; any other gives an ARGB32
    // copy.
    if (tint.isIdentity()) {
        return picture;
    }
    QImage mapped = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < mapped.height(); ++y) {
        // Each ARGB32 scan line is an array of QRgb, one per pixel.
        auto* line = reinterpret_cast<QRgb*>(mapped.scanLine(y));
        for (int x = 0; x < mapped.width(); ++x) {
            line[x] = mapButtonColor(line[x], tint);
        }
    }
    return mapped;
}

}  // namespace torlin::presentation
