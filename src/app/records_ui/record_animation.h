#pragma once

#include <QByteArray>
#include <QLabel>

class QMovie;

namespace torlin::app {

// A GIF animation in a label. Played once and held on its last frame unless it repeats;
// with animation off it stands still on `stillFrame` (1-based, clamped to the frames it has).
class RecordAnimation : public QLabel {
public:
    RecordAnimation(QWidget* parent, const QByteArray& gif, bool animate, int stillFrame, bool repeats);

    QMovie* movie() const { return movie_; }

private:
    void standStill(int stillFrame);
    void holdLastFrame(int frame);

    QMovie* movie_ = nullptr;
};

}  // namespace torlin::app
