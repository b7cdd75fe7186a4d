/*
 * Turns drawn QImages into packed resources: PNG as raw data, BMP as a bitmap resource and JPEG as
 * a jpeg resource. It also supplies the transparent canvas and painter hints the drawings use.
 * Each resource maker first converts the image to a fixed pixel format and then calls encoded,
 * which writes the file into an in-memory buffer.
 */
#include "respack/pictures/resource_encoding.h"

#include <QBuffer>
#include <QByteArray>
#include <stdexcept>

namespace torlin::respack::pictures {

namespace {

// Qt's 0 to 100 quality scale; only jpegResource passes it.
constexpr int jpegQuality = 92;

// A quality of -1 leaves the choice to Qt's writer for that format.
std::string encoded(const QImage& image, const char* format, int quality = -1) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Only a missing image plugin makes this fail, and then no picture can be made at all.
    if (!image.save(&buffer, format, quality)) {
        throw std::runtime_error(std::string("cannot encode a picture as ") + format);
    }
    // The whole encoded file, headers included, is returned as a byte string.
    return bytes.toStdString();
}

}  // namespace

QImage transparentCanvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void smoothen(QPainter& painter) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

PackedResource pngResource(std::string name, const QImage& image) {
    // Images with alpha go out as straight (non-premultiplied) ARGB32, and opaque ones as RGB32.
    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    return {presentation::ResourceType::rcData(), std::move(name), encoded(image.convertToFormat(format), "PNG")};
}

PackedResource bitmapResource(std::string name, const QImage& image) {
    // RGB888 gives 24-bit pixels before the BMP writer runs.
    return {presentation::ResourceType::bitmap(), std::move(name),
            encoded(image.convertToFormat(QImage::Format_RGB888), "BMP")};
}

PackedResource jpegResource(std::string name, const QImage& image) {
    return {presentation::ResourceType::jpeg(), std::move(name),
            encoded(image.convertToFormat(QImage::Format_RGB32), "JPG", jpegQuality)};
}

}  // namespace torlin::respack::pictures
