/*
 * Reads the header of a RIFF/WAVE file by walking the chunks that follow the 12-byte RIFF/WAVE
 * preamble. The format fields come from fmt, an optional frame count from fact, and the byte size
 * from data. The file is refused unless both fmt and data were found and block align is non-zero,
 * since frames() divides by it.
 */
#include "sound/wave_header.h"

#include <cstring>

namespace torlin::sound_test {

namespace {

// memcpy avoids unaligned reads. The value comes in host byte order, which matches RIFF's
// little-endian fields on little-endian hosts.
template <typename Value>
Value at(std::string_view bytes, std::size_t offset) {
    Value value{};
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

}  // namespace

std::optional<WaveHeader> readWaveHeader(std::string_view file) {
    if (file.size() < 12 || file.substr(0, 4) != "RIFF" || file.substr(8, 4) != "WAVE") return std::nullopt;
    WaveHeader header;
    bool hasFormat = false;
    bool hasData = false;
    for (std::size_t chunk = 12; chunk + 8 <= file.size();) {
        const std::string_view id = file.substr(chunk, 4);
        const auto size = at<std::uint32_t>(file, chunk + 4);
        const std::size_t body = chunk + 8;
        if (id == "fmt " && size >= 16) {
            header.formatTag = at<std::uint16_t>(file, body);
            header.channels = at<std::uint16_t>(file, body + 2);
            header.rate = at<std::uint32_t>(file, body + 4);
            header.blockAlign = at<std::uint16_t>(file, body + 12);
            header.bits = at<std::uint16_t>(file, body + 14);
            // A fmt body of at least 20 bytes carries an extension, with samples per block at
            // offset 18.
            if (size >= 20) header.samplesPerBlock = at<std::uint16_t>(file, body + 18);
            hasFormat = true;
        } else if (id == "fact" && size >= 4) {
            header.factFrames = at<std::uint32_t>(file, body);
        } else if (id == "data") {
            header.dataBytes = size;
            hasData = true;
        }
        // RIFF pads odd-sized chunks by one byte: a 7-byte body puts the next chunk 8 bytes on.
        chunk = body + size + (size % 2);
    }
    if (!hasFormat || !hasData || header.blockAlign == 0) return std::nullopt;
    return header;
}

}  // namespace torlin::sound_test
