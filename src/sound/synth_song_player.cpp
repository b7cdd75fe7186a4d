/*
 * Plays a MIDI song through an audio sink whose samples are rendered on a worker thread.
 * SynthSongPlayer runs on the caller's thread and posts start and stop to a SongStream that has
 * been moved to the worker. The sink pulls samples through readData, which asks the MidiRenderer
 * for frames. Each play takes a new request number, and the stream stores the number of the last
 * request it finished in a shared atomic, which playing() compares with the newest request.
 * Without a device or a sound font no stream exists, so play and stop do nothing and playing()
 * stays false.
 */
#include "sound/synth_song_player.h"

#include "sound/midi_renderer.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

#include <memory>
#include <utility>

namespace torlin::sound {

// The song's samples as the audio sink pulls them, and the sink itself. Lives on the worker
// thread: the sink pulls there, so FluidSynth renders there.
class SongStream final : public QIODevice {
public:
    SongStream(QAudioDevice device, std::filesystem::path soundFont, std::atomic<int>& finished)
        : device_(std::move(device)), soundFont_(std::move(soundFont)), finished_(finished) {}

    // The old sink is stopped first so two songs never sound together; request_ is set before any
    // finish() so that a failure below reports this request.
    void start(const std::string& song, int request) {
        stop();
        request_ = request;
        // The renderer is made on the first start and kept for later songs; when the font fails to
        // load, creation is tried again at the next start.
        if (!renderer_) renderer_ = MidiRenderer::create(soundFont_);
        if (!renderer_ || !renderer_->start(song)) {
            finish();
            return;
        }
        QAudioFormat format;
        format.setSampleRate(MidiRenderer::SampleRate);
        format.setChannelCount(MidiRenderer::Channels);
        format.setSampleFormat(QAudioFormat::Int16);
        // The device must be open for reading before the sink starts pulling from it.
        open(QIODevice::ReadOnly);
        sink_ = std::make_unique<QAudioSink>(device_, format);
        sink_->start(this);
        // A refused format or a vanished device: silence.
        if (sink_->error() != QAudio::NoError) finish();
    }

    // The sink stops before the device closes, so no pull reaches a closed device; the renderer is
    // silenced but kept.
    void stop() {
        if (sink_) sink_->stop();
        sink_.reset();
        if (isOpen()) close();
        if (renderer_) renderer_->stop();
    }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (!renderer_) return 0;
        // Whole frames only: 4096 bytes give 4096 / (2 * 2) = 1024 frames, and a remainder of one
        // to three bytes is left unfilled.
        const auto frames = static_cast<std::size_t>(maxSize) / (MidiRenderer::Channels * sizeof(std::int16_t));
        const std::size_t rendered = renderer_->render(reinterpret_cast<std::int16_t*>(data), frames);
        // The sink asks again only when it has room: what it holds is the song's last moment.
        if (rendered == 0 && renderer_->finished()) {
            // Posted rather than called here, so the sink is torn down only after this read has
            // returned; if start() for a newer song ran meanwhile, request_ differs and the old
            // song's end is ignored.
            QMetaObject::invokeMethod(this, [this, request = request_] {
                if (request == request_) finish();
            }, Qt::QueuedConnection);
        }
        return static_cast<qint64>(rendered * MidiRenderer::Channels * sizeof(std::int16_t));
    }
    // Read-only: the sink only reads, and any write is refused with -1.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // After this, playing() is false until play() takes a newer request.
    void finish() {
        stop();
        finished_.store(request_);
    }

    QAudioDevice device_;
    std::filesystem::path soundFont_;
    std::atomic<int>& finished_;
    std::unique_ptr<MidiRenderer> renderer_;
    std::unique_ptr<QAudioSink> sink_;
    int request_ = 0;
};

SynthSongPlayer::SynthSongPlayer() : SynthSongPlayer(QMediaDevices::defaultAudioOutput(), systemSoundFont()) {}

SynthSongPlayer::SynthSongPlayer(QAudioDevice device, std::optional<std::filesystem::path> soundFont)
    : device_(std::move(device)), soundFont_(std::move(soundFont)) {
    // With no stream, every other method returns at once.
    if (device_.isNull() || !soundFont_) return;
    // Not parented; once moved to the worker it is deleted there by deleteLater when the thread
    // finishes.
    stream_ = new SongStream(device_, *soundFont_, finished_);
    stream_->moveToThread(&worker_);
    QObject::connect(&worker_, &QThread::finished, stream_, &QObject::deleteLater);
    worker_.start();
}

SynthSongPlayer::~SynthSongPlayer() {
    if (stream_ == nullptr) return;
    // Blocking, so the sink and renderer stop on their own thread before the worker's event loop
    // is ended.
    QMetaObject::invokeMethod(stream_, [stream = stream_] { stream->stop(); }, Qt::BlockingQueuedConnection);
    worker_.quit();
    worker_.wait();
}

void SynthSongPlayer::play(std::string song) {
    if (stream_ == nullptr) return;
    wanted_ = true;
    // The first play gives 1 while finished_ is still 0, so playing() is true until the stream
    // stores 1.
    const int request = ++requested_;
    QMetaObject::invokeMethod(stream_, [stream = stream_, song = std::move(song), request] {
        stream->start(song, request);
    }, Qt::QueuedConnection);
}

void SynthSongPlayer::stop() {
    if (stream_ == nullptr) return;
    wanted_ = false;
    // wanted_ turns playing() false at once, before the worker has stopped anything.
    QMetaObject::invokeMethod(stream_, [stream = stream_] { stream->stop(); }, Qt::QueuedConnection);
}

bool SynthSongPlayer::playing() const { return wanted_ && finished_.load() != requested_; }

}  // namespace torlin::sound
