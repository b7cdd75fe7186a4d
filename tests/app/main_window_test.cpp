/*
 * Drives the main window through whole user sessions and checks what the player sees and what
 * reaches the club file, the settings file and the sound sink. Each test builds a window with
 * makeWindow, leaves the start screen, and often logs a player into a slot before clicking,
 * pressing keys or calling the window's own actions. Modal windows block the call that opens them,
 * so the expected answer is armed with answerNextModal before that call, and the handler inspects
 * and closes the modal. Results are read back through clubPlayer, fileBytes, settings() and the
 * engine's state. A few plain tests check the caption recolouring and full-screen size helpers
 * without a window.
 */
#include "window_fixture.h"

#include "app/autopilot.h"
#include "app/caption_colours.h"

#include "presentation/cards_button/button.h"
#include "app/login_window.h"
#include "app/records_ui/count_window.h"
#include "app/records_ui/end_game_window.h"
#include "app/records_ui/top_ten_window.h"
#include "app/speed_window.h"
#include "app/word_text.h"
#include "presentation/attention/hint_balloon.h"
#include "presentation/attention/window.h"
#include "presentation/catalogue/styles.h"
#include "presentation/layout/main_menu.h"
#include "records/club_password.h"
#include "records/history_file.h"
#include "settings/language.h"
#include "settings/settings_file.h"
#include "storage/atomic_file.h"
#include "storage/file_faults.h"
#include "support/window_tests.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

namespace torlin::app::test {

namespace {

using engine::Phase;
using engine::Stage;

// Reads the club file once per call, so each check sees what is on disk right now. It gives an
// empty optional when the file can't be read, and otherwise whatever PlayerRecord::fromLine makes
// of that slot's line. The removal tests rely on the empty result for a slot whose player is gone.
std::optional<records::PlayerRecord> clubPlayer(const records::ClubStore& store, int slot) {
    const auto file = store.read();
    return file ? records::PlayerRecord::fromLine(file->playerLine(slot)) : std::nullopt;
}

// Lets the event loop run until `done` holds or `timeoutMs` has passed.
bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
    // qWaitFor keeps processing events between checks, so timers, animations and deferred closes
    // can run while the condition is polled.
    return QTest::qWaitFor(done, timeoutMs);
}

// The balloon shown after the mouse enters `control`; null when none opened.
presentation::HintBalloon* balloonOnEntering(QWidget* control) {
    // One point serves as the local, window and screen position, two pixels inside the control's
    // corner, so the control handles it as the pointer arriving over it without moving the real
    // cursor.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(control, &enter);
    // The balloon is opened from the enter handler. Letting queued events run first means it is
    // already shown when the top-level widgets are scanned.
    QApplication::processEvents();
    // Balloons are top-level windows, so they are found by scanning every top-level widget. The
    // first visible one is taken.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* balloon = dynamic_cast<presentation::HintBalloon*>(widget); balloon && balloon->isVisible()) {
            return balloon;
        }
    }
    return nullptr;
}

void clickAnswer(QWidget* modal, QMessageBox::StandardButton answer) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    // On failure, ASSERT_NE returns from this helper only. The test that called it carries on,
    // with the failure recorded.
    ASSERT_NE(box, nullptr);
    // Clicking the box's own standard button closes it with that answer, just as a person's click
    // would.
    QTest::mouseClick(box->button(answer), Qt::LeftButton);
}

}  // namespace

// One way of leaving the start screen. name becomes the test-name suffix, and act applies the
// input to the window.
struct LeaveInput {
    const char* name;
    std::function<void(QWidget*)> act;
};

class StartScreenTest : public WindowTest, public ::testing::WithParamInterface<LeaveInput> {};

// The club player is added before the window is built, so the menu reads it into slot 1. The
// action button belongs to the table and stays hidden on the menu.
TEST_P(StartScreenTest, AClickOrAKeyShowsTheMenuWithTheClubPlayers) {
    addClubPlayer("Anna", "pw");
    window_ = makeWindow({});
    EXPECT_EQ(window_->shownScreen(), MainWindow::Screen::Start);
    GetParam().act(window_.get());
    EXPECT_EQ(window_->shownScreen(), MainWindow::Screen::Menu);
    EXPECT_TRUE(window_->playerButton(1)->isVisible());
    EXPECT_TRUE(window_->playerButton(1)->text().startsWith(QStringLiteral("Anna")));
    EXPECT_FALSE(window_->actionButton()->isVisible());
}

// The last argument turns each parameter into the readable test name "Click" or "Key". The click
// lands at (10,10), inside the start screen.
INSTANTIATE_TEST_SUITE_P(
    Inputs, StartScreenTest,
    ::testing::Values(LeaveInput{"Click", [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(10, 10)); }},
                      LeaveInput{"Key", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Space); }}),
    [](const auto& input) { return std::string(input.param.name); });

// No club player exists here, so logging into slot 6 with a name and password creates the player.
TEST_F(WindowTest, ANewPlayerLogsInAndTheFirstDealWaitsForToBegin) {
    window_ = makeWindow({});
    leaveStartScreen();
    logIn(6, QStringLiteral("Tester"), QStringLiteral("abc"));
    ASSERT_EQ(window_->shownScreen(), MainWindow::Screen::Table);
    const engine::GameState& state = window_->engine().state();
    EXPECT_EQ(state.Started, engine::DealStart::WaitingForBegin);
    EXPECT_EQ(state.seatNames[engine::LocalSeat], "Tester");
    EXPECT_EQ(window_->actionButton()->text(), QStringLiteral("To Begin"));
    EXPECT_TRUE(window_->actionButton()->isEnabled());
    EXPECT_FALSE(window_->newPlayerButton()->isVisible());
    // No computer seat acts before "To Begin".
    QTest::qWait(50);
    // After 50 ms of running the event loop, the phase is still the opening seat's decision. This
    // shows the computer seats wait for the "To Begin" press.
    EXPECT_EQ(state.Phase, Phase::decision(state.OpeningSeat));
}

TEST_F(WindowTest, ALoginWithAWrongPasswordStaysInTheMenu) {
    // The stored password is "pw", so the "xx" typed below is wrong.
    addClubPlayer("Anna", "pw");
    window_ = makeWindow({});
    leaveStartScreen();
    QString error;
    // Armed before the click, because the login window is modal and the click does not return
    // until it closes.
    answerNextModal([&](QWidget* modal) {
        auto* form = dynamic_cast<LoginWindow*>(modal);
        ASSERT_NE(form, nullptr);
        // The name field is disabled because the name comes from the existing club player.
        EXPECT_FALSE(form->nameField()->isEnabled());
        QTest::keyClicks(form->passwordField(), QStringLiteral("xx"));
        QTest::keyClick(form->passwordField(), Qt::Key_Return);
        // The error text is read before reject() closes the form, while the form still exists.
        error = form->errorText();
        form->reject();
    });
    QTest::mouseClick(window_->playerButton(1), Qt::LeftButton);
    EXPECT_EQ(error, QStringLiteral("The incorrect password!"));
    EXPECT_EQ(window_->shownScreen(), MainWindow::Screen::Menu);
}

TEST_F(WindowTest, AWholeGamePlayedByClicksIsRecordedAndReturnsToTheMenu) {
    addClubPlayer("Anna", "pw");
    window_ = makeWindow({});
    leaveStartScreen();
    // An empty name logs in the club player already in slot 1 using only its password.
    logIn(1, {}, QStringLiteral("pw"));
    ASSERT_EQ(window_->shownScreen(), MainWindow::Screen::Table);
    ASSERT_TRUE(playToEndByClicks());
    EXPECT_EQ(window_->shownScreen(), MainWindow::Screen::Menu);
    EXPECT_TRUE(window_->playerButton(1)->isVisible());
    // The club record counts the game; the history has its line.
    std::optional<records::PlayerRecord> anna;
    // Scans every slot instead of assuming slot 1, and stops at the first record whose name starts
    // with "Anna".
    for (int slot = 1; slot <= records::PlayerSlots && !anna; ++slot) {
        auto record = clubPlayer(club(), slot);
        if (record && record->name.starts_with("Anna")) anna = record;
    }
    ASSERT_TRUE(anna.has_value());
    EXPECT_EQ(anna->games, 5);
    // The fixture's sound sink recorded at least one effect during the game.
    EXPECT_FALSE(sound_.effects.empty());
}

TEST_F(WindowTest, TheTwentiethGameOfACycleShowsTheEndOfGameWindow) {
    // Boris starts with 19 games and 40 as the third value, so the game played here is his 20th.
    addClubPlayer("Boris", "pw", 19, 40);
    window_ = makeWindow({});
    leaveStartScreen();
    logIn(1, {}, QStringLiteral("pw"));
    ASSERT_EQ(window_->shownScreen(), MainWindow::Screen::Table);
    bool endOfGameShown = false;
    // Closing the end-of-game window lets playToEndByClicks go on to the menu. The handler only
    // notes which kind of modal appeared.
    answerNextModal([&](QWidget* modal) {
        endOfGameShown = dynamic_cast<EndGameWindow*>(modal) != nullptr;
        modal->close();
    });
    ASSERT_TRUE(playToEndByClicks());
    EXPECT_TRUE(endOfGameShown);
    const auto boris = clubPlayer(club(), 1);
    ASSERT_TRUE(boris.has_value());
    EXPECT_EQ(boris->games, 20);
    EXPECT_EQ(boris->generalScore, 0) << "a completed cycle starts the general score again";
}

// The same 19-game player, but the count window is opened at once, before any play.
TEST_F(WindowTest, GeneralScoreShowsTheCountOfTheGameOnTheTable) {
    addClubPlayer("Boris", "pw", 19, 40);
    window_ = makeWindow({});
    leaveStartScreen();
    logIn(1, {}, QStringLiteral("pw"));
    std::array<QString, 7> values;
    answerNextModal([&](QWidget* modal) {
        // The cast to a reference throws std::bad_cast if the modal is not a CountWindow, which
        // fails the test.
        values = dynamic_cast<CountWindow&>(*modal).values();
        modal->close();
    });
    window_->showCount();
    // With 19 games stored, the game on the table already counts: the first two values show 20,
    // while the stored 40 appears unchanged in the third.
    EXPECT_EQ(values[0], QStringLiteral("20"));
    EXPECT_EQ(values[1], QStringLiteral("20")) << "the 20th game of its cycle";
    EXPECT_EQ(values[2], QStringLiteral("40"));
}

TEST_F(WindowTest, TopTenOpensTheLocalTopTen) {
    window_ = makeWindow({});
    leaveStartScreen();
    bool topTenShown = false;
    answerNextModal([&](QWidget* modal) {
        topTenShown = dynamic_cast<TopTenWindow*>(modal) != nullptr;
        modal->close();
    });
    QTest::mouseClick(window_->topTenButton(), Qt::LeftButton);
    EXPECT_TRUE(topTenShown);
}

TEST_F(WindowTest, TheSpeedWindowSetsTheFlightSpeedOfTheGameOnTheTable) {
    window_ = makeWindow({});
    leaveStartScreen();
    logIn(6, QStringLiteral("Tester"), QStringLiteral("abc"));
    // The speed is set after login and before the window opens, so the window must show the
    // current setting, 2.
    window_->settings().cardFlightSpeed = 2;
    int shownSpeed = 0;
    answerNextModal([&](QWidget* modal) {
        auto& speed = dynamic_cast<SpeedWindow&>(*modal);
        shownSpeed = speed.speed();
        // Moving the slider before closing is enough for the new value, 6, to reach the settings.
        speed.slider()->setValue(6);
        modal->close();
    });
    window_->chooseSpeed();
    EXPECT_EQ(shownSpeed, 2);
    EXPECT_EQ(window_->settings().cardFlightSpeed, 6);
}

TEST_F(WindowTest, TopTenAndTheGameCounterExplainThemselvesInBalloons) {
    addClubPlayer("Boris", "pw", 19, 40);
    window_ = makeWindow({});
    leaveStartScreen();
    // A QPointer is used so the check below can see the balloon deleted instead of holding a
    // dangling pointer.
    const QPointer<presentation::HintBalloon> topTen = balloonOnEntering(window_->topTenButton());
    ASSERT_NE(topTen, nullptr);
    EXPECT_EQ(topTen->title(), QStringLiteral("Games in cycle:"));
    EXPECT_EQ(topTen->text(), QStringLiteral("20"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(window_->topTenButton(), &leave);
    // Polling isNull waits for the balloon to be destroyed, not merely hidden, after the Leave
    // event.
    EXPECT_TRUE(waitUntil([&] { return topTen.isNull(); }, 1000)) << "leaving the button closes its balloon";

    logIn(1, {}, QStringLiteral("pw"));
    QWidget* counter = window_->gameCounter();
    ASSERT_TRUE(counter->isVisible());
    // For the 19-game player, both the game number and the round in the cycle read 20, out of a
    // cycle of 20.
    EXPECT_EQ(counter->toolTip(), QStringLiteral("Game: 20 / 20"));
    const presentation::HintBalloon* current = balloonOnEntering(counter);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->title(), QStringLiteral("Current game"));
    EXPECT_EQ(current->text(), QStringLiteral("General number of game: 20\nNumber of round in a current cycle: 20 / 20"));
    // Closing every balloon keeps this test's balloon from being found by a later lookup.
    presentation::closeHintBalloons();
}

TEST_F(WindowTest, PlayerButtonsCutANameTooWideForFontThree) {
    // Twenty per-mille signs, the widest Windows-1251 name, in a proportional font 3.
    addClubPlayer(std::string(20, '\x89'), "pw");
    window_ = makeWindow({});
    // Index 2 is the font the test names font 3.
    window_->settings().fontNames[2] = "Comic Sans MS";
    leaveStartScreen();
    const QString shown = window_->playerButton(1)->text();
    // The button must still begin with the name's first three U+2030 characters.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("\u2030\u2030\u2030"))) << shown.toStdString();
    // The first space-separated part of the button text must end in "..." because it was cut.
    EXPECT_TRUE(shown.section(QLatin1Char(' '), 0, 0).endsWith(QStringLiteral("..."))) << shown.toStdString();
}

TEST_F(WindowTest, AMissingClubFileIsReportedAndTheProgramClosesWithoutWritingSettings) {
    // The club file is removed before the window exists, because the window reports the missing
    // file while it is being built.
    std::filesystem::remove(programDir() / "Torlin.clb");
    QString message;
    answerNextModal([&](QWidget* modal) {
        message = qobject_cast<QMessageBox*>(modal)->text();
        clickAnswer(modal, QMessageBox::Ok);
    });
    window_ = makeWindow({});
    // The window closes itself after the report is answered. Up to five seconds are allowed for
    // that.
    EXPECT_TRUE(waitUntil([&] { return !window_->isVisible(); }, 5000));
    EXPECT_TRUE(message.startsWith(QStringLiteral("Can`t find the file"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Torlin.clb")));
    // Settings are not written when the program closes this way, so no settings file appears.
    EXPECT_FALSE(std::filesystem::exists(programDir() / "Torlin.ini"));
}

TEST_F(WindowTest, ACardStyleWhoseLibraryIsMissingFallsBackToTheOwnCardsWithAnAttention) {
    // Neither the test's program folder nor the current one has card libraries beside it.
    struct CurrentFolder {
        explicit CurrentFolder(const QString& folder) { QDir::setCurrent(folder); }
        ~CurrentFolder() { QDir::setCurrent(before); }
        QString before = QDir::currentPath();
    } inProgramFolder(dir_.path());
    constexpr int LibraryStyle = 28;
    window_ = makeWindow({});
    // The style is set after the window is built but before the start screen is left, which is
    // when the card faces are loaded.
    window_->settings().faceStyle = LibraryStyle;
    QStringList lines;
    answerNextModal([&](QWidget* modal) {
        ASSERT_NE(dynamic_cast<presentation::AttentionWindow*>(modal), nullptr);
        // Every label's text is gathered, because the message can be any one of the attention
        // window's lines.
        for (const QLabel* label : modal->findChildren<QLabel*>()) lines << label->text();
        modal->close();
    });
    leaveStartScreen();
    const QString expected =
        QStringLiteral("Can`t find the file ") + QString::fromUtf8(presentation::faceLibraryName(LibraryStyle));
    EXPECT_TRUE(lines.contains(expected)) << lines.join(QLatin1Char('|')).toStdString();
    // The fallback is style 0, and the menu still opens after the attention window is closed.
    EXPECT_EQ(window_->settings().faceStyle, 0);
    EXPECT_EQ(window_->shownScreen(), MainWindow::Screen::Menu);
}

TEST_F(WindowTest, ExitToMenuAnsweredNoKeepsTheGameAndYesRemovesTheRecord) {
    addClubPlayer("Anna", "pw");
    window_ = makeWindow({});
    leaveStartScreen();
    logIn(1, {}, QStringLiteral("pw"));
    ASSERT_EQ(window_->shownScreen(), MainWindow::Screen::Table);
    // After "To Begin" the game is running, so leaving it is asked about.
    QTest::mouseClick(window_->actionButton(), Qt::LeftButton);  // "To Begin"
    const int phaseBefore = window_->engine().state().Phase.code();

    answerNextModal([](QWidget* modal) { clickAnswer(modal, QMessageBox::No); });
    window_->exitToMenu();
    EXPECT_EQ(window_->shownScreen(), MainWindow::Screen::Table);
    EXPECT_TRUE(window_->engine().state().GameRunning);
    // Compared with GE, not EQ, because computer seats may have moved the phase forward while the
    // question was open. Answering No must not move it back.
    EXPECT_GE(window_->engine().state().Phase.code(), phaseBefore);
    EXPECT_TRUE(clubPlayer(club(), 1).has_value());

    answerNextModal([](QWidget* modal) { clickAnswer(modal, QMessageBox::Yes); });
    window_->exitToMenu();
    EXPECT_EQ(window_->shownScreen(), MainWindow::Screen::Menu);
    EXPECT_FALSE(window_->engine().state().GameRunning);
    // Leaving a running game with Yes removes the player's record from slot 1.
    EXPECT_FALSE(clubPlayer(club(), 1).has_value());
}

TEST_F(WindowTest, ClosingFromTheMenuAsksNothingButClosingAGameAsks) {
    window_ = makeWindow({});
    leaveStartScreen();
    bool asked = false;
    // answerNextModal returns the timer that watches for the modal. When none appears it is still
    // pending, and is deleted so it can't answer the quit question of the second window below.
    QTimer* watch = answerNextModal([&](QWidget* modal) {
        asked = true;
        modal->close();
    });
    // From the menu, close() succeeds without opening any modal.
    EXPECT_TRUE(window_->close());
    EXPECT_FALSE(asked);
    if (!asked) delete watch;

    // Assigning a new window destroys the first one before the game is started.
    window_ = makeWindow({});
    leaveStartScreen();
    logIn(6, QStringLiteral("Tester"), QStringLiteral("abc"));
    answerNextModal([](QWidget* modal) { clickAnswer(modal, QMessageBox::No); });
    // Answering No to the quit question during a game makes close() return false and leaves the
    // table showing.
    EXPECT_FALSE(window_->close());
    EXPECT_EQ(window_->shownScreen(), MainWindow::Screen::Table);
}

// Self-play saves what the menu and a table in mid-deal look like, for people to look at.
class ScreenshotTest : public WindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(ScreenshotTest, SelfPlayShowsTheMenuAndATableMidDeal) {
    const auto shots = torlin::test::screenshotDir();
    // Without a screenshot folder the test is skipped, so normal runs never depend on a display
    // that can hold the images.
    if (!shots) GTEST_SKIP() << "screenshots are taken in the run on the virtual display";
    window_ = makeWindow({});
    window_->settings().windowSize = GetParam();
    // The autopilot plays the game by itself and saves the images. Here the window hides itself
    // when the game ends.
    const Autopilot autopilot(*window_, *shots, true);
    ASSERT_TRUE(waitUntil([&] { return !window_->isVisible(); }, 30000)) << "the self-played game did not end";
    // Setting 1 is expected to save 760x500 images and setting 5 is expected to save 1520x1000.
    // The names become, for example, "menu-760x500.png".
    const QSize size = GetParam() == 1 ? QSize(760, 500) : QSize(1520, 1000);
    const QString suffix = QStringLiteral("-%1x%2.png").arg(size.width()).arg(size.height());
    for (const QString& name : {QStringLiteral("menu"), QStringLiteral("table")}) {
        const QImage shot(QString::fromStdString((*shots / (name + suffix).toStdString()).string()));
        EXPECT_EQ(shot.size(), size) << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ScreenshotTest, ::testing::Values(1, 5));

// Every language's menu and its table with the first deal dealt, saved for people to look at.
class LanguageScreenshotTest : public WindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(LanguageScreenshotTest, MenuAndTableInTheLanguage) {
    if (!torlin::test::screenshotDir()) GTEST_SKIP() << "screenshots are taken in the run on the virtual display";
    const int language = GetParam();
    settings::Settings settings;
    settings.languageIndex = language;
    // Settings are saved to the program folder before makeWindow, so the window starts in that
    // language.
    ASSERT_TRUE(settings::saveSettings(settings, programDir()));
    addClubPlayer("Anna", "pw");
    window_ = makeWindow({});
    leaveStartScreen();
    // The New Player text shows the chosen language was loaded before the menu is captured.
    ASSERT_EQ(window_->newPlayerButton()->text(), wordText(words::Word::NewPlayer, language));
    const QString name = QStringLiteral("language%1-").arg(language);
    torlin::test::saveScreenshot(*window_, name + QStringLiteral("menu"));
    logIn(1, {}, QStringLiteral("pw"));
    ASSERT_EQ(window_->shownScreen(), MainWindow::Screen::Table);
    const engine::GameState& state = window_->engine().state();
    // Play goes on until the local seat must play a trick card, so the table shot shows a dealt
    // hand.
    ASSERT_TRUE(playByClicksUntil([&] { return state.Phase == Phase::trickTurn(engine::LocalSeat); }));
    torlin::test::saveScreenshot(*window_, name + QStringLiteral("table"));
}

// Range excludes its upper bound, so the indexes run from 0 to languageCount - 1.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageScreenshotTest, ::testing::Range(0, words::languageCount));


// With the network-game option on, the menu, the login, the record, the rename and the
// removal all work on "Torlin.net"; "Torlin.clb" is never touched.
// A club write that fails is reported, and the club file stays as it was.
TEST_F(WindowTest, FailedClubWritesAreReportedAndChangeNothing) {
    addClubPlayer("Anna", "pw");
    window_ = makeWindow({});
    leaveStartScreen();
    logIn(1, {}, QStringLiteral("pw"));
    ASSERT_EQ(window_->shownScreen(), MainWindow::Screen::Table);
    // Snapshot of the club bytes taken before any write is made to fail.
    const std::string before = fileBytes("Torlin.clb");
    storage::testing::FailingStep failingRename(storage::testing::Step::Rename);
    // Every rename in the storage layer fails until faulty leaves scope, which covers both the
    // rename and the exit below.
    const storage::ScopedFileSystem faulty(failingRename);

    QString renameMessage;
    // The login is filled in with the new name and password, and the handler answers the message
    // box that follows.
    answerLogin(QStringLiteral("Olga"), QStringLiteral("ol"), [&](QWidget* modal) {
        renameMessage = qobject_cast<QMessageBox*>(modal)->text();
        clickAnswer(modal, QMessageBox::Ok);
    });
    window_->changeName();
    EXPECT_EQ(renameMessage, QStringLiteral("Error of disk writing!"));
    // The failed rename leaves the seat's name on the table as it was.
    EXPECT_EQ(window_->engine().state().seatNames[engine::LocalSeat], "Anna") << "the table keeps the old name";

    QString leaveMessage;
    answerNextModal([&](QWidget* modal) {
        // The error box opens only after Yes is clicked, so its handler is armed inside the outer
        // handler before that click.
        answerNextModal([&](QWidget* error) {
            leaveMessage = qobject_cast<QMessageBox*>(error)->text();
            clickAnswer(error, QMessageBox::Ok);
        });
        clickAnswer(modal, QMessageBox::Yes);
    });
    window_->exitToMenu();
    EXPECT_EQ(leaveMessage, QStringLiteral("Error of disk writing!"));
    // Byte-for-byte equality shows that neither failed write touched the club file.
    EXPECT_EQ(fileBytes("Torlin.clb"), before);
}

// A club file changed by another program during the game cannot take the game's record;
// the player hears of it instead of losing the game silently.
TEST_F(WindowTest, AClubEditedDuringTheGameReportsTheLostRecord) {
    addClubPlayer("Anna", "pw");
    window_ = makeWindow({});
    leaveStartScreen();
    logIn(1, {}, QStringLiteral("pw"));
    ASSERT_EQ(window_->shownScreen(), MainWindow::Screen::Table);
    // The game is played right up to its result, so only the final record write is left.
    ASSERT_TRUE(playByClicksUntil([&] { return window_->engine().state().Phase.is(Stage::GameResultShown); }));
    std::string edited = fileBytes("Torlin.clb");
    // Byte 3 is toggled between 'x' and 'y', so the file is changed whatever that byte held.
    edited[3] = edited[3] == 'x' ? 'y' : 'x';
    // The edit goes through the real file system, standing for a change made by another program.
    ASSERT_TRUE(storage::writeFileAtomically(programDir() / "Torlin.clb", edited));
    QStringList messages;
    // Message boxes have their text collected and are answered with Ok. Any other modal is simply
    // closed so the flow can go on.
    const auto collect = [&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages << box->text();
            clickAnswer(modal, QMessageBox::Ok);
        } else {
            modal->close();
        }
    };
    answerNextModal(collect);
    // Pressing the second button on the result screen tries to record the game and returns to the
    // menu.
    QTest::mouseClick(window_->secondButton(), Qt::LeftButton);
    EXPECT_EQ(window_->shownScreen(), MainWindow::Screen::Menu);
    EXPECT_TRUE(messages.contains(QStringLiteral("Error of disk writing!"))) << messages.join('|').toStdString();
    EXPECT_EQ(fileBytes("Torlin.clb"), edited) << "the edited file is not overwritten";
}

namespace {

// The key goes where the keyboard's focus is, as a person's key would.
void pressKey(QWidget* fallback, int key) {
    QWidget* focused = QApplication::focusWidget();
    // With nothing focused the key goes to the fallback widget, so a key press is never lost.
    QTest::keyClick(focused != nullptr ? focused : fallback, static_cast<Qt::Key>(key));
}

}  // namespace

// Tab moves the focus to the buttons, Enter and Space press them, and the keys 1-5 mark and
// play the cards: a whole game needs no mouse once it has started.
TEST_F(WindowTest, AWholeGameIsPlayedWithTheKeyboard) {
    addClubPlayer("Anna", "pw");
    window_ = makeWindow({});
    leaveStartScreen();
    logIn(1, {}, QStringLiteral("pw"));
    ASSERT_EQ(window_->shownScreen(), MainWindow::Screen::Table);
    // The window must be active so key presses go to the focused widget and Tab moves focus inside
    // it.
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    TableScreen* table = window_->tableScreen();
    int buttonPresses = 0;
    // The step limit ends a game that stalls instead of looping forever. The loop stops once the
    // menu returns.
    for (int step = 0; step < 100000 && window_->shownScreen() == MainWindow::Screen::Table; ++step) {
        const engine::Engine& engine = window_->engine();
        const engine::GameState& state = engine.state();
        // Returns the first 1-based slot of the local hand that passes allowed, or 0 when none
        // does.
        const auto firstSlot = [&](auto allowed) {
            for (int slot = 1; slot <= state.handCount[engine::LocalSeat]; ++slot) {
                if (allowed(slot)) return slot;
            }
            return 0;
        };
        // The local seat acts only after "To Begin" and while it is still in the deal.
        const bool ownTurn = state.Started == engine::DealStart::Begun && state.Plays[engine::LocalSeat];
        const bool nothingMarked = std::all_of(state.Selected.begin(), state.Selected.end(), [](int s) { return s == 0; });
        const int markable = firstSlot([&](int slot) { return engine.mayMark(slot); });
        const int playable = firstSlot([&](int slot) { return engine.mayPlay(slot); });
        presentation::CardsButton* wanted = nullptr;
        if (ownTurn && state.Phase == Phase::exchange(engine::LocalSeat) && nothingMarked && markable != 0) {
            // Card keys start at Key_1, so slot 3 becomes Key_3. A card is marked only while
            // nothing is marked, so exactly one is marked before the button is pressed.
            pressKey(table, Qt::Key_1 + markable - 1);
        } else if (ownTurn && state.Phase == Phase::trickTurn(engine::LocalSeat) && playable != 0) {
            pressKey(table, Qt::Key_1 + playable - 1);
        } else if (window_->actionButton()->isEnabled()) {
            wanted = window_->actionButton();
        } else if (window_->secondButton()->isEnabled() && state.Phase.is(Stage::GameResultShown)) {
            wanted = window_->secondButton();
        } else {
            // When nothing can be pressed, a one-millisecond wait lets computer seats and
            // animations go on.
            QTest::qWait(1);
        }
        if (wanted == nullptr) continue;
        // At most six Tabs are tried before the test decides the button can't be reached by
        // keyboard.
        for (int tabs = 0; tabs < 6 && QApplication::focusWidget() != wanted; ++tabs) pressKey(table, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), wanted) << "Tab never reached the button";
        if (ownTurn && state.Phase == Phase::exchange(engine::LocalSeat) && nothingMarked) {
            // Pressing the button in the exchange with nothing marked opens a confirmation,
            // answered Yes.
            answerNextModal([](QWidget* modal) { clickAnswer(modal, QMessageBox::Yes); });
        }
        // Space clicks at once; Enter shows the pressed look first, as a mouse click would.
        const bool enter = ++buttonPresses % 5 == 0;
        pressKey(table, enter ? Qt::Key_Return : Qt::Key_Space);
        if (enter) {
            // After Return the loop waits for the button to come back up, so the next press
            // doesn't land during the pressed look.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !wanted->isDown(); }, 1000));
        }
    }
    EXPECT_EQ(window_->shownScreen(), MainWindow::Screen::Menu);
    // More than ten presses show the game really was played through the buttons.
    EXPECT_GT(buttonPresses, 10);
    const auto anna = clubPlayer(club(), 1);
    ASSERT_TRUE(anna.has_value());
    // The same record count as the mouse-played game shows the keyboard game was recorded the same
    // way.
    EXPECT_EQ(anna->games, 5);
}

// The right button names the trump card under the stock and the cards lying on the table.
TEST_F(WindowTest, TheRightButtonSpeaksTheTrumpCardAndTheCardsOnTheTable) {
    window_ = makeWindow({});
    leaveStartScreen();
    logIn(6, QStringLiteral("Vera"), QStringLiteral("pw"));
    ASSERT_EQ(window_->shownScreen(), MainWindow::Screen::Table);
    TableScreen* table = window_->tableScreen();
    const engine::GameState& state = window_->engine().state();
    // The test needs the trump card on the table, so a missing area fails at once.
    const auto trump = table->trumpCardArea();
    ASSERT_TRUE(trump.has_value());
    sound_.spokenCards.clear();
    QTest::mouseClick(table, Qt::RightButton, {}, trump->center());
    // Exactly one card is spoken, and it is the deck entry at the trump position.
    ASSERT_EQ(sound_.spokenCards.size(), 1U);
    EXPECT_EQ(sound_.spokenCards[0].card, state.deck[engine::TrumpPosition].code);

    // Play on until a card of another seat lies on the table.
    ASSERT_TRUE(playByClicksUntil([&] {
        // Waits for a trick in progress whose leader has already laid a card, so a right-click at
        // the leader's place has a card to name.
        return state.Phase.is(Stage::TrickTurn) && state.TrickPos > 1 &&
               engine::tableCard(state, state.TrickLeader) != engine::EmptyCard;
    }));
    const engine::CardCode lying = engine::tableCard(state, state.TrickLeader);
    sound_.spokenCards.clear();
    QTest::mouseClick(table, Qt::RightButton, {}, table->tablePlaceArea(state.TrickLeader).center());
    ASSERT_EQ(sound_.spokenCards.size(), 1U);
    EXPECT_EQ(sound_.spokenCards[0].card, lying);
}

// Clicking the menu caption shows it in the next of seven colour schemes, the seventh
// turning back to the first.
TEST_F(WindowTest, TheMenuCaptionCyclesThroughItsColours) {
    window_ = makeWindow({});
    leaveStartScreen();
    MenuScreen* menu = window_->menuScreen();
    // The caption rectangle is computed from the small window size, the size this window is
    // expected to use.
    const presentation::MainMenuLayout layout = presentation::LayoutMainMenu(
        presentation::windowSizeFor(presentation::WindowSizeMode::Small, 0, 0), false);
    const QPoint caption(layout.caption.left + layout.caption.width / 2, layout.caption.top + layout.caption.height / 2);
    const QRect area(layout.caption.left, layout.caption.top, layout.caption.width, layout.caption.height);
    const QImage first = menu->grab(area).toImage();
    std::vector<int> schemes;
    QImage previous = first;
    // Seven clicks: each of the first six must change the caption image, and the seventh must
    // bring back the first image exactly.
    for (int click = 0; click < 7; ++click) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, caption);
        schemes.push_back(window_->settings().captionColourScheme);
        const QImage shown = menu->grab(area).toImage();
        if (click < 6) {
            EXPECT_NE(shown, previous) << "scheme " << schemes.back();
        }
        previous = shown;
    }
    // Starting from scheme 1, the clicks step through 2 to 7 and then wrap to 1.
    EXPECT_EQ(schemes, (std::vector<int>{2, 3, 4, 5, 6, 7, 1}));
    EXPECT_EQ(previous, first);
}

// The seven schemes on one reddish pixel, and a pixel that is not reddish for the orange one.
TEST(CaptionColours, EachSchemeRecoloursEveryPixel) {
    // Each case gives a pixel, a scheme and the exact pixel that scheme must produce. Scheme 1
    // leaves the pixel unchanged, and the green-dominant pixel passes through scheme 2 unchanged.
    const struct {
        QRgb in;
        int scheme;
        QRgb out;
    } cases[] = {
        {qRgb(200, 100, 50), 1, qRgb(200, 100, 50)},  {qRgb(200, 100, 50), 2, qRgb(200, 101, 35)},
        {qRgb(200, 30, 90), 2, qRgb(200, 93, 21)},     {qRgb(100, 150, 50), 2, qRgb(100, 150, 50)},
        {qRgb(200, 100, 50), 3, qRgb(200, 200, 50)},  {qRgb(200, 100, 50), 4, qRgb(100, 200, 50)},
        {qRgb(200, 100, 50), 5, qRgb(50, 200, 200)},  {qRgb(200, 100, 50), 6, qRgb(50, 100, 200)},
        {qRgb(200, 100, 50), 7, qRgb(200, 100, 200)},
    };
    for (const auto& c : cases) {
        QImage pixel(1, 1, QImage::Format_ARGB32);
        pixel.setPixel(0, 0, c.in);
        EXPECT_EQ(captionInColours(pixel, c.scheme).pixel(0, 0), c.out) << "scheme " << c.scheme;
    }
    // The scheme after the seventh wraps to the first.
    EXPECT_EQ(nextCaptionColourScheme(7), 1);
}

// Position 1 of the club file's check line holding "1" starts the program in Russian.
TEST_F(WindowTest, TheClubFileCanStartTheProgramInRussian) {
    std::string club = fileBytes("Torlin.clb");
    std::size_t checkLine = 0;
    // Each pass moves to just past the next CRLF. After sixteen passes checkLine is at the first
    // character of the seventeenth line.
    for (int line = 0; line < 16; ++line) checkLine = club.find("\r\n", checkLine) + 2;
    club[checkLine] = '1';
    ASSERT_TRUE(storage::writeFileAtomically(programDir() / "Torlin.clb", club));
    window_ = makeWindow({});
    leaveStartScreen();
    // The language is picked up from the club file when the window is built, before any settings
    // file exists.
    EXPECT_EQ(window_->settings().languageIndex, words::russianLanguage);
    EXPECT_EQ(window_->newPlayerButton()->text(), wordText(words::Word::NewPlayer, words::russianLanguage));
}

// The new-buttons setting gives the program's buttons square ends, and from the average
// window 2 up the top three their medals.
TEST_F(WindowTest, NewButtonsAreSquareEndedAndTheTopThreeWearMedalsInLargeWindows) {
    // Old buttons never show medals. New buttons have no medals at window size 1, and do have them
    // at sizes 4 and 5.
    const struct {
        bool newButtons;
        int windowSize;
        bool medals;
    } cases[] = {{false, 5, false}, {true, 1, false}, {true, 4, true}, {true, 5, true}};
    for (const auto& c : cases) {
        window_ = makeWindow({});
        window_->settings().newButtons = c.newButtons;
        window_->settings().windowSize = c.windowSize;
        leaveStartScreen();
        EXPECT_EQ(window_->exitButton()->look().tint.squareSet, c.newButtons) << c.windowSize;
        const auto panels = window_->menuScreen()->findChildren<presentation::CardsButton*>();
        // Medals are counted as CardsButtons on the menu that have a non-null glyph. The count is
        // 3 when medals are shown.
        const int withMedal = static_cast<int>(std::count_if(
            panels.begin(), panels.end(), [](presentation::CardsButton* button) { return !button->look().glyph.isNull(); }));
        EXPECT_EQ(withMedal, c.medals ? 3 : 0) << c.newButtons << " " << c.windowSize;
        // The window is destroyed before the next case builds its own.
        window_.reset();
    }
}

// A full-screen window keeps its frame inside the screen's available area.
TEST(FullScreen, TheClientAreaLeavesRoomForTheFrame) {
    // The frame margins come off the available area: 1366 - 1 - 1 = 1364 wide and 728 - 29 - 1 =
    // 698 high. With zero margins the size is unchanged.
    EXPECT_EQ(fullScreenClientSize(QSize(1366, 728), QMargins(1, 29, 1, 1)), QSize(1364, 698));
    EXPECT_EQ(fullScreenClientSize(QSize(1920, 1040), QMargins()), QSize(1920, 1040));
}


// Every window shows the pointer kinds of the setting: the program's own cursors, or the
// system's hand over buttons and text beam over edit fields.
TEST_F(WindowTest, WindowsShowTheCursorKindsOfTheSetting) {
    // Each setting gets a fresh window, because the cursors are applied when the windows are
    // built.
    for (const bool own : {true, false}) {
        window_ = makeWindow({});
        window_->settings().ownMouseCursor = own;
        leaveStartScreen();
        Qt::CursorShape edit = Qt::ArrowCursor;
        Qt::CursorShape button = Qt::ArrowCursor;
        answerNextModal([&](QWidget* modal) {
            auto* login = dynamic_cast<LoginWindow*>(modal);
            ASSERT_NE(login, nullptr);
            edit = login->nameField()->cursor().shape();
            // The first button found in the login window stands for all its buttons.
            button = login->findChild<QAbstractButton*>()->cursor().shape();
            login->reject();
        });
        QTest::mouseClick(window_->newPlayerButton(), Qt::LeftButton);
        // The program's own cursors show as bitmap cursors. Without them the edit field shows the
        // text beam and the button shows the pointing hand.
        EXPECT_EQ(edit, own ? Qt::BitmapCursor : Qt::IBeamCursor) << own;
        EXPECT_EQ(button, own ? Qt::BitmapCursor : Qt::PointingHandCursor) << own;
        window_.reset();
    }
}

}  // namespace torlin::app::test
