#pragma once

#include "engine/deal_recording.h"
#include "presentation/recording/animated_gif.h"

#include <QImage>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace torlin::presentation {

// What the last save wrote.
struct SavedRecording {
    std::filesystem::path file;
    int frames = 0;
    std::size_t bytes = 0;
    std::chrono::nanoseconds encodingTime{};  // spent on the encoder thread over the whole deal
    std::chrono::nanoseconds savingTime{};    // the window waited for the save
};

// Records the deal on the table as an animated GIF: every 100 ms a picture of the capture
// area is taken and, when it differs from the last one kept, handed to an encoder thread
// that adds it to the GIF at once, so saving at the end of the deal only finishes the file.
class DealRecorder final : public QObject {
public:
    // The picture of the capture area, of the size given at the start.
    using Capture = std::function<QImage()>;

    explicit DealRecorder(Capture capture);
    ~DealRecorder() override;

    // A new recording whose frames are shown `frameDelayMs` each; takes its first frame.
    void start(QSize size, int frameDelayMs);
    // The capture timer runs: the recording has started and has not been saved.
    bool running() const { return timer_.isActive(); }
    // Takes a frame now (the timer does it every 100 ms); nothing when not running or full.
    void addFrame();
    int frameCount() const { return recording_.frameCount(); }
    // Stops the recording and writes it into `folder`, made when missing, named after
    // `time`; nothing when it could not be written, and then no file is left behind.
    std::optional<SavedRecording> save(const std::filesystem::path& folder, const engine::RecordingTime& time);
    const std::optional<SavedRecording>& lastSaved() const { return lastSaved_; }

private:
    // Runs `work` on the encoder thread, after everything handed to it before.
    void encode(std::function<void()> work);
    std::optional<std::string> finishOnEncoder();

    Capture capture_;
    QTimer timer_;
    engine::DealRecording recording_;
    int frameDelayMs_ = 1000;
    QThread encoderThread_;
    QObject* encoderContext_;  // lives on the encoder thread
    // Used on the encoder thread only, between start and save.
    std::unique_ptr<AnimatedGif> gif_;
    std::chrono::nanoseconds encodingTime_{};
    std::optional<SavedRecording> lastSaved_;
};

}  // namespace torlin::presentation
