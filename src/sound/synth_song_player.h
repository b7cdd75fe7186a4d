#pragma once

#include "sound/song_player.h"

#include <QAudioDevice>
#include <QThread>

#include <atomic>
#include <filesystem>
#include <optional>

namespace torlin::sound {

class SongStream;

// Plays the song on an audio device through Qt Multimedia, rendered by FluidSynth on a thread
// of its own, so the window never waits for the synthesiser. Without a device or a sound font
// it stays silent and says it is not playing.
class SynthSongPlayer final : public SongPlayer {
public:
    // The default audio device and the system's sound font.
    SynthSongPlayer();
    SynthSongPlayer(QAudioDevice device, std::optional<std::filesystem::path> soundFont);
    ~SynthSongPlayer() override;
    SynthSongPlayer(const SynthSongPlayer&) = delete;
    SynthSongPlayer& operator=(const SynthSongPlayer&) = delete;

    void play(std::string song) override;
    void stop() override;
    bool playing() const override;

private:
    QAudioDevice device_;
    std::optional<std::filesystem::path> soundFont_;
    QThread worker_;
    SongStream* stream_ = nullptr;  // lives on the worker
    // Each play() is a new request; the stream reports the last request it has finished
    // (ended, or failed to start), so a late report of an old song cannot stop a new one.
    int requested_ = 0;
    bool wanted_ = false;
    std::atomic<int> finished_{0};
};

}  // namespace torlin::sound
