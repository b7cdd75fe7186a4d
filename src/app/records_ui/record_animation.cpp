/*
 * Plays a GIF held in memory inside a label, through a QMovie reading a QBuffer. The buffer and
 * movie are children of the label, so they live as long as it does. An empty GIF leaves movie_
 * null and the label blank.
 */
#include "app/records_ui/record_animation.h"

#include <QBuffer>
#include <QMovie>
#include <algorithm>

namespace torlin::app {

RecordAnimation::RecordAnimation(QWidget* parent, const QByteArray& gif, bool animate, int stillFrame, bool repeats)
    : QLabel(parent) {
    if (gif.isEmpty()) return;
    auto* buffer = new QBuffer(this);
    buffer->setData(gif);
    buffer->open(QIODevice::ReadOnly);
    // The format is given explicitly so that QMovie does not have to detect it from the bytes.
    movie_ = new QMovie(buffer, QByteArray("gif"), this);
    setMovie(movie_);
    if (!animate) {
        standStill(stillFrame);
        return;
    }
    // Connected before start, so the last frame of the first pass pauses the movie.
    if (!repeats) connect(movie_, &QMovie::frameChanged, this, &RecordAnimation::holdLastFrame);
    movie_->start();
}

// GIF frames are read in order only, so the still frame is reached by stepping.
void RecordAnimation::standStill(int stillFrame) {
    // For example, stillFrame 25 in a 10-frame GIF targets index 9, and stillFrame 0 targets index
    // 0; a frame count of 0 or less also targets 0.
    const int target = std::clamp(stillFrame - 1, 0, std::max(0, movie_->frameCount() - 1));
    // Stops early when the next frame cannot be read.
    while (movie_->currentFrameNumber() < target && movie_->jumpToNextFrame()) {
    }
}

void RecordAnimation::holdLastFrame(int frame) {
    // Pausing on the last index leaves that frame on screen instead of wrapping back to the first.
    if (frame == movie_->frameCount() - 1) movie_->setPaused(true);
}

}  // namespace torlin::app
