/*
 * Records a deal. A QTimer on the window's thread captures pictures, and engine::DealRecording
 * decides which to keep. Kept pictures go as queued closures to a QObject on a low-priority
 * encoder thread, which builds the AnimatedGif. Queued calls run in order, so start's creation of
 * the GIF comes before every frame, and save's blocking finish comes after all of them.
 */
#include "presentation/recording/deal_recorder.h"

#include "storage/atomic_file.h"

#include <span>
#include <system_error>

namespace torlin::presentation {

// encoderContext_ has no parent. The thread's finished signal deletes it there, after quit.
DealRecorder::DealRecorder(Capture capture) : capture_(std::move(capture)), encoderContext_(new QObject) {
    timer_.setInterval(engine::DealRecording::CaptureIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &DealRecorder::addFrame);
    encoderContext_->moveToThread(&encoderThread_);
    connect(&encoderThread_, &QThread::finished, encoderContext_, &QObject::deleteLater);
    // Card flights run on the window's thread; the encoder must not slow them down.
    encoderThread_.start(QThread::LowPriority);
}

DealRecorder::~DealRecorder() {
    // The encoder thread is stopped and waited for before members its closures use, such as gif_
    // and encodingTime_, go away.
    encoderThread_.quit();
    encoderThread_.wait();
}

void DealRecorder::encode(std::function<void()> work) {
    // A queued call to an object living on the encoder thread runs in that thread's event loop, in
    // the order queued. Only the time spent in work is added to encodingTime_.
    QMetaObject::invokeMethod(
        encoderContext_,
        [this, work = std::move(work)] {
            const auto begin = std::chrono::steady_clock::now();
            work();
            encodingTime_ += std::chrono::steady_clock::now() - begin;
        },
        Qt::QueuedConnection);
}

void DealRecorder::start(QSize size, int frameDelayMs) {
    frameDelayMs_ = frameDelayMs;
    recording_.start();
    encode([this, size] {
        // Reset on the encoder thread, the only thread that adds to it while recording.
        encodingTime_ = {};
        gif_ = std::make_unique<AnimatedGif>(size);
    });
    timer_.start();
    // The first frame is taken at once, not 100 ms later.
    addFrame();
}

void DealRecorder::addFrame() {
    if (!recording_.takesFrames()) return;
    // Compared as captured: the encoder thread converts what it keeps.
    const QImage picture = capture_();
    // The picture's raw bytes are what DealRecording compares to decide whether the frame is kept.
    const auto bytes = std::as_bytes(std::span(picture.constBits(), static_cast<std::size_t>(picture.sizeInBytes())));
    if (!recording_.admit(bytes)) return;
    // The delay is copied now, so a later start cannot change frames already queued.
    encode([this, picture, delay = frameDelayMs_] { gif_->addFrame(picture, delay); });
}

std::optional<std::string> DealRecorder::finishOnEncoder() {
    std::optional<std::string> bytes;
    // Waits for the frames still queued; usually none or one.
    QMetaObject::invokeMethod(
        encoderContext_,
        [this, &bytes] {
            const auto begin = std::chrono::steady_clock::now();
            bytes = gif_->finish(engine::DealRecording::LastFrameDelayMs);
            gif_.reset();
            encodingTime_ += std::chrono::steady_clock::now() - begin;
        },
        Qt::BlockingQueuedConnection);
    return bytes;
}

std::optional<SavedRecording> DealRecorder::save(const std::filesystem::path& folder,
                                                 const engine::RecordingTime& time) {
    if (!recording_.running()) return std::nullopt;
    const auto begin = std::chrono::steady_clock::now();
    timer_.stop();
    // Read before stop.
    const int frames = recording_.frameCount();
    recording_.stop();
    const std::optional<std::string> bytes = finishOnEncoder();
    if (!bytes) return std::nullopt;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return std::nullopt;
    int duplicate = 1;
    while (std::filesystem::exists(folder / engine::recordingFileName(time, duplicate), error)) ++duplicate;
    const std::filesystem::path file = folder / engine::recordingFileName(time, duplicate);
    if (!storage::writeFileAtomically(file, *bytes)) return std::nullopt;
    // savingTime covers everything from stopping the timer to the file being written.
    lastSaved_ = SavedRecording{file, frames, bytes->size(), encodingTime_, std::chrono::steady_clock::now() - begin};
    return lastSaved_;
}

}  // namespace torlin::presentation
