#pragma once

#include "app/resource_downloader.h"
#include "extras/playlist/playlist.h"
#include "presentation/resources/resource_library.h"
#include "sound/stream_player.h"

#include <QFont>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>


namespace torlin::app {

// One of the player's round buttons: drawn pressed while the mouse button is down, acting
// when it is released over it, with the x of the release.
class PlayerButton final : public QWidget {
public:
    PlayerButton(QWidget* parent, std::function<void(int x)> released);
    void setPicture(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void(int x)> released_;
    QImage picture_;
    bool pressed_ = false;
};

// The MP3 player: the playlist fetched from the web server at start-up by the program's downloader,
// three buttons at the bottom left of the window, and a check for the end of a track.
class MusicPlayer final : public QObject {
public:
    using RandomTrack = std::function<std::size_t(std::size_t count)>;  // 0 .. count - 1

    // `numberFont` writes the volume over its button.
    MusicPlayer(QWidget& window, const presentation::ResourceLibrary& own, QFont numberFont,
                RandomTrack randomTrack = {});

    // Fetches the playlist from the web server (none: no playlist). `loaded` comes on the UI
    // thread when it is there or has failed.
    void load(ResourceDownloader* webServer, std::function<void()> loaded = {});
    // The buttons for the window's scale; shown once the start screen is gone.
    void placeFor(int clientHeight, double scale, bool startScreenGone);

    bool active() const { return playlist::playerActive(tracks_); }
    bool playing() const { return playing_; }
    int volume() const { return volume_; }
    std::size_t current() const { return current_; }
    const std::vector<playlist::Track>& tracks() const { return tracks_; }
    const sound::StreamPlayer& stream() const { return stream_; }
    PlayerButton* playButton() const { return buttons_[0]; }
    PlayerButton* nextButton() const { return buttons_[1]; }
    PlayerButton* volumeButton() const { return buttons_[2]; }

    void playOrPause();
    void next();
    void changeVolume(int x);
    // The end-of-track check of the timer.
    void checkEnd();

private:
    void finishLoad(std::optional<std::string> page);
    void openCurrent();
    void drawButtons();

    const presentation::ResourceLibrary& own_;
    QFont numberFont_;
    std::string webServer_;
    RandomTrack randomTrack_;
    std::vector<playlist::Track> tracks_;
    std::size_t current_ = 0;
    bool playing_ = false;
    int volume_ = playlist::InitialVolume;
    sound::StreamPlayer stream_;
    std::array<PlayerButton*, 3> buttons_{};
    QTimer endCheck_;
    std::function<void()> loaded_;
};

}  // namespace torlin::app
