/*
 * Drives the main window from a timer, one step per tick, according to the screen shown. It leaves
 * the start picture, starts a game from the menu, presses whichever button the game enables at the
 * table, and closes the window when the menu comes back after the game.
 */
#include "app/autopilot.h"

#include "app/main_window.h"

#include <QDir>

namespace torlin::app {

namespace {

constexpr int StepMs = 40;

}  // namespace

Autopilot::Autopilot(MainWindow& window, std::filesystem::path screenshotDir, bool instant)
    : window_(window), screenshotDir_(std::move(screenshotDir)) {
    // Set before the timer starts, so the first move at the table already goes to the computer.
    window_.tableScreen()->letComputerPlayOwnSeat();
    connect(&timer_, &QTimer::timeout, this, &Autopilot::step);
    // With instant, a zero interval runs a step each time the event loop is idle.
    timer_.start(instant ? 0 : StepMs);
}

void Autopilot::step() {
    // While the window is busy nothing is pressed; the same step is tried again on the next tick.
    if (window_.busy()) return;
    switch (window_.shownScreen()) {
        case MainWindow::Screen::Start: window_.leaveStartScreen(); break;
        case MainWindow::Screen::Menu:
            // Back at the menu after the game: its records are written, the run is over.
            if (gameStarted_) {
                timer_.stop();
                window_.close();
                break;
            }
            saveScreenshot(QStringLiteral("menu"));
            gameStarted_ = true;
            window_.startNewPlayerGame("Computer", "auto");
            break;
        case MainWindow::Screen::Table: {
            const engine::GameState& state = window_.engine().state();
            // Only one table picture is taken, the first time the third trick waits for a move.
            if (!tableShot_ && state.Phase.is(engine::Stage::TrickTurn) && state.TrickNo == 3) {
                tableShot_ = true;
                saveScreenshot(QStringLiteral("table"));
            }
            // On the result picture the second button moves on. Otherwise the action button is
            // pressed, and only while the game enables it.
            if (state.Phase.is(engine::Stage::GameResultShown)) {
                window_.tableScreen()->pressSecond();
            } else if (window_.engine().actionButton().enabled) {
                window_.tableScreen()->pressAction();
            }
            break;
        }
    }
}

void Autopilot::saveScreenshot(const QString& name) {
    if (screenshotDir_.empty()) return;
    QDir().mkpath(QString::fromStdString(screenshotDir_.string()));
    const QString size = QStringLiteral("-%1x%2").arg(window_.width()).arg(window_.height());
    const QString file = QString::fromStdString((screenshotDir_ / (name + size + ".png").toStdString()).string());
    window_.grab().save(file);
}

}  // namespace torlin::app
