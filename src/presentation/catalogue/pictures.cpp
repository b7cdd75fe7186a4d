/*
 * Reads PNG, BMP and JPEG pictures out of a resource library into QImage. Also holds small pixel
 * helpers for the catalogue: padding a picture onto a fixed bitmap, keying one colour to
 * transparency, and repainting the background area that touches the top-left corner.
 */
#include "presentation/catalogue/pictures.h"

#include <QByteArray>
#include <QPainter>
#include <vector>

namespace torlin::presentation {

namespace {

QImage decode(const std::optional<std::string>& bytes, const char* format) {
    if (!bytes) return {};
    // fromRawData wraps the bytes without copying them; QImage::fromData decodes into its own
    // buffer during the call, so the image does not depend on `bytes` afterwards.
    return QImage::fromData(QByteArray::fromRawData(bytes->data(), static_cast<qsizetype>(bytes->size())), format);
}

}  // namespace

QImage readPngPicture(const ResourceLibrary& library, std::string_view name) {
    return decode(library.read(ResourceType::rcData(), name), "PNG");
}

QImage readBitmapPicture(const ResourceLibrary& library, std::string_view name) {
    return decode(library.readBitmapFile(name), "BMP");
}

QImage readJpegPicture(const ResourceLibrary& library, std::string_view name) {
    return decode(library.read(ResourceType::jpeg(), name), "JPG");
}

QImage intoBitmap(const QImage& picture, QSize size, QColor fill) {
    QImage bitmap(size, QImage::Format_RGB32);
    // The fill shows wherever the picture is transparent or smaller than `size`; any part larger
    // than `size` is cut off.
    bitmap.fill(fill);
    QPainter painter(&bitmap);
    painter.drawImage(0, 0, picture);
    return bitmap;
}

QImage withColourTransparent(const QImage& picture, QRgb colour) {
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    // Both sides are compared with alpha forced to opaque, so a pixel matches by its colour alone,
    // whatever alpha it had; a match becomes 0, which is transparent black.
    const QRgb opaque = colour | 0xFF000000u;
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if ((row[x] | 0xFF000000u) == opaque) row[x] = 0;
        }
    }
    return result;
}

QImage withSilverTransparent(const QImage& picture) { return withColourTransparent(picture, Silver); }

void floodFillFromCorner(QImage& picture, QRgb from, QRgb to) {
    // With from equal to to, each repainted pixel would still match and be pushed again without
    // end.
    if (picture.isNull() || from == to) return;
    // Alpha is dropped here, so the result is opaque throughout.
    picture = picture.convertToFormat(QImage::Format_RGB32);
    const auto colourAt = [&picture](QPoint p) { return picture.pixel(p) | 0xFF000000u; };
    // Nothing is filled unless the corner itself has the colour `from`.
    if (colourAt({0, 0}) != (from | 0xFF000000u)) return;
    std::vector<QPoint> pending{{0, 0}};
    picture.setPixel(0, 0, to);
    while (!pending.empty()) {
        const QPoint point = pending.back();
        pending.pop_back();
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint next = point + step;
            if (!picture.valid(next) || colourAt(next) != (from | 0xFF000000u)) continue;
            // The pixel is repainted before it is pushed, so it no longer matches `from` and is
            // not queued a second time.
            picture.setPixel(next, to);
            pending.push_back(next);
        }
    }
}

}  // namespace torlin::presentation
