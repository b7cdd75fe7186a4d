#pragma once

#include "sound/output.h"

#include <QAudioDevice>
#include <QBuffer>
#include <QByteArray>
#include <QDeadlineTimer>

#include <memory>

class QAudioSink;

namespace torlin::sound {

// Plays sounds on the default audio device through Qt Multimedia. Without a device, or when
// the device refuses the sound, it stays silent but keeps the sound's time, so that a waiting
// play still paces the game.
class AudioSinkOutput final : public SoundOutput {
public:
    AudioSinkOutput();
    ~AudioSinkOutput() override;
    AudioSinkOutput(const AudioSinkOutput&) = delete;
    AudioSinkOutput& operator=(const AudioSinkOutput&) = delete;

    void play(const WaveSound& sound, bool wait) override;

    bool hasDevice() const { return !device_.isNull(); }
    // True until the current sound has ended or been cut off.
    bool isPlaying() const;

private:
    void stop();
    void startOnDevice(const WaveSound& sound);
    // Keeps the window painting while it waits; input and received messages stay queued.
    void waitUntilEnd();

    QAudioDevice device_;
    std::unique_ptr<QAudioSink> sink_;
    QByteArray pcm_;
    QBuffer buffer_;
    QDeadlineTimer end_;
};

}  // namespace torlin::sound
