#pragma once

#include "engine/cards.h"

#include <string_view>

namespace torlin::sound {

// Sound effects by resource name and spoken card names, as the game asks for them.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // Plays the named effect; nothing when `enabled` (the sound option) is off. With `wait`
    // it returns when the sound has ended, otherwise at once. A missing or unplayable effect
    // plays nothing.
    virtual void PlayEffect(std::string_view name, bool wait, bool enabled) = 0;

    // Speaks the card's name in the language, whatever the sound option; false when the
    // voice library cannot be opened.
    virtual bool SayCard(engine::CardCode card, bool wait, int languageIndex) = 0;
};

}  // namespace torlin::sound
