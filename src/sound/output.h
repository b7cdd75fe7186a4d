#pragma once

#include "sound/wave_sound.h"

namespace torlin::sound {

// Where decoded sounds go. There is one voice: a new sound cuts off the one still playing.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Starts the sound; with `wait` returns when it has ended.
    virtual void play(const WaveSound& sound, bool wait) = 0;
};

}  // namespace torlin::sound
