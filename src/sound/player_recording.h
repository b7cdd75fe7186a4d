#pragma once

#include "sound/player.h"

#include <string>
#include <vector>

namespace torlin::sound {

// Remembers what the game asked to hear, for tests of the engine and the windows.
class RecordingSoundPlayer final : public SoundPlayer {
public:
    struct Effect {
        std::string name;
        bool wait = false;
        bool enabled = false;
        friend bool operator==(const Effect&, const Effect&) = default;
    };
    struct SpokenCard {
        engine::CardCode card;
        bool wait = false;
        int languageIndex = 0;
        friend bool operator==(const SpokenCard&, const SpokenCard&) = default;
    };

    void PlayEffect(std::string_view name, bool wait, bool enabled) override {
        effects.push_back({std::string(name), wait, enabled});
    }
    bool SayCard(engine::CardCode card, bool wait, int languageIndex) override {
        spokenCards.push_back({card, wait, languageIndex});
        return voiceLibraryPresent;
    }

    std::vector<Effect> effects;
    std::vector<SpokenCard> spokenCards;
    // What SayCard answers: whether the voice library could be opened.
    bool voiceLibraryPresent = true;
};

}  // namespace torlin::sound
