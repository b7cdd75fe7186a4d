#pragma once

#include "respack/resource_set.h"

namespace torlin::respack {

// The game's sound effects as wave files, each in the format the game was made with.
ResourceSet soundEffects();
// The background song as a standard MIDI file.
ResourceSet backgroundSong();
// Every card's name spoken in the ten languages, for the voice library.
ResourceSet cardVoices();

}  // namespace torlin::respack
