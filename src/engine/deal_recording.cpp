/*
 * Keeps the frame count and a copy of the last kept picture so repeated pictures are dropped, and
 * builds a recording's file name from its local time.
 */
#include "engine/deal_recording.h"

#include <algorithm>
#include <cstdio>

namespace torlin::engine {

void DealRecording::start() {
    running_ = true;
    frameCount_ = 0;
    lastKept_.clear();
}

void DealRecording::stop() {
    running_ = false;
    lastKept_.clear();
    // Stopping also frees the memory of the kept copy.
    lastKept_.shrink_to_fit();
}

bool DealRecording::admit(std::span<const std::byte> picture) {
    if (!takesFrames()) return false;
    // The first picture after start is kept even when it is empty, because there is nothing yet to
    // compare it with.
    if (frameCount_ > 0 && std::ranges::equal(picture, lastKept_)) return false;
    lastKept_.assign(picture.begin(), picture.end());
    ++frameCount_;
    return true;
}

std::string recordingFileName(const RecordingTime& time, int duplicate) {
    char name[80];
    std::snprintf(name, sizeof name, "%04d.%02d.%02d-%02d.%02d.%02d", time.year, time.month, time.day, time.hour,
                  time.minute, time.second);
    std::string fileName = name;
    if (duplicate > 1) fileName += "-" + std::to_string(duplicate);
    return fileName + ".gif";
}

}  // namespace torlin::engine
