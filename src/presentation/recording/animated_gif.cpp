/*
 * Encodes an animated GIF into an in-memory string through giflib. addFrame compares each picture
 * with the one offered before it and quantises the changed rectangle to a palette of its own. It
 * then trims that rectangle again against shown_, what a viewer already shows, so the frame covers
 * only pixels whose palette colour differs. Each frame waits in pending_ until the next one
 * arrives, which lets finish give the last frame its own delay. A giflib failure or a wrong
 * picture size sets failed_; nothing is written after that, and finish gives nothing.
 */
#include "presentation/recording/animated_gif.h"

#include "presentation/recording/gif_blocks.h"

#include <gif_lib.h>

#include <algorithm>

namespace torlin::presentation {

namespace {

constexpr int PaletteSize = 256;

// Rounds to the nearest hundredth of a second, as the frame delay needs: 1000 ms gives 100, 104
// gives 10, 105 gives 11. Negative delays become 0.
int centiseconds(int ms) { return std::max(0, (ms + 5) / 10); }

// The smallest rectangle inside `within` holding every pixel in which the two pictures
// differ; empty when they agree there.
QRect changedArea(const QImage& before, const QImage& after, const QRect& within) {
    // The bounds start inside out, so the first differing row sets them. If they are still inside
    // out at the end, no pixel differed.
    int left = within.right() + 1, right = within.left() - 1, top = within.bottom() + 1, bottom = within.top() - 1;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        const auto* old = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* now = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        int first = within.left();
        while (first <= within.right() && old[first] == now[first]) ++first;
        if (first > within.right()) continue;
        // The row holds a difference at `first`, so the scan from the right stops there at the
        // latest.
        int last = within.right();
        while (old[last] == now[last]) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        // Rows are visited top down, so the latest differing row is the bottom.
        bottom = y;
    }
    if (left > right) return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

struct Quantised {
    std::vector<GifByteType> indices;
    std::vector<GifColorType> colours;
};

// Median cut over the area's own colours.
Quantised quantise(const QImage& picture, const QRect& area) {
    // One byte per pixel per channel, in row order, as GifQuantizeBuffer takes them.
    const auto count = static_cast<std::size_t>(area.width()) * static_cast<std::size_t>(area.height());
    std::vector<GifByteType> red(count), green(count), blue(count);
    std::size_t at = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x, ++at) {
            red[at] = static_cast<GifByteType>(qRed(row[x]));
            green[at] = static_cast<GifByteType>(qGreen(row[x]));
            blue[at] = static_cast<GifByteType>(qBlue(row[x]));
        }
    }
    // The colour list is sized for the full 256 entries, so write can read any map size up to 256
    // from it.
    Quantised result{std::vector<GifByteType>(count), std::vector<GifColorType>(PaletteSize)};
    int colourCount = PaletteSize;
    if (GifQuantizeBuffer(static_cast<unsigned>(area.width()), static_cast<unsigned>(area.height()), &colourCount,
                          red.data(), green.data(), blue.data(), result.indices.data(),
                          result.colours.data()) != GIF_OK) {
        // Empty indices are how addFrame learns that quantising failed.
        return {};
    }
    return result;
}

}  // namespace

AnimatedGif::AnimatedGif(QSize size) : size_(size) {
    int error = 0;
    // bytes_ becomes giflib's user data; appendToString collects every byte written into it.
    gif_ = EGifOpen(&bytes_, appendToString, &error);
    if (gif_ == nullptr) {
        failed_ = true;
        return;
    }
    // Asks for GIF89, which the loop and frame control extensions belong to.
    EGifSetGifVersion(gif_, true);
    // The screen has 8 bits of colour resolution and no global map, because each frame brings its
    // own. The && skips the loop extension once the descriptor has failed.
    check(EGifPutScreenDesc(gif_, size.width(), size.height(), 8, 0, nullptr)) && check(putLoopForever(gif_));
}

AnimatedGif::~AnimatedGif() {
    // After finish, gif_ is null, so the file is not closed a second time here.
    if (gif_ == nullptr) return;
    int error = 0;
    EGifCloseFile(gif_, &error);
}

bool AnimatedGif::check(int result) {
    if (result != GIF_OK) failed_ = true;
    // Failure sticks: once failed_ is set, even GIF_OK answers false.
    return !failed_;
}

void AnimatedGif::addFrame(const QImage& picture, int delayMs) {
    if (failed_) return;
    // RGB32 lets every scan line be read as QRgb values, which both the diff and quantise rely on.
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    if (pixels.size() != size_) {
        failed_ = true;
        return;
    }
    const QRect whole(QPoint(0, 0), size_);
    // The first frame covers the whole picture; the others what changed since the last picture.
    const bool first = shown_.isNull();
    const QRect changed = first ? whole : changedArea(previous_, pixels, whole);
    // Kept even when nothing changed, so the next diff is against the latest picture.
    previous_ = pixels;
    if (changed.isEmpty()) return;
    const Quantised quantised = quantise(pixels, changed);
    if (quantised.indices.empty()) {
        failed_ = true;
        return;
    }
    // The palette's pictures of the changed area; where they match what is shown already,
    // the frame need not cover it.
    QImage drawn(changed.size(), QImage::Format_RGB32);
    for (int y = 0; y < changed.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(drawn.scanLine(y));
        for (int x = 0; x < changed.width(); ++x) {
            // Indices are stored row by row, changed.width() per row.
            const GifColorType& colour = quantised.colours[quantised.indices[static_cast<std::size_t>(y * changed.width() + x)]];
            row[x] = qRgb(colour.Red, colour.Green, colour.Blue);
        }
    }
    // The first frame covers its whole area, so shown_ is entirely written over before it is ever
    // compared.
    if (first) shown_ = QImage(size_, QImage::Format_RGB32);
    const QRect inside(QPoint(0, 0), changed.size());
    // Source pixels can differ while their palette colours match what is shown, for example two
    // close shades quantised to the same colour. Such pixels are trimmed away here.
    const QRect visible = first ? inside : changedArea(shown_.copy(changed), drawn, inside);
    if (visible.isEmpty()) return;

    Frame frame;
    // visible is measured from the changed area's corner; the frame needs picture coordinates.
    frame.area = visible.translated(changed.topLeft());
    frame.delayMs = delayMs;
    frame.indices.reserve(static_cast<std::size_t>(visible.width() * visible.height()));
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        const auto* from = quantised.indices.data() + y * changed.width();
        frame.indices.insert(frame.indices.end(), from + visible.left(), from + visible.right() + 1);
        // shown_ gets the same pixels the frame will show, so later trims compare against what a
        // viewer really sees.
        auto* target = reinterpret_cast<QRgb*>(shown_.scanLine(frame.area.top() + y - visible.top()));
        const auto* source = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        std::copy(source + visible.left(), source + visible.right() + 1, target + frame.area.left());
    }
    for (const GifColorType& colour : quantised.colours) {
        // The whole 256-colour palette is kept; write decides how much of it the frame needs.
        frame.palette.insert(frame.palette.end(), {colour.Red, colour.Green, colour.Blue});
    }
    // A held frame is written only now, with its own delay, because another frame follows it.
    if (pending_) write(*pending_);
    pending_ = std::move(frame);
    // Counts the held-back frame too, even before it is written.
    ++frameCount_;
}

void AnimatedGif::write(const Frame& frame) {
    if (failed_) return;
    // Frames are left in place rather than cleared, so the next partial frame is drawn over them.
    if (!check(putFrameControl(gif_, DISPOSE_DO_NOT, centiseconds(frame.delayMs), NO_TRANSPARENT_COLOR))) return;

    // The map size is the smallest power of two from 2 up that reaches the highest index used.
    // Indices up to 5 give 6 used and a map of 8; byte indices keep it at 256 at most.
    const int used = 1 + *std::max_element(frame.indices.begin(), frame.indices.end());
    int mapSize = 2;
    while (mapSize < used) mapSize *= 2;
    std::vector<GifColorType> colours(static_cast<std::size_t>(mapSize));
    for (std::size_t index = 0; index < colours.size(); ++index) {
        colours[index] = {frame.palette[3 * index], frame.palette[3 * index + 1], frame.palette[3 * index + 2]};
    }
    ColorMapObject* map = GifMakeMapObject(mapSize, colours.data());
    if (map == nullptr) {
        failed_ = true;
        return;
    }
    // giflib keeps its own copy of the map.
    const bool described = check(EGifPutImageDesc(gif_, frame.area.left(), frame.area.top(), frame.area.width(),
                                                  frame.area.height(), false, map));
    GifFreeMapObject(map);
    if (!described) return;
    for (int y = 0; y < frame.area.height(); ++y) {
        // EGifPutLine takes a non-const pointer.
        auto* line = const_cast<GifByteType*>(frame.indices.data() + y * frame.area.width());
        if (!check(EGifPutLine(gif_, line, frame.area.width()))) return;
    }
}

std::optional<std::string> AnimatedGif::finish(int lastDelayMs) {
    if (pending_) {
        // The last frame is shown for lastDelayMs instead of the delay it was added with.
        pending_->delayMs = lastDelayMs;
        write(*pending_);
        pending_.reset();
    }
    int error = 0;
    // Closing writes the end of the file. Nulling gif_ keeps the destructor from closing it again.
    if (gif_ != nullptr && EGifCloseFile(gif_, &error) != GIF_OK) failed_ = true;
    gif_ = nullptr;
    // A GIF with no frames counts as nothing recorded.
    if (failed_ || frameCount_ == 0) return std::nullopt;
    return std::move(bytes_);
}

}  // namespace torlin::presentation
