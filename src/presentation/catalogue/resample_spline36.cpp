/*
 * Resizes a picture with the Spline36 kernel in two separable passes. tapsFor precomputes, for
 * each target sample, the first source index and normalised weights. filter applies these along
 * rows, and then along columns by swapping the strides. Channels are held as floats between the
 * passes and rounded and clamped to bytes at the end. Alpha is not carried through.
 */
#include "presentation/catalogue/resample_spline36.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace torlin::presentation {

namespace {

constexpr double KernelRadius = 3.0;

// The three pieces cover |x| in [0, 1), [1, 2) and [2, 3); the value is 1 at 0 and 0 at 1 and 2,
// so upscaling keeps the source samples exactly.
double spline36(double x) {
    x = std::abs(x);
    if (x < 1.0) return ((13.0 / 11.0 * x - 453.0 / 209.0) * x - 3.0 / 209.0) * x + 1.0;
    if (x < 2.0) {
        x -= 1.0;
        return ((-6.0 / 11.0 * x + 270.0 / 209.0) * x - 156.0 / 209.0) * x;
    }
    if (x < 3.0) {
        x -= 2.0;
        return ((1.0 / 11.0 * x - 45.0 / 209.0) * x + 26.0 / 209.0) * x;
    }
    return 0.0;
}

// The source samples and normalised weights behind one target sample.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Taps> tapsFor(int sourceSize, int targetSize) {
    const double ratio = static_cast<double>(sourceSize) / targetSize;
    // When shrinking, the kernel is widened by the ratio so that it spans that many more source
    // samples; when enlarging, it keeps its natural width.
    const double stretch = std::max(1.0, ratio);
    std::vector<Taps> all(static_cast<std::size_t>(targetSize));
    for (int t = 0; t < targetSize; ++t) {
        const double centre = (t + 0.5) * ratio - 0.5;
        // Shrinking 100 to 50 gives ratio 2 and centre 0.5 for t = 0, so taps run from floor(−5.5)
        // + 1 = −5 to ceil(6.5) − 1 = 6. The twelve indices are clamped to the edge later.
        const int first = static_cast<int>(std::floor(centre - KernelRadius * stretch)) + 1;
        const int last = static_cast<int>(std::ceil(centre + KernelRadius * stretch)) - 1;
        Taps& taps = all[static_cast<std::size_t>(t)];
        taps.first = first;
        double sum = 0.0;
        for (int s = first; s <= last; ++s) {
            const double weight = spline36((s - centre) / stretch);
            taps.weights.push_back(static_cast<float>(weight));
            sum += weight;
        }
        // Normalising makes the weights sum to 1, so a flat colour stays exactly flat.
        for (float& weight : taps.weights) weight = static_cast<float>(weight / sum);
    }
    return all;
}

// Channels as floats, three per pixel.
using Plane = std::vector<float>;

// Spline36 has negative lobes, so sharp edges can overshoot below 0 or above 255.
std::uint8_t toByte(float value) { return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

// Filters along rows: `count` lines of `length` pixels at a distance of `lineStep` floats,
// pixels `pixelStep` floats apart.
void filter(const Plane& in, Plane& out, const std::vector<Taps>& taps, int sourceLength, int lines,
            int inLineStep, int inPixelStep, int outLineStep, int outPixelStep) {
    for (int line = 0; line < lines; ++line) {
        for (std::size_t t = 0; t < taps.size(); ++t) {
            std::array<float, 3> sum{};
            const Taps& tap = taps[t];
            for (std::size_t k = 0; k < tap.weights.size(); ++k) {
                // Indices past either end repeat the edge sample, which keeps borders from
                // darkening.
                const int s = std::clamp(tap.first + static_cast<int>(k), 0, sourceLength - 1);
                const float* pixel = &in[static_cast<std::size_t>(line * inLineStep + s * inPixelStep)];
                for (int c = 0; c < 3; ++c) sum[static_cast<std::size_t>(c)] += tap.weights[k] * pixel[c];
            }
            float* target = &out[static_cast<std::size_t>(line * outLineStep + static_cast<int>(t) * outPixelStep)];
            for (int c = 0; c < 3; ++c) target[c] = sum[static_cast<std::size_t>(c)];
        }
    }
}

}  // namespace

QImage resizeSpline36(const QImage& picture, QSize target) {
    const QImage source = picture.convertToFormat(QImage::Format_RGB888);
    const int sw = source.width();
    const int sh = source.height();
    const int tw = target.width();
    const int th = target.height();
    if (sw < 1 || sh < 1 || tw < 1 || th < 1) return {};

    Plane in(static_cast<std::size_t>(sw * sh * 3));
    for (int y = 0; y < sh; ++y) {
        const uchar* row = source.constScanLine(y);
        // Only sw × 3 bytes of each line are copied, because a scan line can be padded beyond the
        // pixel data.
        std::copy(row, row + sw * 3, in.begin() + static_cast<std::ptrdiff_t>(y * sw * 3));
    }
    // Horizontal pass into tw × sh, then vertical into tw × th.
    Plane across(static_cast<std::size_t>(tw * sh * 3));
    // The horizontal pass treats each of the sh rows as a line with pixels 3 floats apart.
    filter(in, across, tapsFor(sw, tw), sw, sh, sw * 3, 3, tw * 3, 3);
    Plane down(static_cast<std::size_t>(tw * th * 3));
    // The vertical pass treats each of the tw columns as a line: lines are 3 floats apart, and
    // pixels are a whole row of tw × 3 floats apart.
    filter(across, down, tapsFor(sh, th), sh, tw, 3, tw * 3, 3, tw * 3);

    QImage result(tw, th, QImage::Format_RGB888);
    for (int y = 0; y < th; ++y) {
        uchar* row = result.scanLine(y);
        for (int i = 0; i < tw * 3; ++i) row[i] = toByte(down[static_cast<std::size_t>(y * tw * 3 + i)]);
    }
    return result;
}

}  // namespace torlin::presentation
