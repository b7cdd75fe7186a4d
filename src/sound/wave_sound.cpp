/*
 * Decodes a wave file in memory into 16-bit interleaved samples with libsndfile. decodeWave opens
 * the bytes through WaveMemoryFile, rejects formats outside the accepted set and headers whose
 * frame count cannot fit in the file, then reads all frames as shorts and trims the buffer to what
 * was actually read.
 */
#include "sound/wave_sound.h"

#include "sound/wave_memory_file.h"

#include <memory>
#include <string>

namespace torlin::sound {

namespace {

bool isPlayableFormat(const SF_INFO& info) {
    // The low bits give the sample encoding, the high bits the container type.
    const int encoding = info.format & SF_FORMAT_SUBMASK;
    const bool knownEncoding = encoding == SF_FORMAT_PCM_U8 || encoding == SF_FORMAT_PCM_16 ||
                               encoding == SF_FORMAT_IMA_ADPCM;
    return (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAV && knownEncoding &&
           (info.channels == 1 || info.channels == 2) && info.samplerate >= 7000 &&
           info.samplerate <= 44100;
}

// No encoding here spends less than four bits a sample, so a header that claims more frames
// than that is damaged; trusting it would allocate without bound.
bool fitsInFile(const SF_INFO& info, std::size_t fileSize) {
    // A stereo header in a 1000-byte file may claim at most 1000 frames (2000 samples against 2000
    // half-bytes); zero frames are refused too.
    return info.frames > 0 && static_cast<std::uint64_t>(info.frames) * static_cast<std::uint64_t>(info.channels) <=
                                  static_cast<std::uint64_t>(fileSize) * 2;
}

}  // namespace

std::optional<WaveSound> decodeWave(std::string_view bytes) {
    WaveMemoryFile file{std::string(bytes)};
    SF_INFO info{};
    // file is declared first, so it outlives the handle, and sf_close runs on every return.
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> handle(file.open(SFM_READ, info), &sf_close);
    if (!handle || !isPlayableFormat(info) || !fitsInFile(info, bytes.size())) return std::nullopt;
    WaveSound sound{info.samplerate, info.channels, {}};
    sound.samples.resize(static_cast<std::size_t>(info.frames * info.channels));
    const sf_count_t read = sf_readf_short(handle.get(), sound.samples.data(), info.frames);
    // Fewer frames than the header claimed are kept; none at all gives nothing.
    if (read <= 0) return std::nullopt;
    sound.samples.resize(static_cast<std::size_t>(read * info.channels));
    return sound;
}

}  // namespace torlin::sound
