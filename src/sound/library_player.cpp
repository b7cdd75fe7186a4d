/*
 * Finds sound effects in the program's own resource library and card names in a separate voice
 * library, decodes them as wave sounds and hands them to the shared SoundOutput. A missing
 * resource, or one that does not decode, plays nothing and reports no error.
 */
#include "sound/library_player.h"

#include "settings/language.h"

namespace torlin::sound {

LibrarySoundPlayer::LibrarySoundPlayer(presentation::ResourceLibrary ownResources, std::filesystem::path programDir,
                                       SoundOutput& output)
    : ownResources_(std::move(ownResources)), programDir_(std::move(programDir)), output_(output) {}

void LibrarySoundPlayer::PlayEffect(std::string_view name, bool wait, bool enabled) {
    // A disabled effect is not even read from the resources.
    if (enabled) playResource(ownResources_, name, wait);
}

// Returns false only when the voice library cannot be opened; a card whose recording is missing
// still returns true.
bool LibrarySoundPlayer::SayCard(engine::CardCode card, bool wait, int languageIndex) {
    const presentation::ResourceLibrary* voices = voiceLibrary();
    if (voices == nullptr) return false;
    playResource(*voices, engine::voiceResourceName(card, words::voiceCode(languageIndex)), wait);
    return true;
}

void LibrarySoundPlayer::playResource(const presentation::ResourceLibrary& library, std::string_view name, bool wait) {
    const auto bytes = library.read(presentation::ResourceType::rcData(), name);
    if (!bytes) return;
    if (const auto sound = decodeWave(*bytes)) output_.play(*sound, wait);
}

const presentation::ResourceLibrary* LibrarySoundPlayer::voiceLibrary() {
    if (!voices_) {
        presentation::ResourceLibrary found = presentation::ResourceLibrary::openByName(VoiceLibraryName, programDir_);
        // Nothing is kept after a failure, so the next call tries to open the library again.
        if (!found.isOpen()) return nullptr;
        voices_.emplace(std::move(found));
    }
    return &*voices_;
}

}  // namespace torlin::sound
