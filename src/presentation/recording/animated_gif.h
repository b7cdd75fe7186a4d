#pragma once

#include <QImage>
#include <QRect>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct GifFileType;

namespace torlin::presentation {

// An endlessly repeating animated GIF built in memory one frame at a time. Each frame keeps
// only the rectangle that changed since the picture shown before it, with a palette of its
// own made by median cut, so the table's art keeps its colours and a moving card costs only
// its own area. A frame that would show exactly what is already shown is left out.
class AnimatedGif {
public:
    explicit AnimatedGif(QSize size);
    ~AnimatedGif();
    AnimatedGif(const AnimatedGif&) = delete;
    AnimatedGif& operator=(const AnimatedGif&) = delete;

    // A picture of the GIF's size, shown for `delayMs` unless it turns out to be the last.
    void addFrame(const QImage& picture, int delayMs);
    // The frames written so far, the one held back for its delay included.
    int frameCount() const { return frameCount_; }
    // The finished file, its last frame shown for `lastDelayMs`; nothing when giflib failed.
    std::optional<std::string> finish(int lastDelayMs);

private:
    struct Frame {
        QRect area;
        std::vector<unsigned char> indices;
        std::vector<unsigned char> palette;  // red, green, blue per colour
        int delayMs = 0;
    };

    void write(const Frame& frame);
    bool check(int result);

    QSize size_;
    std::string bytes_;
    GifFileType* gif_ = nullptr;
    bool failed_ = false;
    int frameCount_ = 0;
    QImage previous_;  // the picture offered last
    QImage shown_;     // what a viewer shows after the frames so far
    std::optional<Frame> pending_;
};

}  // namespace torlin::presentation
