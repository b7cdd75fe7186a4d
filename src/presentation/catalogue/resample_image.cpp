/*
 * Decodes PNG bytes while keeping the colour type read from the header, and resizes RGB or RGBA
 * pictures bilinearly. decodePng and pngPictureOf produce a PngPicture whose QImage format follows
 * that type (ARGB32 with alpha, RGB32 without). resampleImage checks the type, then rebuilds the
 * image through bilinear, which mixes the four nearest source pixels channel by channel.
 * resampledPicture wraps a plain QImage this way, so its colour type is always RGB or RGBA.
 */
#include "presentation/catalogue/resample_image.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace torlin::presentation {

namespace {

// Signature (8 bytes), IHDR length and type (8), width and height (8), bit depth, colour type.
constexpr std::size_t ColourTypeOffset = 25;
constexpr std::string_view PngSignature{"\x89PNG\r\n\x1A\n", 8};

// The header must be longer than the offset and start with the PNG signature; otherwise the bytes
// are not treated as PNG at all.
std::optional<PngColourType> headerColourType(std::string_view bytes) {
    if (bytes.size() <= ColourTypeOffset || bytes.substr(0, PngSignature.size()) != PngSignature) return {};
    // The byte is cast through unsigned char so that values above 127 do not turn negative; the
    // value is not checked against the enum.
    return static_cast<PngColourType>(static_cast<unsigned char>(bytes[ColourTypeOffset]));
}

bool hasAlpha(PngColourType type) { return type == PngColourType::Rgba || type == PngColourType::GreyAlpha; }

// Grey and palette pictures become RGB32, and the grey-with-alpha type becomes ARGB32.
QImage::Format formatFor(PngColourType type) {
    return hasAlpha(type) ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

// The four weights always sum to 1; with values 0 and 100 in the top row, fx = 0.25 and fy = 0,
// the result is lround(25) = 25.
int mix(std::array<int, 4> values, double fx, double fy) {
    const double mixed = values[0] * (1 - fx) * (1 - fy) + values[1] * fx * (1 - fy) +
                         values[2] * (1 - fx) * fy + values[3] * fx * fy;
    return static_cast<int>(std::lround(mixed));
}

// ARGB32 holds straight alpha, so colour and alpha are mixed independently of each other.
QRgb mixPixels(std::array<QRgb, 4> p, double fx, double fy) {
    return qRgba(mix({qRed(p[0]), qRed(p[1]), qRed(p[2]), qRed(p[3])}, fx, fy),
                 mix({qGreen(p[0]), qGreen(p[1]), qGreen(p[2]), qGreen(p[3])}, fx, fy),
                 mix({qBlue(p[0]), qBlue(p[1]), qBlue(p[2]), qBlue(p[3])}, fx, fy),
                 mix({qAlpha(p[0]), qAlpha(p[1]), qAlpha(p[2]), qAlpha(p[3])}, fx, fy));
}

QImage bilinear(const QImage& source, int width, int height) {
    QImage target(width, height, source.format());
    const int sourceWidth = source.width();
    const int sourceHeight = source.height();
    for (int y = 0; y < height; ++y) {
        // The source position is y × (sourceHeight − 1) / height; for a 100-row source and 50
        // target rows, y = 49 maps to 97.02, mixing rows 97 and 98 with fy = 0.02.
        const double sy = static_cast<double>(y) * (sourceHeight - 1) / height;
        const int iy = static_cast<int>(sy);
        const int iy1 = std::min(iy + 1, sourceHeight - 1);
        const auto* row0 = reinterpret_cast<const QRgb*>(source.constScanLine(iy));
        const auto* row1 = reinterpret_cast<const QRgb*>(source.constScanLine(iy1));
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double sx = static_cast<double>(x) * (sourceWidth - 1) / width;
            const int ix = static_cast<int>(sx);
            const int ix1 = std::min(ix + 1, sourceWidth - 1);
            out[x] = mixPixels({row0[ix], row0[ix1], row1[ix], row1[ix1]}, sx - ix, sy - iy);
        }
    }
    return target;
}

}  // namespace

std::optional<PngPicture> decodePng(std::string_view bytes) {
    const auto colourType = headerColourType(bytes);
    if (!colourType) return {};
    QImage image = QImage::fromData(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())), "PNG");
    if (image.isNull()) return {};
    // Decoding twice is avoided: the header supplies the type, and Qt's decoder supplies the
    // pixels, which are then converted to the matching format.
    return PngPicture{image.convertToFormat(formatFor(*colourType)), *colourType};
}

PngPicture pngPictureOf(const QImage& image) {
    const PngColourType type = image.hasAlphaChannel() ? PngColourType::Rgba : PngColourType::Rgb;
    return {image.convertToFormat(formatFor(type)), type};
}

void resampleImage(PngPicture& picture, int width, int height) {
    // The type check comes before the size check, so an unsupported type throws even when the
    // sizes would leave the picture untouched.
    if (picture.colourType != PngColourType::Rgb && picture.colourType != PngColourType::Rgba) {
        throw std::invalid_argument("Only COLOR_RGBALPHA and COLOR_RGB formats are supported");
    }
    // A source of one pixel or less along either axis is also left as it was.
    if (width <= 1 || height <= 1 || picture.image.width() <= 1 || picture.image.height() <= 1) return;
    // Converting again makes the QRgb reads in bilinear valid, even if the caller put another
    // format into the image.
    picture.image = bilinear(picture.image.convertToFormat(formatFor(picture.colourType)), width, height);
}

QImage resampledPicture(const QImage& picture, int width, int height) {
    if (picture.isNull() || picture.size() == QSize(width, height)) return picture;
    // pngPictureOf only yields RGB or RGBA, so the call below never throws.
    PngPicture png = pngPictureOf(picture);
    resampleImage(png, width, height);
    return png.image;
}

}  // namespace torlin::presentation
