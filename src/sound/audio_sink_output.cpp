/*
 * Plays WaveSound samples on the default output device through a QAudioSink that reads from an
 * in-memory buffer. Each play first cuts off the previous sound, sets a deadline of the sound's
 * duration and, when a device exists, starts the sink. isPlaying then follows the sink's state, or
 * the deadline when no sink is running. A waiting play runs a local event loop that ends when the
 * sink leaves the active state or when the deadline plus some slack has passed.
 */
#include "sound/audio_sink_output.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>

namespace torlin::sound {

namespace {

// A device reports the end of a sound a little after its last sample has gone out.
constexpr int deviceSlackMs = 500;

QAudioFormat formatOf(const WaveSound& sound) {
    QAudioFormat format;
    format.setSampleRate(sound.rate);
    format.setChannelCount(sound.channels);
    // Samples are always 16-bit, matching the int16 data copied in startOnDevice.
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

}  // namespace

AudioSinkOutput::AudioSinkOutput() : device_(QMediaDevices::defaultAudioOutput()) {}

// Stops the sink while buffer_ still exists: members are destroyed in reverse order, so sink_
// would outlive the buffer it reads.
AudioSinkOutput::~AudioSinkOutput() { stop(); }

void AudioSinkOutput::play(const WaveSound& sound, bool wait) {
    stop();
    // Set before the device is tried, so a missing or refusing device still keeps the sound's
    // time.
    end_ = QDeadlineTimer(sound.duration().count(), Qt::PreciseTimer);
    if (hasDevice()) startOnDevice(sound);
    if (wait) waitUntilEnd();
}

bool AudioSinkOutput::isPlaying() const {
    if (sink_) return sink_->state() == QAudio::ActiveState;
    return !end_.hasExpired();
}

void AudioSinkOutput::stop() {
    if (sink_) sink_->stop();
    sink_.reset();
    buffer_.close();
    // A default QDeadlineTimer is already expired, so isPlaying turns false at once when no sink
    // is running.
    end_ = QDeadlineTimer();
}

void AudioSinkOutput::startOnDevice(const WaveSound& sound) {
    // pcm_ is a member because buffer_ reads from it for as long as the sink plays.
    pcm_ = QByteArray(reinterpret_cast<const char*>(sound.samples.data()),
                      static_cast<qsizetype>(sound.samples.size() * sizeof(std::int16_t)));
    buffer_.setBuffer(&pcm_);
    buffer_.open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device_, formatOf(sound));
    sink_->start(&buffer_);
    // A refused format or a vanished device leaves the sink stopped with an error: stay silent.
    if (sink_->error() != QAudio::NoError) {
        sink_.reset();
        buffer_.close();
    }
}

void AudioSinkOutput::waitUntilEnd() {
    if (!isPlaying()) return;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    limit.setTimerType(Qt::PreciseTimer);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Example: with 800 ms left and a sink, the loop waits at most 1300 ms; without a sink it
    // waits the 800 ms.
    int remainingMs = static_cast<int>(end_.remainingTime());
    if (sink_) {
        QObject::connect(sink_.get(), &QAudioSink::stateChanged, &loop, [&loop](QAudio::State state) {
            if (state != QAudio::ActiveState) loop.quit();
        });
        remainingMs += deviceSlackMs;
    }
    limit.start(remainingMs);
    // Paint events still run, while clicks and network messages stay queued until the sound ends.
    loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

}  // namespace torlin::sound
