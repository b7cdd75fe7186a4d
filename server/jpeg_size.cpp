/*
 * Finds a JPEG's pixel size by walking its marker segments from the start-of-image marker to the
 * first frame header, decoding no image data; any layout it does not expect gives nothing.
 */
#include "server/jpeg_size.h"

namespace torlin::server {

namespace {

int byteAt(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }
int wordAt(std::string_view bytes, std::size_t at) { return byteAt(bytes, at) * 256 + byteAt(bytes, at + 1); }

// Start-of-frame markers: every coding process, not the DHT (C4), JPG (C8) and DAC (CC) markers.
bool isFrameHeader(int marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

}  // namespace

std::optional<PictureSize> jpegSize(std::string_view bytes) {
    if (bytes.size() < 4 || byteAt(bytes, 0) != 0xFF || byteAt(bytes, 1) != 0xD8) return std::nullopt;
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (byteAt(bytes, at) != 0xFF) return std::nullopt;
        const int marker = byteAt(bytes, at + 1);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image data before any frame header
        // The length is big-endian and counts its own two bytes but not the marker, so the next
        // marker lies 2 + length bytes on.
        const std::size_t length = static_cast<std::size_t>(wordAt(bytes, at + 2));
        if (length < 2 || at + 2 + length > bytes.size()) return std::nullopt;
        if (isFrameHeader(marker)) {
            if (length < 7) return std::nullopt;
            // From the marker, precision is at offset 4, height at 5 and width at 7; bytes 00 FA
            // then 00 C8 give height 250, width 200.
            return PictureSize{wordAt(bytes, at + 7), wordAt(bytes, at + 5)};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace torlin::server
