#pragma once

#include "extras/music/song_file.h"
#include "settings/settings_record.h"
#include "sound/song_player.h"

#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>

namespace torlin::app {

// The background song of the start picture and the main menu: the song file in the temporary
// folder, and when the song plays. It plays while the music setting is on, stops for every
// deal and starts again in the menu; a timer starts it again every second in the menu, so it
// repeats.
class BackgroundMusic {
public:
    // `inMenu` says whether the start picture or the main menu is shown.
    BackgroundMusic(sound::SongPlayer& player, settings::Settings& settings, std::function<bool()> inMenu);

    // Puts `song` into `tempFolder`; false when it could not be written, and the song then
    // stays silent for the run.
    bool prepare(const std::filesystem::path& tempFolder, std::string song);
    // Plays the song unless the setting is off or it plays already.
    void start();
    void stop();
    // The options window's "Music" box has changed the setting: the song follows at once.
    void followSetting();
    // Music off, for the radio: the song stops and the setting is cleared.
    void switchOff();
    // Stops the song and deletes the song file of this run.
    void close();

private:
    sound::SongPlayer& player_;
    settings::Settings& settings_;
    std::function<bool()> inMenu_;
    extras::music::SongFile file_;
    std::string song_;
    QTimer repeat_;
};

}  // namespace torlin::app
