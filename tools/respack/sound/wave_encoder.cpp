/*
 * Turns float samples into a RIFF/WAVE file in memory through libsndfile, then corrects its fact
 * chunk. encodeWave opens a WaveMemoryFile for writing with the rate, channel count and sndfile
 * format, and writes every frame. It then closes the handle, copies out the bytes and patches the
 * frame count before returning them.
 */
#include "respack/sound/wave_encoder.h"

#include "sound/wave_memory_file.h"

#include <cstdint>
#include <stdexcept>

namespace torlin::respack {

namespace {

int sndfileFormat(WaveEncoding encoding) {
    switch (encoding) {
        case WaveEncoding::Pcm8: return SF_FORMAT_WAV | SF_FORMAT_PCM_U8;
        case WaveEncoding::Pcm16: return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        case WaveEncoding::ImaAdpcm: return SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM;
    }
    // Reached only for a value outside the three listed encodings.
    return 0;
}

void putLittleEndian32(std::string& bytes, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[offset + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
}

std::uint32_t littleEndian32(const std::string& bytes, std::size_t offset) {
    std::uint32_t value = 0;
    // The loop reads from the highest byte down, so the byte at offset ends up least significant.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]);
    return value;
}

// libsndfile counts whole blocks in the fact chunk of a compressed wave (and halves the count
// for stereo); players that trust it would cut the sound or play the padding, so give the true
// number of frames.
void setFactFrames(std::string& wave, std::uint32_t frames) {
    // Chunks follow the 12-byte RIFF header, each an 8-byte id and size plus a body padded to even
    // length: a 20-byte chunk at 12 puts the next at 40.
    for (std::size_t chunk = 12; chunk + 8 <= wave.size();) {
        const std::uint32_t size = littleEndian32(wave, chunk + 4);
        // A PCM file has no fact chunk, so the walk ends without changing anything.
        if (wave.compare(chunk, 4, "fact") == 0 && size >= 4 && chunk + 12 <= wave.size()) {
            putLittleEndian32(wave, chunk + 8, frames);
            return;
        }
        chunk += 8 + size + (size % 2);
    }
}

}  // namespace

std::string encodeWave(std::span<const float> samples, const WaveFormat& format) {
    sound::WaveMemoryFile file;
    SF_INFO info{};
    info.samplerate = format.rate;
    info.channels = format.channels;
    info.format = sndfileFormat(format.encoding);
    SNDFILE* handle = file.open(SFM_WRITE, info);
    if (handle == nullptr)
        throw std::runtime_error(std::string("cannot encode a wave: ") + sf_strerror(nullptr));
    // Frames count sample groups: 1000 interleaved stereo values make 500 frames.
    const sf_count_t frames = static_cast<sf_count_t>(samples.size()) / format.channels;
    const sf_count_t written = sf_writef_float(handle, samples.data(), frames);
    // The handle is closed before the write count is checked, so it is released on a short write
    // as well.
    sf_close(handle);
    if (written != frames) throw std::runtime_error("cannot encode a wave: short write");
    std::string wave = file.bytes();
    setFactFrames(wave, static_cast<std::uint32_t>(frames));
    return wave;
}

}  // namespace torlin::respack
