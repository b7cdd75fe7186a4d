/*
 * Plays network games between the window and torlin-sim processes over loopback, and checks the
 * network fields of the login window. A game hosted in the window with a joined peer is played to
 * its end and recorded in the network club and history, and a game joined from the window is
 * played to its end against a simulated host. Killing the joined peer brings the host back to the
 * menu with an error box, and a client that finds no game cancels back to the login. Each network
 * test takes a free port and writes it into the settings, so the host listens there and the peers
 * connect to it. Dialogs block until closed, so they are answered by nested answerNextModal
 * callbacks and whenReady polls.
 */
#include "window_fixture.h"
#include "held_downloader.h"

#include "app/login_window.h"
#include "app/waiting_window.h"
#include "app/word_text.h"
#include "records/club_password.h"
#include "records/player_record.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QTcpServer>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <algorithm>

namespace torlin::app::test {

namespace {

using words::Word;

// A port nobody listens on, as the system hands it out.
quint16 freePort() {
    // Listening on port 0 lets the system choose an unused port; the probe closes when it goes out
    // of scope, leaving just the number.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Runs `act` once `ready` holds, polling; the poll deletes itself.
void whenReady(std::function<bool()> ready, std::function<void()> act) {
    // The timer has no parent, polls every 5 ms and deletes itself with deleteLater, so the caller
    // keeps no handle. It stops before calling act, so act runs once even if it opens a nested
    // event loop.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, ready, act] {
        if (!ready()) return;
        poll->stop();
        poll->deleteLater();
        act();
    });
    poll->start(5);
}

// A computer player at another machine of this table: torlin-sim joining over loopback.
class HeadlessPeer {
public:
    explicit HeadlessPeer(const QStringList& arguments) {
        // The simulator's path comes from the TORLIN_SIM definition; the wait only covers the
        // process starting, not its connecting.
        process_.start(QStringLiteral(TORLIN_SIM), arguments);
        process_.waitForStarted();
    }
    static QStringList joining(quint16 port, const QString& name) {
        // Joins a host on loopback at the given port under a name. The 30-second connect timeout
        // gives the host time to start listening, since the tests start the peer first.
        return {QStringLiteral("--lan-join"), QStringLiteral("127.0.0.1:%1").arg(port), QStringLiteral("--name"), name,
                QStringLiteral("--connect-timeout"), QStringLiteral("30")};
    }
    ~HeadlessPeer() {
        // A process still running is killed and reaped on destruction, so a test that fails midway
        // leaves no simulator running.
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    // Exit code once it ends, −1 when it did not end in time.
    int finish() {
        // Waits up to 30 seconds for the process to end.
        if (!QTest::qWaitFor([this] { return process_.state() == QProcess::NotRunning; }, 30000)) return -1;
        return process_.exitCode();
    }
    QString output() { return QString::fromUtf8(process_.readAllStandardOutput()); }
    void kill() {
        process_.kill();
        process_.waitForFinished();
    }

private:
    QProcess process_;
};

class LanWindowTest : public WindowTest {
protected:
    // Network mode, the remembered port free for this test.
    void openInNetworkMode() {
        // The settings are written before the start screen is left, and the menu then offers the
        // network club's players, as the hosted-game test checks on button 1.
        window_ = makeWindow({});
        window_->settings().networkGame = true;
        port_ = freePort();
        window_->settings().serverPort = std::to_string(port_);
        leaveStartScreen();
    }

    // Logs the club player in as the host and starts as soon as somebody has joined.
    void hostAsClubPlayer(int slot, const QString& password) {
        // The callbacks nest because each dialog opens inside the previous one's modal loop. The
        // login answerer types the password and arms the answerer for the waiting window before
        // pressing Return. The waiting window's OK is clicked only once it is enabled, which
        // happens after someone has joined.
        answerNextModal([=](QWidget* modal) {
            auto* login = dynamic_cast<LoginWindow*>(modal);
            ASSERT_NE(login, nullptr);
            QTest::keyClicks(login->passwordField(), password);
            answerNextModal([](QWidget* waitingModal) {
                auto* waiting = dynamic_cast<WaitingWindow*>(waitingModal);
                ASSERT_NE(waiting, nullptr);
                whenReady([waiting] { return waiting->okButton()->isEnabled(); },
                          [waiting] { QTest::mouseClick(waiting->okButton(), Qt::LeftButton); });
            });
            QTest::keyClick(login->passwordField(), Qt::Key_Return);
        });
        // The click on the slot's button is what opens the login, so it comes after the answerer
        // is armed.
        QTest::mouseClick(window_->playerButton(slot), Qt::LeftButton);
    }

    records::ClubStore networkClub() const { return {programDir(), records::ClubKind::Network}; }
    void addNetworkPlayer(const std::string& name, const std::string& password) {
        // The inserted record starts at 3 games, so the hosted-game test expects 4 after one game.
        networkClub().update([&](records::ClubFile& file) {
            file.insertPlayer({.name = name, .rating = 2.0, .games = 3, .generalScore = 7,
                               .encodedPassword = records::encodePassword(password)},
                              false);
            return true;
        });
    }

    // The own line shows in the own colour; received lines take their authors'; a fifth pushes
    // out the first, and a line too wide is cut with "...". The show-cards code turns the other
    // hands face up.
    void checkChatLine() {
        TableScreen& table = *window_->tableScreen();
        ASSERT_FALSE(table.chatInput()->isHidden()) << "a network table has its chat line";
        // Typing a line and pressing Return sends it as author 1 and clears the input.
        QTest::keyClicks(table.chatInput(), QStringLiteral("hello"));
        QTest::keyClick(table.chatInput(), Qt::Key_Return);
        EXPECT_TRUE(table.chatInput()->text().isEmpty());
        ASSERT_EQ(table.chatLines().size(), 1U);
        EXPECT_EQ(table.chatLines()[0].author, 1);
        EXPECT_EQ(table.chatLines()[0].text, QStringLiteral("hello"));
        table.showChatLine(2, "WWWWWWWWWWWWWWW");
        for (int line = 3; line <= 5; ++line) table.showChatLine(line % 4 + 1, "line " + std::to_string(line));
        ASSERT_EQ(table.chatLines().size(), 4U);
        EXPECT_TRUE(table.chatLines()[0].text.endsWith(QStringLiteral("..."))) << table.chatLines()[0].text.toStdString();
        EXPECT_EQ(table.chatLines()[0].author, 2);
        EXPECT_EQ(table.chatLines()[3].text, QStringLiteral("line 5"));

        // The code is typed into the focused send button, not into the chat input, and each entry
        // toggles ShowAllCards.
        table.chatSendButton()->setFocus();
        QTest::keyClicks(table.chatSendButton(), QStringLiteral("48151"));
        EXPECT_TRUE(window_->engine().state().ShowAllCards);
        QTest::keyClicks(table.chatSendButton(), QStringLiteral("48151"));
        EXPECT_FALSE(window_->engine().state().ShowAllCards) << "the code again turns them back";
    }

    // Set by openInNetworkMode; peers are pointed at this port.
    quint16 port_ = 0;
};

// A game hosted in the window that a computer at another process joins is played to its end
// by clicks, and every record of a network game lands in the network club and history.
TEST_F(LanWindowTest, AHostedGameWithAJoinedPlayerIsPlayedToItsEndAndRecordedAsANetworkGame) {
    addClubPlayer("Anna", "pw");
    addNetworkPlayer("Nina", "nn");
    // The computer club's bytes are kept before play so the test can show the game never rewrites
    // that file.
    const std::string computerClub = fileBytes("Torlin.clb");
    openInNetworkMode();
    ASSERT_TRUE(window_->playerButton(1)->text().startsWith(QStringLiteral("Nina")));

    // The peer starts before hosting and keeps trying within its timeout until the host listens.
    HeadlessPeer bea(HeadlessPeer::joining(port_, QStringLiteral("Bea")));
    hostAsClubPlayer(1, QStringLiteral("nn"));
    ASSERT_EQ(window_->shownScreen(), MainWindow::Screen::Table);
    const engine::GameState& state = window_->engine().state();
    // The joined person sits at seat 2, opposite the host, with human flag 1; seat 1 stays a
    // computer.
    EXPECT_EQ(state.seatNames[2], "Bea") << "player 2 faces the host";
    EXPECT_EQ(state.seatNames[1], "PC");
    EXPECT_EQ(state.HumanSeat[2], 1);
    checkChatLine();

    ASSERT_TRUE(playToEndByClicks());
    // A zero exit code is expected from the peer; its standard output is printed on failure.
    EXPECT_EQ(bea.finish(), 0) << bea.output().toStdString();
    const auto nina = networkClub().read();
    ASSERT_TRUE(nina.has_value());
    const auto record = records::PlayerRecord::fromLine(nina->playerLine(1));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->games, 4);
    EXPECT_EQ(fileBytes("Torlin.clb"), computerClub) << "the other club is left alone";
    const std::string history = fileBytes("History/Torlin_I0001.hst");
    // The first history file must name the two people and carry the network-game kind.
    EXPECT_NE(history.find("Nina/Bea"), std::string::npos) << "the people's names, from seat 4 down";
    EXPECT_NE(history.find("N#########"), std::string::npos) << "kind: network game";
}

// The window joins a game that a computer at another process hosts, and plays it to its end.
TEST_F(LanWindowTest, AJoinedGameIsPlayedToItsEndByClicks) {
    openInNetworkMode();
    // The simulated host plays with two players and an initial score of 20. The window logs in as
    // a client, so the score it shows can only have come from the host.
    HeadlessPeer host({QStringLiteral("--lan-host"), QString::number(port_), QStringLiteral("--players"),
                       QStringLiteral("2"), QStringLiteral("--initial-score"), QStringLiteral("20")});
    answerNextModal([&](QWidget* modal) {
        auto* login = dynamic_cast<LoginWindow*>(modal);
        ASSERT_NE(login, nullptr);
        login->nameField()->setText(QStringLiteral("Cy"));
        QTest::mouseClick(login->clientRole(), Qt::LeftButton);
        login->addressField()->setText(QStringLiteral("127.0.0.1"));
        QTest::keyClick(login->passwordField(), Qt::Key_Return);
    });
    QTest::mouseClick(window_->newPlayerButton(), Qt::LeftButton);
    ASSERT_EQ(window_->shownScreen(), MainWindow::Screen::Table);
    // AwaitFirstDeal clears once the first deal has arrived from the host; up to 10 seconds are
    // allowed for connecting.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->engine().state().AwaitFirstDeal; }, 10000));
    EXPECT_EQ(window_->engine().state().LocalPlayerNo, 2);
    EXPECT_EQ(window_->engine().state().seatNames[2], "Host");
    EXPECT_EQ(window_->engine().state().InitialScore, 20) << "the host's initial score";
    ASSERT_TRUE(playToEndByClicks());
    EXPECT_EQ(host.finish(), 0) << host.output().toStdString();
}

TEST_F(LanWindowTest, AClientKilledMidGameBringsTheHostBackToTheMenuWithTheErrorBox) {
    addNetworkPlayer("Nina", "nn");
    openInNetworkMode();
    auto bea = std::make_unique<HeadlessPeer>(HeadlessPeer::joining(port_, QStringLiteral("Bea")));
    hostAsClubPlayer(1, QStringLiteral("nn"));
    ASSERT_EQ(window_->shownScreen(), MainWindow::Screen::Table);
    // Plays until the first trick turn, then kills the peer. The host must notice the lost player,
    // show the box, play the error sound and return to the menu, where the song plays again.
    ASSERT_TRUE(playByClicksUntil([this] { return window_->engine().state().Phase.is(engine::Stage::TrickTurn); }));
    QString told;
    // Armed before the kill because the box opens modally from the event loop while qWaitFor
    // spins.
    answerNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        told = box->text();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    EXPECT_FALSE(song_.playing()) << "the deal stopped the song";
    bea->kill();
    EXPECT_TRUE(QTest::qWaitFor([this] { return window_->shownScreen() == MainWindow::Screen::Menu; }, 10000));
    EXPECT_TRUE(song_.playing()) << "back in the menu the song plays again";
    const int language = window_->settings().languageIndex;
    // The expected text is two words joined by a space, then a newline and a carriage return, then
    // the third word, all in the window's language.
    EXPECT_EQ(told, wordText(Word::OneOfPlayer, language) + QLatin1Char(' ') + wordText(Word::HasInterruptedGame, language) +
                        QStringLiteral("\n\r") + wordText(Word::PressOkForMenu, language));
    EXPECT_TRUE(std::any_of(sound_.effects.begin(), sound_.effects.end(),
                            [](const auto& effect) { return effect.name == "WWrongs"; }));
    const auto nina = networkClub().read();
    ASSERT_TRUE(nina.has_value());
    // After the interrupted game the host's record line still parses.
    EXPECT_TRUE(records::PlayerRecord::fromLine(nina->playerLine(1)).has_value()) << "a lost player costs no record";
}

// Nobody hosts on the port, so the waiting window's second line must turn to the no-games text.
// Cancelling then has to return to the login window, which is still modal and is rejected so the
// window ends in the menu.
TEST_F(LanWindowTest, AClientFindingNoGameSaysSoAndCancelsBackToTheLogin) {
    openInNetworkMode();
    bool sawNoGame = false;
    bool loginStayed = false;
    answerNextModal([&](QWidget* modal) {
        auto* login = dynamic_cast<LoginWindow*>(modal);
        ASSERT_NE(login, nullptr);
        login->nameField()->setText(QStringLiteral("Cy"));
        QTest::mouseClick(login->clientRole(), Qt::LeftButton);
        login->addressField()->setText(QStringLiteral("127.0.0.1"));
        answerNextModal([&](QWidget* waitingModal) {
            auto* waiting = dynamic_cast<WaitingWindow*>(waitingModal);
            ASSERT_NE(waiting, nullptr);
            const QString noGame = wordText(Word::NoAccessibleGames, window_->settings().languageIndex);
            // The line is polled because the message arrives asynchronously. The flags are
            // captured by reference and set before the click on the new-player button returns,
            // since that click runs the whole modal chain.
            whenReady([=] { return waiting->line(1) == noGame; }, [&, waiting] {
                sawNoGame = true;
                QTest::mouseClick(waiting->cancelButton(), Qt::LeftButton);
                whenReady([] { return QApplication::activeModalWidget() != nullptr; }, [&] {
                    auto* stillOpen = dynamic_cast<LoginWindow*>(QApplication::activeModalWidget());
                    loginStayed = stillOpen != nullptr;
                    if (stillOpen) stillOpen->reject();
                });
            });
        });
        QTest::keyClick(login->passwordField(), Qt::Key_Return);
    });
    QTest::mouseClick(window_->newPlayerButton(), Qt::LeftButton);
    EXPECT_TRUE(sawNoGame);
    EXPECT_TRUE(loginStayed);
    EXPECT_EQ(window_->shownScreen(), MainWindow::Screen::Menu);
}

TEST(LanLogin, AddressesAreCheckedByTheirDotsAndGroups) {
    // Only the shape is checked: four groups of one to three digits split by single dots. So a
    // group of 999 passes, while a trailing dot, three groups, an empty group, a four-digit group
    // and an empty string fail.
    const std::pair<const char*, bool> cases[] = {
        {"192.168.0.1", true}, {"127.0.0.1", true}, {"999.1.1.1", true},  // values are not checked
        {"192.168.0.", false}, {"192.168.1", false},  {"1..1.1", false},    {"1234.1.1.1", false}, {"", false},
    };
    for (const auto& [address, accepted] : cases) {
        EXPECT_EQ(isAcceptableAddress(QString::fromLatin1(address)), accepted) << address;
    }
}

TEST_F(LanWindowTest, TheAddressTheInternetSeesComesFromTheWebServerBeforeTheLoop) {
    window_ = makeWindow({});
    // The held downloader plays the web server, so the test decides when each address request is
    // answered and with what.
    HeldDownloader server;
    // The public address is the second-to-last entry of the own address list, the last one being
    // loopback.
    const auto publicBox = [](const LoginWindow& login) {
        const QStringList shown = login.ownAddresses();
        return shown.at(shown.size() - 2);
    };
    {
        LoginWindow login(window_.get(), LoginMode::NewPlayer, "Ann", {}, 0, presentation::ResourceLibrary::fromMemory({}), {});
        login.enableNetwork("", "25666", [](const NetworkChoice&) { return false; });
        login.setWebServer(&server);
        login.listOwnAddresses();
        // Each listing asks the web server once, so pendingPages grows by one per call and its
        // indexes follow the listings in order.
        ASSERT_EQ(server.pages, std::vector<std::string>{"http://games.example/get_ip.php"});
        EXPECT_EQ(login.ownAddresses().last(), QStringLiteral("127.0.0.1"));
        EXPECT_EQ(publicBox(login), QString()) << "empty until the server answers";
        // The answer's trailing CR LF is trimmed before the address is shown.
        server.pendingPages[0]("203.0.113.5\r\n");
        EXPECT_EQ(publicBox(login), QStringLiteral("203.0.113.5"));

        // Only the latest listing's answer counts, and only an address is shown.
        login.listOwnAddresses();
        login.listOwnAddresses();
        server.pendingPages[2]("<html>Service Unavailable</html>");
        server.pendingPages[1]("198.51.100.7");
        EXPECT_EQ(publicBox(login), QString());
        login.listOwnAddresses();
        // A failed fetch, given as nullopt, also leaves the box empty.
        server.pendingPages[3](std::nullopt);
        EXPECT_EQ(publicBox(login), QString());
        login.listOwnAddresses();
    }
    // The fifth request is answered after the login window was destroyed at the end of the block
    // above, so its answer must not reach that window.
    server.pendingPages[4]("198.51.100.7");  // the window has gone: the answer is dropped
}

TEST_F(LanWindowTest, TheNetworkFieldsKeepTheirRulesAndRefuseBadAddressesAndPorts) {
    window_ = makeWindow({});
    LoginWindow login(window_.get(), LoginMode::NewPlayer, "Alexander", {}, 0,
                      presentation::ResourceLibrary::fromMemory({}), {});
    int connects = 0;
    // The connect callback counts attempts and returns false, so the test sees whether a connect
    // was tried without any socket being opened.
    login.enableNetwork("10.0.0.7", "25666", [&](const NetworkChoice&) { return ++connects, false; });
    // The given name is longer than the four-character limit, so it is replaced by a short default
    // name.
    EXPECT_EQ(login.nameField()->text(), QStringLiteral("Mr.X")) << "a name longer than four is not offered";
    EXPECT_EQ(login.nameField()->maxLength(), 4);
    EXPECT_FALSE(login.addressField()->isEnabled()) << "the server role is chosen first";
    QTest::mouseClick(login.clientRole(), Qt::LeftButton);
    EXPECT_EQ(login.addressField()->text(), QStringLiteral("10.0.0.7"));
    // A letter in the port field puts the last good port back instead of being added.
    QTest::keyClicks(login.portField(), QStringLiteral("x"));
    EXPECT_EQ(login.portField()->text(), QStringLiteral("25666")) << "a letter puts the last port back";

    // Return in the password field submits. A malformed address gives IncorrectIpAddress and an
    // empty port IncorrectPort, both before the connect callback is reached.
    login.addressField()->setText(QStringLiteral("10.0.0."));
    QTest::keyClick(login.passwordField(), Qt::Key_Return);
    EXPECT_EQ(login.errorText(), wordText(Word::IncorrectIpAddress, 0));
    login.addressField()->setText(QStringLiteral("10.0.0.8"));
    login.portField()->clear();
    QTest::keyClick(login.passwordField(), Qt::Key_Return);
    EXPECT_EQ(login.errorText(), wordText(Word::IncorrectPort, 0));
    EXPECT_EQ(connects, 0) << "no socket is touched";
    login.portField()->setText(QStringLiteral("25667"));
    QTest::keyClick(login.passwordField(), Qt::Key_Return);
    EXPECT_EQ(connects, 1);

    // With no web server set, the listing still ends with loopback.
    login.listOwnAddresses();
    EXPECT_EQ(login.ownAddresses().last(), QStringLiteral("127.0.0.1"));

    QString help;
    // The network help opens as a modal dialog; the answerer copies its browser text and rejects
    // it, and that text must mention the port passed to enableNetwork.
    answerNextModal([&](QWidget* modal) {
        if (auto* text = modal->findChild<QTextBrowser*>()) help = text->toPlainText();
        qobject_cast<QDialog*>(modal)->reject();
    });
    login.showNetworkHelp();
    EXPECT_TRUE(help.contains(QStringLiteral("25666"))) << "\"?\" tells how to let the port through";
}

}  // namespace

}  // namespace torlin::app::test
