/*
 * Drives a main window through start-up, deals, the options dialog and exit to test the built-in
 * background song. The song is read from the program's own resources and written to a file in the
 * temporary folder. Its use is checked through song_, whose plays list, stops count and playing()
 * state the tests inspect. clickMusicBox queues an answer for the next modal dialog and only then
 * opens the options window, which that answer ticks and accepts. Waits longer than one second give
 * the window's periodic check a chance to restart a song, so a test can show that nothing
 * restarts.
 */
#include "window_fixture.h"

#include "app/options_window.h"
#include "extras/music/song_file.h"
#include "presentation/resources/own_resources.h"
#include "settings/settings_file.h"
#include "storage/atomic_file.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QTest>
#include <sys/stat.h>

namespace torlin::app::test {

namespace {

namespace fs = std::filesystem;
using words::Word;

// Reads the "MidiSong" data resource from the program's own resource bytes. It returns an empty
// string when the resource is absent, which the first test then rejects.
std::string builtInSong() {
    return presentation::ResourceLibrary::fromMemory(presentation::ownResourceBytes())
        .read(presentation::ResourceType::rcData(), "MidiSong")
        .value_or("");
}

// Returns the file's inode number, or 0 when stat fails, for instance because the file does not
// exist. Comparing two inodes tells whether a file was replaced or left in place.
ino_t inodeOf(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Longer than the one second after which the window looks again whether the song has ended.
constexpr int OverOneCheckMs = 1300;

}  // namespace

class BackgroundMusicTest : public WindowTest {
protected:
    // The song file lies directly in the fixture's temporary folder, under this fixed name.
    fs::path songPath() const { return fs::path(tempFolder_.path().toStdString()) / "temp53_25.mid"; }

    // Ticks or unticks the options window's "Music" box, as the player does.
    void clickMusicBox() {
        answerNextModal([](QWidget* modal) {
            auto* options = dynamic_cast<OptionsWindow*>(modal);
            ASSERT_NE(options, nullptr);
            options->checkBox(Word::Music)->click();
            options->accept();
        });
        window_->showOptions();
    }

    // Read once per fixture, before any window exists. The tests compare against exactly the bytes
    // the window should write and play.
    const std::string midi_ = builtInSong();
};

// A song file left by an earlier run (the program was killed, or another copy runs) must not
// silence the song: the very song is used as it lies, anything else is written over.
TEST_F(BackgroundMusicTest, TheSongFileIsWrittenOrReusedPlayedFromTheStartAndDeletedAtExit) {
    // A missing resource would give an empty string, so first check that the bytes begin with the
    // MIDI file header.
    ASSERT_TRUE(midi_.starts_with("MThd"));
    const struct {
        const char* name;
        std::optional<std::string> leftOver;
    } cases[] = {{"no file", std::nullopt}, {"the same song", midi_}, {"a damaged song", std::string("MThd\0\0\0\6garbage", 15)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the recorder, so plays counts only this round.
        song_ = {};
        if (c.leftOver) {
            ASSERT_TRUE(storage::writeFileAtomically(songPath(), *c.leftOver));
        }
        // Taken before the window starts; it is 0 in the no-file case.
        const ino_t before = inodeOf(songPath());
        window_ = makeWindow({});
        EXPECT_EQ(storage::readWholeFile(songPath()), midi_);
        if (c.leftOver == midi_) {
            // An unchanged inode shows the window kept the existing file rather than replacing it.
            EXPECT_EQ(inodeOf(songPath()), before) << "the file is used, not written again";
        }
        ASSERT_EQ(song_.plays.size(), 1U);
        EXPECT_EQ(song_.plays[0], midi_);
        EXPECT_TRUE(window_->close());
        EXPECT_FALSE(fs::exists(songPath()));
        EXPECT_FALSE(song_.playing());
        // Destroys the window before the next round, so the next makeWindow starts from nothing.
        window_.reset();
    }
}

TEST_F(BackgroundMusicTest, ASongFileThatCannotBeWrittenIsReportedAndTheSongStaysSilent) {
    QString told;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    answerNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        told = box->text();
        icon = box->icon();
        box->accept();
    });
    // Parent folders that do not exist make writing the song file fail at start-up.
    window_ = makeWindow({.tempFolder = fs::path(tempFolder_.path().toStdString()) / "missing" / "folder"});
    EXPECT_EQ(told, QStringLiteral("Can`t create music file!"));
    EXPECT_EQ(icon, QMessageBox::Critical);
    leaveStartScreen();
    // Neither the periodic check nor two toggles of the box may start a song that could not be
    // written.
    QTest::qWait(OverOneCheckMs);
    clickMusicBox();
    clickMusicBox();
    EXPECT_TRUE(song_.plays.empty());
    EXPECT_TRUE(window_->close());
}

TEST_F(BackgroundMusicTest, WithMusicOffTheFileIsReadyButNothingPlaysUntilTheBoxIsTicked) {
    settings::Settings quiet;
    quiet.musicOn = false;
    // Settings saved before the window is made are the ones the window starts with.
    ASSERT_TRUE(settings::saveSettings(quiet, programDir()));
    window_ = makeWindow({});
    // The file is written even with music off, so ticking the box later can play it at once.
    EXPECT_TRUE(fs::exists(songPath()));
    leaveStartScreen();
    QTest::qWait(OverOneCheckMs);
    EXPECT_TRUE(song_.plays.empty());
    clickMusicBox();
    EXPECT_TRUE(window_->settings().musicOn);
    EXPECT_TRUE(song_.playing());
}

// Start-up, every deal, the options box, "Exit to menu" and the repeat in the menu.
TEST_F(BackgroundMusicTest, TheSongPlaysInTheMenuStopsForEveryDealAndRepeats) {
    window_ = makeWindow({});
    ASSERT_EQ(song_.plays.size(), 1U) << "the song starts with the start picture";
    leaveStartScreen();
    // Leaving the start screen must not start a song that is already playing.
    EXPECT_EQ(song_.plays.size(), 1U) << "a playing song is not started again";

    logIn(6, QStringLiteral("Tester"), QStringLiteral("abc"));
    ASSERT_EQ(window_->shownScreen(), MainWindow::Screen::Table);
    EXPECT_FALSE(song_.playing()) << "the deal stops it";
    QTest::qWait(OverOneCheckMs);
    // Waiting past the periodic check shows the song does not repeat while a deal is on the table.
    EXPECT_EQ(song_.plays.size(), 1U) << "the repeat waits for the menu";

    clickMusicBox();
    EXPECT_FALSE(window_->settings().musicOn);
    clickMusicBox();
    EXPECT_TRUE(window_->settings().musicOn);
    EXPECT_TRUE(song_.playing()) << "ticked during a deal, the song starts at once";
    // Every start adds an entry to plays: one at start-up and one for this tick make two.
    ASSERT_EQ(song_.plays.size(), 2U);
    const int stopsBefore = song_.stops;
    // Plays on until the second deal begins; its start must stop the song exactly once more.
    ASSERT_TRUE(playByClicksUntil([&] { return window_->engine().state().DealNo == 2; }));
    EXPECT_FALSE(song_.playing()) << "the next deal stops it again";
    EXPECT_EQ(song_.stops, stopsBefore + 1);

    // Exit to menu asks for confirmation, and Yes is clicked in that box.
    answerNextModal([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    });
    window_->exitToMenu();
    ASSERT_EQ(window_->shownScreen(), MainWindow::Screen::Menu);
    EXPECT_TRUE(song_.playing()) << "back in the menu it plays again";
    ASSERT_EQ(song_.plays.size(), 3U);

    // endSong makes the recorder act as if the song finished. Because the menu is shown, the next
    // periodic check starts it again, as a fourth play of the same bytes.
    song_.endSong();
    EXPECT_TRUE(QTest::qWaitFor([&] { return song_.playing(); }, 5000)) << "the song repeats in the menu";
    EXPECT_EQ(song_.plays.size(), 4U);
    EXPECT_EQ(song_.plays.back(), midi_);

    clickMusicBox();
    // Unticking stops the song at once, and the wait after it shows the periodic check does not
    // bring it back.
    EXPECT_FALSE(song_.playing()) << "unticked, it stops at once";
    QTest::qWait(OverOneCheckMs);
    EXPECT_EQ(song_.plays.size(), 4U) << "and stays silent";
}

TEST_F(BackgroundMusicTest, TheEndOfAGameStartsTheSongAndTheRadioSwitchesMusicOff) {
    window_ = makeWindow({});
    leaveStartScreen();
    logIn(6, QStringLiteral("Tester"), QStringLiteral("abc"));
    EXPECT_FALSE(song_.playing());
    // Reaching the game's end returns to where the song plays again.
    ASSERT_TRUE(playToEndByClicks());
    EXPECT_TRUE(song_.playing());

    // switchMusicOff stops the song and also clears musicOn in the settings.
    window_->switchMusicOff();
    EXPECT_FALSE(song_.playing());
    EXPECT_FALSE(window_->settings().musicOn);
    // Clearing plays lets the wait below show that no restart happens.
    song_.plays.clear();
    QTest::qWait(OverOneCheckMs);
    EXPECT_TRUE(song_.plays.empty());
}

}  // namespace torlin::app::test
