#pragma once

#include <QObject>
#include <QTimer>
#include <filesystem>

namespace torlin::app {

class MainWindow;

// Plays one whole game in the window by itself, the computer moving the own seat too:
// leaves the start picture, starts a game for a new player, presses every button the game
// enables and closes the window when the game is recorded. Saves pictures of the menu and
// of the table in mid-deal when given a folder.
class Autopilot final : public QObject {
public:
    Autopilot(MainWindow& window, std::filesystem::path screenshotDir, bool instant);

private:
    void step();
    void saveScreenshot(const QString& name);

    MainWindow& window_;
    std::filesystem::path screenshotDir_;
    QTimer timer_;
    bool gameStarted_ = false;
    bool tableShot_ = false;
};

}  // namespace torlin::app
