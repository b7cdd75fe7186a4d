/*
 * Converts between a bitmap resource and a .bmp file by adding or removing the 14-byte file
 * header. Both directions rely on pixelOffset, which reads the header after the file header to
 * count the bytes before the pixels: that header, any channel masks stored after it, and the
 * colour table. Every read is bounds-checked, so short or malformed input gives nothing.
 */
#include "presentation/resources/bitmap_file.h"

#include "presentation/resources/little_endian.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace torlin::presentation {

namespace {

constexpr std::uint32_t fileHeaderSize = 14;
constexpr std::uint32_t fileHeaderPixelOffsetField = 10;
constexpr std::uint32_t coreHeaderSize = 12;
constexpr std::uint32_t infoHeaderSize = 40;
constexpr std::uint32_t bitFieldsCompression = 3;
constexpr std::uint32_t alphaBitFieldsCompression = 6;

std::uint64_t defaultColourCount(std::uint16_t bitsPerPixel) {
    // Up to 8 bits per pixel the table defaults to 2^bits colours (8 bits gives 256); deeper
    // pixels have no table.
    return bitsPerPixel <= 8 ? std::uint64_t{1} << bitsPerPixel : 0;
}

// A plain info header keeps its channel masks after it; later versions hold them inside.
std::uint64_t maskBytes(std::uint32_t headerSize, std::uint32_t compression) {
    if (headerSize != infoHeaderSize) {
        return 0;
    }
    if (compression == bitFieldsCompression) {
        return 12;
    }
    return compression == alphaBitFieldsCompression ? 16 : 0;
}

// Bytes before the pixels of a resource: info header, masks and colour table.
std::optional<std::uint64_t> pixelOffset(std::string_view resource) {
    const auto headerSize = readU32(resource, 0);
    if (headerSize == coreHeaderSize) {
        const auto bitsPerPixel = readU16(resource, 10);
        if (!bitsPerPixel) {
            return std::nullopt;
        }
        // Core headers use 3-byte colour entries, so 8 bits per pixel gives 12 + 768 = 780.
        return coreHeaderSize + 3 * defaultColourCount(*bitsPerPixel);
    }
    // Any other header must be at least the 40-byte info header, whose fields are read below.
    if (!headerSize || *headerSize < infoHeaderSize) {
        return std::nullopt;
    }
    const auto bitsPerPixel = readU16(resource, 14);
    const auto compression = readU32(resource, 16);
    const auto coloursUsed = readU32(resource, 32);
    if (!bitsPerPixel || !compression || !coloursUsed) {
        return std::nullopt;
    }
    // A colours-used count of 0 means the default. A 40-byte header at 4 bits with no masks gives
    // 40 + 64 = 104.
    const std::uint64_t colours = *coloursUsed != 0 ? *coloursUsed : defaultColourCount(*bitsPerPixel);
    return *headerSize + maskBytes(*headerSize, *compression) + 4 * colours;
}

}  // namespace

std::optional<std::string> bitmapFileFromResource(std::string_view resource) {
    const auto offset = pixelOffset(resource);
    // The file's size must still fit the header's 32-bit size field.
    if (!offset || *offset > resource.size() ||
        resource.size() > std::numeric_limits<std::uint32_t>::max() - fileHeaderSize) {
        return std::nullopt;
    }
    std::string file = "BM";
    appendLittleEndian<std::uint32_t>(file, static_cast<std::uint32_t>(fileHeaderSize + resource.size()));
    appendLittleEndian<std::uint32_t>(file, 0);  // two reserved words
    // The file header's pixel offset is its own 14 bytes plus the bytes before the pixels in the
    // resource.
    appendLittleEndian<std::uint32_t>(file, static_cast<std::uint32_t>(fileHeaderSize + *offset));
    file.append(resource);
    return file;
}

std::optional<std::string> bitmapResourceFromFile(std::string_view file) {
    const auto pixelsAt = readU32(file, fileHeaderPixelOffsetField);
    if (!file.starts_with("BM") || !pixelsAt) {
        return std::nullopt;
    }
    // The clamp keeps substr in range when the file is shorter than its header; pixelOffset then
    // fails on the short view.
    const std::string_view dib = file.substr(std::min<std::size_t>(file.size(), fileHeaderSize));
    const auto offset = pixelOffset(dib);
    // The resource has no room for a gap before the pixels, so a file with one is closed up.
    if (!offset || fileHeaderSize + *offset > *pixelsAt || *pixelsAt > file.size()) {
        return std::nullopt;
    }
    // Headers, masks and table are kept, then the pixels are taken from where the file says they
    // start.
    std::string resource(dib.substr(0, *offset));
    resource.append(file.substr(*pixelsAt));
    return resource;
}

}  // namespace torlin::presentation
