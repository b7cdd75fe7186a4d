/*
 * Writes Windows cursors as byte strings: a .cur file wrapping one 32-bit image, and a RIFF ACON
 * animated cursor whose frames are such .cur files. cursorImage builds the bitmap body. cursorFile
 * puts a one-entry directory in front of it. animatedCursorFile wraps one .cur per frame in chunks
 * after an animation header. Every number is written little-endian through appendLittleEndian.
 */
#include "respack/pictures/cursor_files.h"

#include "presentation/resources/little_endian.h"

#include <cstdint>

namespace torlin::respack::pictures {

namespace {

using presentation::appendLittleEndian;

constexpr std::uint16_t cursorResourceType = 2;
// The directory is 6 bytes plus one 16-byte entry, so the image data starts at offset 22.
constexpr std::uint32_t directorySize = 6 + 16;
constexpr std::uint32_t infoHeaderSize = 40;
constexpr std::uint32_t framesAreCursors = 1;

void appendU16(std::string& out, std::uint16_t value) { appendLittleEndian(out, value); }
void appendU32(std::string& out, std::uint32_t value) { appendLittleEndian(out, value); }

// The 1-bit mask that older systems draw with: set where the cursor is see-through.
std::string transparencyMask(const QImage& image) {
    // Mask rows are padded to whole 4-byte words: width 32 needs 4 bytes, width 33 needs 8.
    const int rowBytes = (image.width() + 31) / 32 * 4;
    std::string mask;
    // The bottom row comes first, matching the bitmap's row order.
    for (int y = image.height() - 1; y >= 0; --y) {
        std::string row(static_cast<std::size_t>(rowBytes), '\0');
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 0)
                row[static_cast<std::size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
        }
        mask += row;
    }
    return mask;
}

// The image as a bottom-up 32-bit device-independent bitmap followed by its mask; the
// header's height counts both halves, as icon and cursor images do.
std::string cursorImage(const QImage& source) {
    // Converting first makes pixel() return unpremultiplied ARGB whatever the source format.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const std::string mask = transparencyMask(image);
    const auto pixelBytes = static_cast<std::uint32_t>(image.width() * image.height() * 4);
    std::string out;
    appendU32(out, infoHeaderSize);
    appendU32(out, static_cast<std::uint32_t>(image.width()));
    // A 32-px tall image records 64, covering the colour rows and the mask rows.
    appendU32(out, static_cast<std::uint32_t>(image.height() * 2));
    appendU16(out, 1);
    appendU16(out, 32);
    appendU32(out, 0);
    appendU32(out, pixelBytes + static_cast<std::uint32_t>(mask.size()));
    // The remaining four header fields are zero.
    for (int i = 0; i < 4; ++i) appendU32(out, 0);
    for (int y = image.height() - 1; y >= 0; --y) {
        // A QRgb is 0xAARRGGBB; written little-endian it becomes the bytes B, G, R, A, the layout
        // of a 32-bit bitmap pixel.
        for (int x = 0; x < image.width(); ++x) appendU32(out, image.pixel(x, y));
    }
    return out + mask;
}

void appendChunk(std::string& out, const char* id, const std::string& body) {
    // A chunk is a four-character id, then a size that counts the body but not the pad byte.
    out.append(id, 4);
    appendU32(out, static_cast<std::uint32_t>(body.size()));
    out += body;
    // Odd bodies get one zero byte, so the next chunk starts at an even offset.
    if (body.size() % 2 != 0) out.push_back('\0');
}

std::string aniHeader(std::uint32_t frameCount, int jiffiesPerFrame) {
    std::string header;
    // 36 is the byte size of this header: nine 32-bit fields.
    appendU32(header, 36);
    appendU32(header, frameCount);
    appendU32(header, frameCount);                     // steps: each frame once, in order
    for (int i = 0; i < 4; ++i) appendU32(header, 0);  // size and depth come from the frames
    appendU32(header, static_cast<std::uint32_t>(jiffiesPerFrame));
    appendU32(header, framesAreCursors);
    return header;
}

}  // namespace

std::string cursorFile(const QImage& image, QPoint hotSpot) {
    const std::string body = cursorImage(image);
    std::string out;
    // Reserved 0, resource type 2 for cursors, and one image.
    appendU16(out, 0);
    appendU16(out, cursorResourceType);
    appendU16(out, 1);
    // Width and height 256 are written as 0; cursors here are far smaller.
    out.push_back(static_cast<char>(image.width() & 0xFF));
    out.push_back(static_cast<char>(image.height() & 0xFF));
    out.push_back('\0');
    out.push_back('\0');
    // In a cursor directory entry, these two fields hold the hot spot.
    appendU16(out, static_cast<std::uint16_t>(hotSpot.x()));
    appendU16(out, static_cast<std::uint16_t>(hotSpot.y()));
    appendU32(out, static_cast<std::uint32_t>(body.size()));
    appendU32(out, directorySize);
    return out + body;
}

std::string animatedCursorFile(const std::vector<QImage>& frames, QPoint hotSpot, int jiffiesPerFrame) {
    // The list body begins with its type, then holds one icon chunk per frame.
    std::string frameList = "fram";
    for (const QImage& frame : frames) appendChunk(frameList, "icon", cursorFile(frame, hotSpot));

    std::string form = "ACON";
    // The anih header chunk comes before the frame list.
    appendChunk(form, "anih", aniHeader(static_cast<std::uint32_t>(frames.size()), jiffiesPerFrame));
    appendChunk(form, "LIST", frameList);

    std::string out;
    // One RIFF chunk wraps the whole form; its size covers the ACON type and both sub-chunks.
    appendChunk(out, "RIFF", form);
    return out;
}

}  // namespace torlin::respack::pictures
