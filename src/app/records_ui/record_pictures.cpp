/*
 * Loads named pictures and animations from the resource library, returning an empty QImage or
 * QByteArray when the library is null or the name is not found. A picture is looked up first as a
 * data resource and then as a bitmap file, and whichever is found is decoded with
 * QImage::fromData.
 */
#include "app/records_ui/record_pictures.h"

namespace torlin::app {

namespace {

QImage decoded(const std::string& bytes) {
    // The image format is detected from the bytes; data that cannot be decoded gives a null image.
    return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
}

}  // namespace

QImage recordPicture(const presentation::ResourceLibrary* library, std::string_view name) {
    if (library == nullptr) return {};
    if (const auto png = library->read(presentation::ResourceType::rcData(), name)) return decoded(*png);
    if (const auto bitmap = library->readBitmapFile(name)) return decoded(*bitmap);
    return {};
}

QByteArray recordAnimation(const presentation::ResourceLibrary* library, std::string_view name) {
    if (library == nullptr) return {};
    const auto gif = library->read(presentation::ResourceType::gif(), name);
    if (!gif) return {};
    // Copies the GIF bytes into a QByteArray that owns them, independent of the library's buffer.
    return QByteArray(gif->data(), static_cast<qsizetype>(gif->size()));
}

}  // namespace torlin::app
