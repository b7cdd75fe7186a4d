#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace torlin::sound {

// The General MIDI sound font the system offers, if any: Debian's default, else one of the
// fonts its packages install.
std::optional<std::filesystem::path> systemSoundFont();

// A standard MIDI file rendered to 16-bit stereo PCM by FluidSynth. No audio device and no
// thread of its own: whoever owns it pulls the samples, so it renders wherever it is asked to.
class MidiRenderer {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;

    // Nothing when the sound font cannot be loaded.
    static std::unique_ptr<MidiRenderer> create(const std::filesystem::path& soundFont);
    ~MidiRenderer();
    MidiRenderer(const MidiRenderer&) = delete;
    MidiRenderer& operator=(const MidiRenderer&) = delete;

    // Starts `song` from its beginning, cutting off what sounds; false when the bytes are not a
    // standard MIDI file.
    bool start(std::string_view song);
    // Silence at once.
    void stop();
    // Fills up to `frames` stereo frames; fewer once the song has ended and its last notes have
    // died away, none after that.
    std::size_t render(std::int16_t* interleaved, std::size_t frames);
    bool finished() const;

private:
    struct Synth;
    explicit MidiRenderer(std::unique_ptr<Synth> synth);
    std::unique_ptr<Synth> synth_;
};

}  // namespace torlin::sound
