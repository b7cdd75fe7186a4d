/*
 * Recolours the caption pictures pixel by pixel. Scheme 1 and schemes out of range return the
 * picture unchanged. Scheme 2 has an orange rule of its own, and schemes 3 to 7 go through the
 * round button set's colour mapping.
 */
#include "app/caption_colours.h"

#include "presentation/cards_button/colors.h"
#include "presentation/layout/window_size.h"

namespace torlin::app {

namespace {

using presentation::ButtonColor;

// Scheme 2 is an orange of its own; the others are the buttons' channel swaps.
QRgb recoloured(QRgb pixel, int scheme) {
    switch (scheme) {
        case 2: {
            const int red = qRed(pixel);
            int green = qGreen(pixel);
            int blue = qBlue(pixel);
            // Only pixels where red is the strongest channel change. For example, (200, 100, 50):
            // blue becomes round(0.7·50) = 35, and green becomes 35 + round(0.4·165) = 101, giving
            // (200, 101, 35).
            if (green < red && blue < red) {
                blue = presentation::roundHalfEven(0.7 * std::min(blue, green));
                green = blue + presentation::roundHalfEven(0.4 * (red - blue));
            }
            return qRgba(red, green, blue, qAlpha(pixel));
        }
        case 3: return presentation::mapRoundSetColor(pixel, ButtonColor::Yellow, 0);
        case 4: return presentation::mapRoundSetColor(pixel, ButtonColor::Green, 0);
        case 5: return presentation::mapRoundSetColor(pixel, ButtonColor::Blue, 0);
        case 6: return presentation::mapRoundSetColor(pixel, ButtonColor::Navy, 0);
        case 7: return presentation::mapRoundSetColor(pixel, ButtonColor::Violet, 0);
        default: return pixel;
    }
}

}  // namespace

QImage captionInColours(const QImage& picture, int scheme) {
    // A null picture also comes back as it is, with no conversion.
    if (scheme <= 1 || scheme > CaptionColourSchemes || picture.isNull()) return picture;
    // Straight alpha, so the channel rules see the colours as drawn.
    QImage coloured = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < coloured.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(coloured.scanLine(y));
        for (int x = 0; x < coloured.width(); ++x) line[x] = recoloured(line[x], scheme);
    }
    return coloured;
}

}  // namespace torlin::app
