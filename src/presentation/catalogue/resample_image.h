#pragma once

#include <QImage>
#include <optional>
#include <string_view>

namespace torlin::presentation {

// The colour types a PNG header can declare.
enum class PngColourType { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, Rgba = 6 };

// A decoded PNG with the colour type its header declared; RGB pictures are held as
// Format_RGB32, RGBA ones as Format_ARGB32 (straight alpha).
struct PngPicture {
    QImage image;
    PngColourType colourType = PngColourType::Rgb;
};

std::optional<PngPicture> decodePng(std::string_view bytes);

// A picture as the PNG it would be saved as: RGBA when it has an alpha channel, else RGB.
PngPicture pngPictureOf(const QImage& image);

// Bilinear resize in place of an RGB or RGBA picture, each channel mixed from the four
// neighbours and rounded. A target size of 1 or less leaves the picture as it was. Any
// other colour type throws std::invalid_argument.
void resampleImage(PngPicture& picture, int width, int height);

// A picture of the window's own making resampled as above; one of that size already is
// returned as it is.
QImage resampledPicture(const QImage& picture, int width, int height);

}  // namespace torlin::presentation
