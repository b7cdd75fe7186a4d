#include "respack/pictures/gif_animation.h"

#include <gif_lib.h>

#include <memory>
#include <stdexcept>

namespace torlin::respack::pictures {

namespace {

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
                const auto blend = [&](int channel, int back) {
                    return static_cast<GifByteType>((channel * alpha + back * (255 - alpha) + 127) / 255);
                };
                planes.red.push_back(blend(qRed(row[x]), matte.red()));
                planes.green.push_back(blend(qGreen(row[x]), matte.green()));
                planes.blue.push_back(blend(qBlue(row[x]), matte.blue()));
                planes.transparent.push_back(alpha < 128);
            }
        }
    }
    return planes;
}

int appendBytes(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

void check(int result) {
    if (result != GIF_OK) throw std::runtime_error("cannot write an animated GIF");
}

void putLoopForever(GifFileType* gif) {
    static const GifByteType application[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType loop[] = {1, 0, 0};
    check(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE));
    check(EGifPutExtensionBlock(gif, sizeof application, application));
    check(EGifPutExtensionBlock(gif, sizeof loop, loop));
    check(EGifPutExtensionTrailer(gif));
}

void putFrameTiming(GifFileType* gif, int delayCentiseconds) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_BACKGROUND;
    control.UserInputFlag = false;
    control.DelayTime = delayCentiseconds;
    control.TransparentColor = transparentIndex;
    GifByteType extension[4];
    const auto length = static_cast<int>(EGifGCBToExtension(&control, extension));
    check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, length, extension));
}

}  // namespace

std::string animatedGif(const std::vector<QImage>& frames, int delayCentiseconds, const QColor& matte) {
    const int width = frames.front().width();
    const int height = frames.front().height();
    Planes planes = planesOf(frames, matte);

    std::vector<GifByteType> indices(planes.red.size());
    GifColorType colours[paletteSize] = {};
    int colourCount = opaqueColours;
    check(GifQuantizeBuffer(static_cast<unsigned>(width), static_cast<unsigned>(height * frames.size()), &colourCount,
                            planes.red.data(), planes.green.data(), planes.blue.data(), indices.data(), colours));
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (planes.transparent[i]) indices[i] = transparentIndex;
    }

    std::string bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, appendBytes, &error);
    if (gif == nullptr) throw std::runtime_error("cannot start an animated GIF");
    // The map is copied into the screen descriptor, so it is freed here whatever happens.
    const std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)> map(GifMakeMapObject(paletteSize, colours),
                                                                           GifFreeMapObject);
    EGifSetGifVersion(gif, true);
    const auto writeAll = [&] {
        check(EGifPutScreenDesc(gif, width, height, 8, 0, map.get()));
        putLoopForever(gif);
        for (std::size_t frame = 0; frame < frames.size(); ++frame) {
            putFrameTiming(gif, delayCentiseconds);
            check(EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr));
            for (int y = 0; y < height; ++y) {
                check(EGifPutLine(gif, indices.data() + (frame * height + y) * width, width));
            }
        }
    };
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
