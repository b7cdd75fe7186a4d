#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace torlin::sound {

// A sound ready for the speakers: 16-bit samples, channels interleaved.
struct WaveSound {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;

    std::int64_t frames() const { return channels == 0 ? 0 : std::ssize(samples) / channels; }
    std::chrono::milliseconds duration() const {
        return std::chrono::milliseconds(rate == 0 ? 0 : frames() * 1000 / rate);
    }
};

// Decodes a complete wave file (PCM 8 or 16 bits, or IMA ADPCM; mono or stereo; 7000 to
// 44100 Hz). Anything else, or damaged bytes, gives nothing: such a sound is simply not played.
std::optional<WaveSound> decodeWave(std::string_view bytes);

}  // namespace torlin::sound
