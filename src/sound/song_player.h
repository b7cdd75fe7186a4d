#pragma once

#include <string>

namespace torlin::sound {

// Where the background song goes: one song at a time, played once from its beginning.
class SongPlayer {
public:
    virtual ~SongPlayer() = default;

    // Starts the standard MIDI file `song` from its beginning, cutting off what plays.
    virtual void play(std::string song) = 0;
    virtual void stop() = 0;
    // True from play() until the song has ended or been stopped; false while it cannot
    // sound at all (no audio device, no sound font).
    virtual bool playing() const = 0;
};

}  // namespace torlin::sound
