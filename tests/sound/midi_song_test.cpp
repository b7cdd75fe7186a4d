// The background song rendered by FluidSynth, without an audio device.
#include "sound/midi_summary.h"

#include "presentation/resources/resource_library.h"
#include "sound/midi_renderer.h"
#include "sound/synth_song_player.h"

#include <QMediaDevices>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

namespace torlin::sound {
namespace {

using presentation::ResourceLibrary;
using presentation::ResourceType;

// Opens the library anew on each call. A missing song yields an empty string, which SetUp's MThd
// check rejects.
std::string builtSong() {
    return ResourceLibrary::openFile(std::filesystem::path(TORLIN_LIBRARY_DIR) / "TorlinOwn.dll")
        .read(ResourceType::rcData(), "MidiSong")
        .value_or("");
}

// Audio collected from the renderer, with helpers that measure it in seconds.
struct Rendering {
    std::vector<std::int16_t> samples;  // interleaved stereo
    // Length in seconds is samples divided by channels and by sample rate.
    double seconds() const { return static_cast<double>(samples.size()) / MidiRenderer::Channels / MidiRenderer::SampleRate; }
    // Turns seconds into sample indices scaled by Channels, so ranges start on a whole frame.
    // Indices are clamped to the sample count, so a range past the end shrinks. An empty range
    // gives 0 instead of dividing by zero.
    double rms(double fromSecond, double toSecond) const {
        const auto at = [&](double second) {
            return std::min(samples.size(),
                            static_cast<std::size_t>(second * MidiRenderer::SampleRate) * MidiRenderer::Channels);
        };
        double sum = 0;
        for (std::size_t index = at(fromSecond); index < at(toSecond); ++index) sum += double(samples[index]) * samples[index];
        const std::size_t count = at(toSecond) - at(fromSecond);
        return count == 0 ? 0.0 : std::sqrt(sum / static_cast<double>(count));
    }
};

// Pulls the song as an audio sink would, in blocks, until it ends or `limitSeconds` of audio.
Rendering renderUntilEnd(MidiRenderer& renderer, double limitSeconds) {
    // Block counts frames. The buffer holds Block times Channels samples.
    constexpr std::size_t Block = 4096;
    Rendering rendering;
    std::vector<std::int16_t> block(Block * MidiRenderer::Channels);
    // The limit is checked before each block, so the result can overshoot it by up to one block.
    while (rendering.seconds() < limitSeconds) {
        const std::size_t frames = renderer.render(block.data(), Block);
        rendering.samples.insert(rendering.samples.end(), block.begin(),
                                 block.begin() + static_cast<std::ptrdiff_t>(frames * MidiRenderer::Channels));
        // A short block means the renderer reached the end of the song.
        if (frames < Block) break;
    }
    return rendering;
}

// The members are initialised when the fixture is constructed, before SetUp. SetUp asserts on the
// font, the renderer and the song header; a failed ASSERT there skips the test body.
class MidiSongTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(soundFont_.has_value()) << "scripts/install-deps installs a General MIDI sound font";
        renderer_ = MidiRenderer::create(*soundFont_);
        ASSERT_NE(renderer_, nullptr);
        ASSERT_TRUE(song_.starts_with("MThd"));
    }

    std::optional<std::filesystem::path> soundFont_ = systemSoundFont();
    std::unique_ptr<MidiRenderer> renderer_;
    std::string song_ = builtSong();
};

// The second round shows that start() after a finished song plays it again from the beginning. The
// limit of three song lengths keeps a renderer that never finishes from looping forever.
TEST_F(MidiSongTest, TheBuiltSongSoundsToItsEndAndCanBePlayedAgain) {
    const double songSeconds = sound_test::summarizeMidi(song_).seconds;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(renderer_->start(song_));
        const Rendering rendering = renderUntilEnd(*renderer_, 3 * songSeconds);
        EXPECT_TRUE(renderer_->finished());
        // The whole song, then only the last notes dying away.
        EXPECT_GE(rendering.seconds(), songSeconds - 0.1);
        EXPECT_LE(rendering.seconds(), songSeconds + 5.0);
        // Audible from its first second to its last bars, and never clipping.
        EXPECT_GT(rendering.rms(0, 1), 300.0);
        EXPECT_GT(rendering.rms(songSeconds - 5, songSeconds - 1), 300.0);
        const auto [low, high] = std::minmax_element(rendering.samples.begin(), rendering.samples.end());
        EXPECT_GT(*high, 3000);
        EXPECT_GT(*low, -32768);
        EXPECT_LT(*high, 32767);
        // Once finished, render() returns zero frames for any further call.
        EXPECT_EQ(renderer_->render(std::vector<std::int16_t>(2 * 64).data(), 64), 0U) << "nothing after the end";
    }
}

// After stop(), render() returns nothing at once.
TEST_F(MidiSongTest, StopSilencesAtOnceAndBytesThatAreNoSongPlayNothing) {
    ASSERT_TRUE(renderer_->start(song_));
    const Rendering opening = renderUntilEnd(*renderer_, 2.0);
    EXPECT_GT(opening.rms(0, 2), 300.0);
    renderer_->stop();
    EXPECT_TRUE(renderer_->finished());
    std::vector<std::int16_t> block(2 * 512);
    EXPECT_EQ(renderer_->render(block.data(), 512), 0U);

    // Three inputs that are not songs: empty bytes, a RIFF/WAVE preamble, and the song with its
    // MThd tag cut off. Each must be refused, and render() must then return nothing.
    for (const std::string& notASong : {std::string(), std::string("RIFF\0\0\0\0WAVE", 12), song_.substr(4)}) {
        EXPECT_FALSE(renderer_->start(notASong));
        EXPECT_EQ(renderer_->render(block.data(), 512), 0U);
    }
    // A missing sound font file makes create() return null instead of a renderer.
    EXPECT_EQ(MidiRenderer::create("/nonexistent/font.sf2"), nullptr);
}

// No audio device, or no sound font: the song is silent and the window sees it is not playing.
TEST_F(MidiSongTest, WithoutADeviceOrASoundFontThePlayerStaysSilent) {
    // A default-constructed QAudioDevice is Qt's null device.
    SynthSongPlayer noDevice(QAudioDevice(), soundFont_);
    noDevice.play(song_);
    EXPECT_FALSE(noDevice.playing());
    SynthSongPlayer noFont(QMediaDevices::defaultAudioOutput(), std::nullopt);
    noFont.play(song_);
    EXPECT_FALSE(noFont.playing());
    // stop() on a player that never started leaves it not playing.
    noFont.stop();
    EXPECT_FALSE(noFont.playing());
}

}  // namespace
}  // namespace torlin::sound
