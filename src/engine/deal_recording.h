#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace torlin::engine {

// Which pictures of a deal's recording are kept. The window captures the table every
// CaptureIntervalMs and offers each picture as bytes; a picture equal to the last one kept
// adds nothing, so a long wait at a button costs no frames, and the count stops at MaxFrames.
class DealRecording {
public:
    static constexpr int MaxFrames = 250;
    static constexpr int CaptureIntervalMs = 100;
    static constexpr int LastFrameDelayMs = 5000;

    // A new recording: no frames yet.
    void start();
    // The recording ends; a picture offered afterwards is not kept.
    void stop();
    bool running() const { return running_; }
    // Running with room for more frames: a picture taken now could still be kept.
    bool takesFrames() const { return running_ && frameCount_ < MaxFrames; }
    // True when the picture is to be added as the next frame: the recording runs, fewer than
    // MaxFrames have been kept and it differs from the last kept one in its size or its bytes.
    bool admit(std::span<const std::byte> picture);
    int frameCount() const { return frameCount_; }

private:
    bool running_ = false;
    int frameCount_ = 0;
    std::vector<std::byte> lastKept_;
};

// Local date and time of a saved recording.
struct RecordingTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// "2026.12.09-15.12.00.gif". A second recording saved within the same second must not take
// the first one's place: `duplicate` 2, 3, ... gives "2026.12.09-15.12.00-2.gif" and so on.
std::string recordingFileName(const RecordingTime& time, int duplicate = 1);

}  // namespace torlin::engine
