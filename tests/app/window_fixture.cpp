/*
 * Builds the WindowTest fixture. Each test gets a temporary program folder filled with club files
 * from the template table, and its windows are made with instant pacing and recorded sound. Modal
 * dialogs and context menus are answered by a timer that polls every 5 ms: it is started before
 * the call that opens them, because that call does not return while the dialog runs. The timer
 * stops and deletes itself once it finds its widget. playByClicksUntil drives a whole game by
 * reading the engine state on each step and clicking whatever the game waits for, up to StepLimit
 * steps.
 */
#include "window_fixture.h"

#include "presentation/cards_button/button.h"
#include "app/login_window.h"
#include "club_template.h"
#include "records/club_password.h"
#include "storage/atomic_file.h"
#include "support/window_tests.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

namespace torlin::app::test {

namespace {

using engine::Phase;
using engine::Stage;

// Far more clicks and ticks than any game takes.
constexpr int StepLimit = 200000;

}  // namespace

void WindowTest::SetUpTestSuite() { torlin::test::ensureApplication(); }

void WindowTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    // A missing or unreadable template table fails SetUp before any file is written.
    const auto table = storage::readWholeFile(TORLIN_CLUB_TEMPLATE_TABLE);
    ASSERT_TRUE(table.has_value());
    // Each entry of the template table becomes one club file in the program folder.
    for (const auto& [file, topTen] : clubtemplate::readTemplateTable(*table)) {
        ASSERT_TRUE(storage::writeFileAtomically(programDir() / file, clubtemplate::clubFileBytes(topTen)));
    }
}

// Takes the options by value so it can set the program folder here. A temporary folder already
// chosen by the caller is kept.
std::unique_ptr<MainWindow> WindowTest::makeWindow(AppOptions options) {
    options.programDir = programDir();
    if (options.tempFolder.empty()) options.tempFolder = tempFolder_.path().toStdString();
    auto window = std::make_unique<MainWindow>(options, sound_, song_, Pacing{.instant = true});
    window->show();
    return window;
}

void WindowTest::addClubPlayer(const std::string& name, const std::string& password, std::int64_t games,
                               std::int64_t generalScore) {
    club().update([&](records::ClubFile& file) {
        // The password is stored encoded; the rating is always 3.5.
        file.insertPlayer({.name = name, .rating = 3.5, .games = games, .generalScore = generalScore,
                           .encodedPassword = records::encodePassword(password)},
                          false);
        return true;
    });
}

// The timer has no parent and runs until a modal widget is active. It stops and schedules its own
// deletion before calling `answer`; otherwise an answer that opens a nested loop would let it fire
// again on the same modal. The returned pointer is only good until then.
QTimer* WindowTest::answerNextModal(std::function<void(QWidget*)> answer) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        poll->stop();
        poll->deleteLater();
        answer(modal);
    });
    poll->start(5);
    return poll;
}

bool WindowTest::chooseFromContextMenu(QWidget& window, const QString& item, QPoint at) {
    bool chosen = false;
    auto* poll = new QTimer;
    // Writes to the local `chosen`, so this must happen before the function returns, which holds
    // only while the menu is running inside sendEvent below.
    QObject::connect(poll, &QTimer::timeout, poll, [&chosen, poll, item] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        poll->stop();
        poll->deleteLater();
        menu->close();
        // Every enabled action with matching text is triggered. Disabled or absent items leave
        // `chosen` false.
        for (QAction* action : menu->actions()) {
            if (action->text() != item || !action->isEnabled()) continue;
            action->trigger();
            chosen = true;
        }
    });
    poll->start(5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, window.mapToGlobal(at));
    QApplication::sendEvent(&window, &event);
    return chosen;
}

void WindowTest::leaveStartScreen() {
    // Clicks the start screen at (380, 250); the menu must be shown afterwards.
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, QPoint(380, 250));
    ASSERT_EQ(window_->shownScreen(), MainWindow::Screen::Menu);
}

void WindowTest::answerLogin(const QString& name, const QString& password, std::function<void(QWidget*)> then) {
    // Captures by copy, because answerLogin returns long before the login window opens.
    answerNextModal([=](QWidget* modal) {
        auto* form = dynamic_cast<LoginWindow*>(modal);
        ASSERT_NE(form, nullptr);
        // The name and the repeated password are typed only when the name field may be edited; the
        // password field is always filled.
        if (form->nameField()->isEnabled()) {
            form->nameField()->clear();
            QTest::keyClicks(form->nameField(), name);
            QTest::keyClicks(form->againField(), password);
        }
        QTest::keyClicks(form->passwordField(), password);
        // The follow-up answer is armed before Return is pressed, since Return may open the next
        // modal, and its loop would block this lambda until it closed.
        if (then) answerNextModal(then);
        QTest::keyClick(form->passwordField(), Qt::Key_Return);
        // A form still visible after Return refused the login. Rejecting it records the failure
        // without leaving the test stuck in its loop.
        if (form->isVisible()) {
            ADD_FAILURE() << "the login was refused: " << form->errorText().toStdString();
            form->reject();
        }
    });
}

void WindowTest::logIn(int slot, const QString& name, const QString& password) {
    answerLogin(name, password);
    // Slot 6 stands for the new-player button; every other slot is a club player's button.
    presentation::CardsButton* button = slot == 6 ? window_->newPlayerButton() : window_->playerButton(slot);
    QTest::mouseClick(button, Qt::LeftButton);
}

std::string WindowTest::fileBytes(const std::string& name) const {
    // A missing file gives an empty string, just as an empty file does.
    return storage::readWholeFile(programDir() / name).value_or(std::string());
}

bool WindowTest::playToEndByClicks() {
    return playByClicksUntil([this] { return window_->shownScreen() == MainWindow::Screen::Menu; });
}

// Each step first checks `done`, then does one thing in this priority: mark a card in the own
// exchange, play the first playable card on the own trick turn, press the action button, press the
// second button on the game result, or else wait 1 ms so timers can run.
bool WindowTest::playByClicksUntil(const std::function<bool()>& done) {
    for (int step = 0; step < StepLimit; ++step) {
        if (done()) return true;
        const engine::Engine& engine = window_->engine();
        const engine::GameState& state = engine.state();
        // It is the player's turn only once the deal has begun and the local seat plays in it.
        const bool ownTurn = state.Started == engine::DealStart::Begun && state.Plays[engine::LocalSeat];
        // Returns the lowest slot the predicate allows, or 0 when none does.
        const auto firstSlot = [&](auto allowed) {
            for (int slot = 1; slot <= state.handCount[engine::LocalSeat]; ++slot) {
                if (allowed(slot)) return slot;
            }
            return 0;
        };
        const bool nothingMarked = std::all_of(state.Selected.begin(), state.Selected.end(), [](int s) { return s == 0; });
        if (ownTurn && state.Phase == Phase::exchange(engine::LocalSeat) && nothingMarked &&
            firstSlot([&](int slot) { return engine.mayMark(slot); }) != 0) {
            // Marking a card first spares the question about keeping every card.
            QTest::mouseClick(window_->tableScreen(), Qt::LeftButton, {},
                              window_->ownCardCentre(firstSlot([&](int slot) { return engine.mayMark(slot); })));
        } else if (ownTurn && state.Phase == Phase::trickTurn(engine::LocalSeat)) {
            const int slot = firstSlot([&](int candidate) { return engine.mayPlay(candidate); });
            // An own trick turn with no playable card counts as stuck.
            if (slot == 0) return false;
            QTest::mouseClick(window_->tableScreen(), Qt::LeftButton, {}, window_->ownCardCentre(slot));
        } else if (window_->actionButton()->isEnabled()) {
            // With nothing markable in the own exchange, pressing the action button asks whether
            // to keep every card; the armed answer clicks Yes.
            if (ownTurn && state.Phase == Phase::exchange(engine::LocalSeat) && nothingMarked) {
                // Nothing may be marked: keep every card.
                answerNextModal([](QWidget* modal) {
                    QTest::mouseClick(qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes), Qt::LeftButton);
                });
            }
            QTest::mouseClick(window_->actionButton(), Qt::LeftButton);
        } else if (state.Phase.is(Stage::GameResultShown) && window_->secondButton()->isEnabled()) {
            QTest::mouseClick(window_->secondButton(), Qt::LeftButton);
        } else {
            // Waiting lets the window's timers and animations move the game on.
            QTest::qWait(1);
        }
    }
    return false;
}

}  // namespace torlin::app::test
