/*
 * Encodes equally sized frames as one looping GIF through giflib, written into a string. planesOf
 * flattens all frames into one tall image's red, green and blue planes plus a transparency mask.
 * animatedGif quantises that image to one shared palette and marks masked pixels with the reserved
 * last index. It then writes the screen descriptor, the loop block, and each frame's control
 * block, descriptor and rows, in that order.
 */
#include "respack/pictures/gif_animation.h"

#include "presentation/recording/gif_blocks.h"

#include <gif_lib.h>

#include <memory>
#include <stdexcept>

namespace torlin::respack::pictures {

namespace {

// Quantising stops at 255 colours, so index 255 is left free to mean transparent in every frame.
constexpr int transparentIndex = 255;
constexpr int opaqueColours = 255;
constexpr int paletteSize = 256;

struct Planes {
    std::vector<GifByteType> red, green, blue;
    std::vector<bool> transparent;
};

// Every frame, stacked one above the other, as the quantiser's three colour planes.
Planes planesOf(const std::vector<QImage>& frames, const QColor& matte) {
    Planes planes;
    for (const QImage& frame : frames) {
        const QImage pixels = frame.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < pixels.height(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
            for (int x = 0; x < pixels.width(); ++x) {
                const int alpha = qAlpha(row[x]);
                // Blends onto the matte with rounding: a white pixel at alpha 128 over black gives
                // (255 × 128 + 127) / 255 = 128.
                const auto blend = [&](int channel, int back) {
                    return static_cast<GifByteType>((channel * alpha + back * (255 - alpha) + 127) / 255);
                };
                planes.red.push_back(blend(qRed(row[x]), matte.red()));
                planes.green.push_back(blend(qGreen(row[x]), matte.green()));
                planes.blue.push_back(blend(qBlue(row[x]), matte.blue()));
                // Pixels below half opacity go into the mask; their blended colour still feeds the
                // quantiser.
                planes.transparent.push_back(alpha < 128);
            }
        }
    }
    return planes;
}

void check(int result) {
    if (result != GIF_OK) throw std::runtime_error("cannot write an animated GIF");
}

}  // namespace

std::string animatedGif(const std::vector<QImage>& frames, int delayCentiseconds, const QColor& matte) {
    const int width = frames.front().width();
    const int height = frames.front().height();
    Planes planes = planesOf(frames, matte);

    std::vector<GifByteType> indices(planes.red.size());
    GifColorType colours[paletteSize] = {};
    int colourCount = opaqueColours;
    // The tall buffer, width by height × frame count, is quantised in one call, so every frame
    // shares the same palette. colourCount goes in as the limit.
    check(GifQuantizeBuffer(static_cast<unsigned>(width), static_cast<unsigned>(height * frames.size()), &colourCount,
                            planes.red.data(), planes.green.data(), planes.blue.data(), indices.data(), colours));
    // Quantising gives every pixel a palette colour, so the mask is applied afterwards by
    // overwriting those indices with 255.
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (planes.transparent[i]) indices[i] = transparentIndex;
    }

    std::string bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, presentation::appendToString, &error);
    if (gif == nullptr) throw std::runtime_error("cannot start an animated GIF");
    // The map is copied into the screen descriptor, so it is freed here whatever happens.
    const std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)> map(GifMakeMapObject(paletteSize, colours),
                                                                           GifFreeMapObject);
    // Selects GIF89, which the loop and frame control extension blocks need.
    EGifSetGifVersion(gif, true);
    const auto writeAll = [&] {
        // One global 256-entry palette with 8-bit colour resolution and background index 0; frames
        // carry no local palette.
        check(EGifPutScreenDesc(gif, width, height, 8, 0, map.get()));
        check(presentation::putLoopForever(gif));
        for (std::size_t frame = 0; frame < frames.size(); ++frame) {
            // Each frame is cleared to background when replaced, so transparent pixels do not show
            // the previous frame.
            check(presentation::putFrameControl(gif, DISPOSE_BACKGROUND, delayCentiseconds, transparentIndex));
            check(EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr));
            for (int y = 0; y < height; ++y) {
                // Frame f's row y starts (f × height + y) × width into the stacked indices: with
                // 10 × 8 frames, frame 2 row 3 starts at 190.
                check(EGifPutLine(gif, indices.data() + (frame * height + y) * width, width));
            }
        }
    };
    // On failure, the file is closed to release giflib's handle and the error is rethrown. The
    // final close is checked because closing writes the end of the file.
    try {
        writeAll();
    } catch (...) {
        EGifCloseFile(gif, &error);
        throw;
    }
    check(EGifCloseFile(gif, &error));
    return bytes;
}

}  // namespace torlin::respack::pictures
