#pragma once

#include "presentation/resources/resource_library.h"

#include <QImage>
#include <QSize>
#include <string_view>

namespace torlin::presentation {

// Pictures read from a library; a missing or undecodable resource gives a null image.
QImage readPngPicture(const ResourceLibrary& library, std::string_view name);
QImage readBitmapPicture(const ResourceLibrary& library, std::string_view name);
QImage readJpegPicture(const ResourceLibrary& library, std::string_view name);

// A bitmap of a fixed size with the picture drawn at its top-left corner over `fill`.
QImage intoBitmap(const QImage& picture, QSize size, QColor fill);

// Silver is the transparent colour of the small suit symbols.
inline constexpr QRgb Silver = 0xFFC0C0C0u;

// A copy in which every pixel of `colour` is fully transparent.
QImage withColourTransparent(const QImage& picture, QRgb colour);
// The same for silver.
QImage withSilverTransparent(const QImage& picture);

// Repaints the four-connected area of colour `from` that touches the top-left pixel.
void floodFillFromCorner(QImage& picture, QRgb from, QRgb to);

}  // namespace torlin::presentation
