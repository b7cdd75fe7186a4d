#pragma once

#include <gif_lib.h>

#include <string>

namespace torlin::presentation {

// The pieces of an animated GIF that every writer of one needs, on giflib. Each returns
// giflib's result: GIF_OK or GIF_ERROR.

// An output function for EGifOpen whose user data is the std::string the file grows in.
int appendToString(GifFileType* gif, const GifByteType* data, int length);

// The application extension that makes viewers play the frames round and round.
int putLoopForever(GifFileType* gif);

// The graphics control extension before a frame: how it is put away, how long it stays (in
// hundredths of a second) and which colour index is see-through (NO_TRANSPARENT_COLOR for none).
int putFrameControl(GifFileType* gif, int disposalMode, int delayCentiseconds, int transparentIndex);

}  // namespace torlin::presentation
