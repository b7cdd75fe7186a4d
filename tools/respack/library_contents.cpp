/*
 * Maps a library's file name to the generators whose resources fill it. The table is a
 * function-local static, so it is built on the first call and lives until the program ends. Each
 * name lists its generators in the order the packer runs them. A name the table lacks yields an
 * empty span, and main treats that as an unknown library.
 */
#include "respack/library_contents.h"

#include "respack/cardart/card_art_generators.h"
#include "respack/pictures/picture_generators.h"
#include "respack/pictures/record_window_art.h"
#include "respack/pictures/window_design_art.h"
#include "respack/sound/sound_generators.h"

#include <map>
#include <vector>

namespace torlin::respack {

// The returned span views a vector owned by the static map, so it stays valid for as long as the
// program runs.
std::span<const Generator> generatorsOf(std::string_view libraryName) {
    // Each library lists its generators here; the build runs torlin-respack once per library.
    static const std::map<std::string_view, std::vector<Generator>> libraries = {
        {"TorlinOwn.dll", {pictures::blankPicture, pictures::cardMarks, pictures::deckIcons, pictures::tableFrames,
                           pictures::scoreBoards, pictures::turnPointers, pictures::stars, pictures::speechBars,
                           pictures::timerIcons, pictures::buttonFaces, pictures::menuPictures,
                           pictures::menuAnimations, pictures::menuClockArt, pictures::captions, pictures::medals,
                           pictures::cursors, pictures::endGameArt, pictures::countArt, pictures::flags,
                           pictures::sexIcons, pictures::recordingPictures, pictures::advertPictures,
                           pictures::radioShelf, pictures::musicPlayerButtons, soundEffects, backgroundSong,
                           cardart::ownCardArt, cardart::ownTableBackground}},
        {"QimCVoice3.dll", {cardVoices}},
        {"QimRadio02.dll", {pictures::radioLibrary}},
        {"QimCGraph1.dll", {pictures::lilacBackground, pictures::touchSalute, pictures::windowTitles,
                            pictures::windowDesignPieces}},
        {"QimCalendar01.dll", {pictures::calendarPictures}},
        {"QimCards06A.dll", {cardart::cardLibraryA}},
        {"QimCards06B.dll", {cardart::cardLibraryB}},
        {"QimCards06C.dll", {cardart::cardLibraryC}},
        {"QimBackG03.dll", {cardart::backgroundLibrary}},
    };
    const auto found = libraries.find(libraryName);
    // An empty span is the only signal for an unknown name; a listed library always has at least
    // one generator.
    if (found == libraries.end()) return {};
    return found->second;
}

}  // namespace torlin::respack
