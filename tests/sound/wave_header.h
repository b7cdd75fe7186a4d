#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace torlin::sound_test {

// The fields of a RIFF/WAVE file read straight from its chunks, to check what libsndfile wrote
// without asking libsndfile.
struct WaveHeader {
    std::uint16_t formatTag = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;
    std::uint16_t samplesPerBlock = 0;  // IMA ADPCM only
    std::uint32_t dataBytes = 0;
    std::optional<std::uint32_t> factFrames;

    // Frames the file holds by its own account: the fact chunk when there is one.
    std::uint32_t frames() const { return factFrames ? *factFrames : dataBytes / blockAlign; }
};

std::optional<WaveHeader> readWaveHeader(std::string_view file);

}  // namespace torlin::sound_test
