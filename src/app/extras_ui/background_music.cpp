/*
 * Ties the song file and a one-second timer to the settings record: start plays only with music on
 * and a usable file, and the timer calls start again while the menu is shown, replaying the song
 * once the player has stopped. prepare must come before start; close stops both and removes the
 * file.
 */
#include "app/extras_ui/background_music.h"

#include <utility>

namespace torlin::app {

namespace {

constexpr int RepeatCheckMs = 1000;

}  // namespace

BackgroundMusic::BackgroundMusic(sound::SongPlayer& player, settings::Settings& settings,
                                 std::function<bool()> inMenu)
    : player_(player), settings_(settings), inMenu_(std::move(inMenu)) {
    repeat_.setInterval(RepeatCheckMs);
    QObject::connect(&repeat_, &QTimer::timeout, &repeat_, [this] {
        if (inMenu_()) start();
    });
}

bool BackgroundMusic::prepare(const std::filesystem::path& tempFolder, std::string song) {
    // file_ is replaced even on failure, so after a failed prepare start and stop do nothing.
    file_ = extras::music::prepareSongFile(tempFolder, song);
    if (!file_.usable()) return false;
    song_ = std::move(song);
    return true;
}

void BackgroundMusic::start() {
    if (!settings_.musicOn || !file_.usable()) return;
    // The repeat check runs only while music is on: with it off nothing needs waking.
    if (!repeat_.isActive()) repeat_.start();
    if (!player_.playing()) player_.play(song_);
}

void BackgroundMusic::stop() {
    if (file_.usable()) player_.stop();
}

void BackgroundMusic::followSetting() {
    if (settings_.musicOn) {
        start();
    } else {
        repeat_.stop();
        stop();
    }
}

void BackgroundMusic::switchOff() {
    settings_.musicOn = false;
    followSetting();
}

void BackgroundMusic::close() {
    repeat_.stop();
    stop();
    extras::music::removeSongFile(file_);
    // The emptied file makes any later start or stop do nothing.
    file_ = {};
}

}  // namespace torlin::app
