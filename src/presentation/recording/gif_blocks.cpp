/*
 * Small helpers over giflib's encoder: an output callback that collects the file in a string, the
 * application extension that loops the animation, and the graphics control extension before a
 * frame.
 */
#include "presentation/recording/gif_blocks.h"

namespace torlin::presentation {

int appendToString(GifFileType* gif, const GifByteType* data, int length) {
    // UserData is the pointer passed to EGifOpen. Returning the full length tells giflib every
    // byte was taken.
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
    return length;
}

int putLoopForever(GifFileType* gif) {
    static const GifByteType application[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    // A sub-block of id 1 followed by a 16-bit little-endian loop count of 0, which viewers read
    // as repeating without end.
    static const GifByteType repeatForever[] = {1, 0, 0};
    // The && stops at the first call that fails.
    const bool written = EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
                         EGifPutExtensionBlock(gif, sizeof application, application) == GIF_OK &&
                         EGifPutExtensionBlock(gif, sizeof repeatForever, repeatForever) == GIF_OK &&
                         EGifPutExtensionTrailer(gif) == GIF_OK;
    return written ? GIF_OK : GIF_ERROR;
}

int putFrameControl(GifFileType* gif, int disposalMode, int delayCentiseconds, int transparentIndex) {
    GraphicsControlBlock control{};
    control.DisposalMode = disposalMode;
    control.UserInputFlag = false;
    control.DelayTime = delayCentiseconds;
    control.TransparentColor = transparentIndex;
    GifByteType extension[4];
    // EGifGCBToExtension fills the four bytes and returns how many it wrote.
    const auto length = static_cast<int>(EGifGCBToExtension(&control, extension));
    return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, length, extension);
}

}  // namespace torlin::presentation
