#pragma once

#include "presentation/resources/resource_library.h"
#include "sound/output.h"
#include "sound/player.h"

#include <filesystem>
#include <optional>
#include <string>

namespace torlin::sound {

// Plays effects from the program's own resources and card names from the voice library.
class LibrarySoundPlayer final : public SoundPlayer {
public:
    static constexpr std::string_view VoiceLibraryName = "QimCVoice3.dll";

    // `output` must outlive the player.
    LibrarySoundPlayer(presentation::ResourceLibrary ownResources, std::filesystem::path programDir,
                       SoundOutput& output);

    void PlayEffect(std::string_view name, bool wait, bool enabled) override;
    bool SayCard(engine::CardCode card, bool wait, int languageIndex) override;

private:
    void playResource(const presentation::ResourceLibrary& library, std::string_view name, bool wait);
    // The voice library stays open once found; while it is missing every call looks again,
    // so a library downloaded meanwhile is picked up.
    const presentation::ResourceLibrary* voiceLibrary();

    presentation::ResourceLibrary ownResources_;
    std::filesystem::path programDir_;
    SoundOutput& output_;
    std::optional<presentation::ResourceLibrary> voices_;
};

}  // namespace torlin::sound
