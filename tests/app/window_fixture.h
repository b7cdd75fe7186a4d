#pragma once

#include "app/main_window.h"
#include "records/club_store.h"
#include "sound/player_recording.h"
#include "sound/song_player_recording.h"

#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class QTimer;
class QWidget;

namespace torlin::app::test {

// A main window on the offscreen platform over fresh club files, with instant waits and
// sounds that are only recorded.
class WindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;

    std::unique_ptr<MainWindow> makeWindow(AppOptions options);
    std::filesystem::path programDir() const { return dir_.path().toStdString(); }
    records::ClubStore club() const { return {programDir(), records::ClubKind::Computer}; }
    void addClubPlayer(const std::string& name, const std::string& password, std::int64_t games = 4,
                       std::int64_t generalScore = 12);

    // Runs `answer` on the next modal window that opens; the timer that watches for it
    // deletes itself once it has answered.
    static QTimer* answerNextModal(std::function<void(QWidget*)> answer);
    // Right-clicks `window` at `at` and chooses `item` from its context menu; false when the
    // menu has no such item or it is disabled.
    static bool chooseFromContextMenu(QWidget& window, const QString& item, QPoint at = {300, 300});
    void leaveStartScreen();
    // Answers the next login window: a name (when it may be typed) and a password; `then`
    // answers the modal window that follows it, if any.
    static void answerLogin(const QString& name, const QString& password,
                            std::function<void(QWidget*)> then = nullptr);
    // Logs in through the window: a club player by slot, or a new player (slot 6).
    void logIn(int slot, const QString& name, const QString& password);
    // The bytes of a file of the program folder.
    std::string fileBytes(const std::string& name) const;
    // Clicks whatever the game waits for until the table returns to the menu; false when
    // it got stuck.
    bool playToEndByClicks();
    // Clicks what the game waits for until `done` holds; false when it got stuck.
    bool playByClicksUntil(const std::function<bool()>& done);

    QTemporaryDir dir_;
    // The system's temporary folder as the window sees it.
    QTemporaryDir tempFolder_;
    sound::RecordingSoundPlayer sound_;
    sound::RecordingSongPlayer song_;
    std::unique_ptr<MainWindow> window_;
};

}  // namespace torlin::app::test
