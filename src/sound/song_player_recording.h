#pragma once

#include "sound/song_player.h"

#include <string>
#include <vector>

namespace torlin::sound {

// Remembers the songs the window started and how often it stopped them, for window tests.
class RecordingSongPlayer final : public SongPlayer {
public:
    void play(std::string song) override {
        plays.push_back(std::move(song));
        playing_ = true;
    }
    void stop() override {
        ++stops;
        playing_ = false;
    }
    bool playing() const override { return playing_; }
    // The song has come to its end by itself.
    void endSong() { playing_ = false; }

    std::vector<std::string> plays;
    int stops = 0;

private:
    bool playing_ = false;
};

}  // namespace torlin::sound
