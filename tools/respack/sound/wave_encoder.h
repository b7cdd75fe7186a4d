#pragma once

#include <span>
#include <string>

namespace torlin::respack {

enum class WaveEncoding { Pcm8, Pcm16, ImaAdpcm };

struct WaveFormat {
    WaveEncoding encoding;
    int rate;
    int channels;
};

// A complete RIFF/WAVE file of the samples (-1..1, channels interleaved) in the format.
std::string encodeWave(std::span<const float> samples, const WaveFormat& format);

}  // namespace torlin::respack
