/*
 * Runs the game's single window, which moves through three screens (start, menu, table) and paints
 * only the animated start screen itself. Construction checks the club files, loads the settings
 * (Russian when the club files ask for it), builds the menu and table screens with callbacks back
 * into the window, and ticks the start animation until the first click or key release. From the
 * menu, choosing a player opens the login, which may set up a network session, seats the player
 * through the club and starts the table; a finished game writes its records and returns to the
 * menu. Modal windows each open the design library for as long as they run, and settings are saved
 * on close only when the club files are usable.
 */
#include "app/main_window.h"

#include "app/waiting_window.h"
#include "app/extras_ui/adverts_window.h"
#include "app/system_random.h"

#include "app/extras_ui/help_window.h"
#include "app/extras_ui/about_window.h"
#include "app/extras_ui/support_window.h"

#include "presentation/cards_button/button.h"
#include "app/login_window.h"
#include "app/records_ui/count_window.h"
#include "app/records_ui/end_of_game_sequence.h"
#include "app/records_ui/top_ten_window.h"
#include "app/speed_window.h"
#include "app/extras_ui/radio_window.h"
#include "presentation/fonts/font_families.h"
#include "app/windows1251.h"
#include "app/word_text.h"
#include "engine/names.h"
#include "online/web_server.h"
#include "presentation/catalogue/pictures.h"
#include "presentation/flags/flags.h"
#include "presentation/flights/click_salute.h"
#include "presentation/resources/own_resources.h"
#include "records/club_validation.h"
#include "settings/language.h"
#include "settings/settings_file.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QShortcut>

namespace torlin::app {

namespace {

using torlin::words::Word;

// The start animation's frame index is the count of ticks, so at 20 ms it advances 50 frames a
// second.
constexpr int StartTickMs = 20;

// The three lines shown under the logo on the start screen.
std::array<QString, 3> startScreenLines() {
    return {QStringLiteral("Version 1.0"), QStringLiteral("Freeware"), QStringLiteral("2026")};
}

// The settings of this start: those of the file, in Russian when the club file asks for it.
settings::Settings startSettings(const std::filesystem::path& programDir, const records::ClubValidation& clubs) {
    // The file's language is overridden only when the club check sets `selectsRussian`; the other
    // settings stay as loaded.
    settings::Settings settings = settings::loadSettings(programDir);
    if (clubs.selectsRussian) settings.languageIndex = words::russianLanguage;
    return settings;
}

}  // namespace

// The initialiser of `settings_` reads `clubCheck_`, so `clubCheck_` must already be built when it
// runs.
MainWindow::MainWindow(const AppOptions& options, sound::SoundPlayer& sound, sound::SongPlayer& song, Pacing pacing)
    : options_(options),
      clubCheck_(records::validateClubFiles(options.programDir)),
      settings_(startSettings(options.programDir, clubCheck_)),
      own_(presentation::ResourceLibrary::fromMemory(presentation::ownResourceBytes())),
      sound_(sound),
      notifier_(this),
      catalogue_(settings_, presentation::ownResourceBytes(), options.programDir, notifier_),
      cursors_(own_, settings_),
      club_(options.programDir, settings_),
      startScreen_(presentation::readPngPicture(own_, "Logo"), word(Word::GameName), startScreenLines(),
                   settings_.languageIndex),
      music_(song, settings_, [this] { return screen_ != Screen::Table; }) {
    setWindowTitle(word(Word::GameName));
    setFixedSize(presentation::DesignWidth, presentation::DesignHeight);
    centreOnScreen();
    setAutoFillBackground(false);
    // Installed on the application, so the cursor filter sees the events of every widget, dialogs
    // included.
    QApplication::instance()->installEventFilter(&cursors_);
    // Each screen makes its buttons through the window, so every one of them salutes on a click.
    const auto makeScreenButton = [this](QWidget* screen, presentation::CardsButton::Backdrop backdrop) {
        return makeButton(screen, std::move(backdrop));
    };
    menu_ = new MenuScreen(this, settings_, own_, catalogue_, club_, makeScreenButton,
                           {.choosePlayer = [this](int slot) { choosePlayer(slot); },
                            .showOptions = [this] { showOptions(); },
                            .showTopTen = [this] { showTopTen(); },
                            .showHistory = [this] { showHistory(); },
                            .exit = [this] { close(); },
                            .gifts = {.showAdverts = [this] { showAdverts(); },
                                      .showSupport = [this] { showSupport(); }}},
                           options_.programDir);
    // Both screens stay hidden while the start screen runs; `showMenu` and the game starts show
    // them.
    menu_->hide();
    table_ = new TableScreen(this, settings_, own_, catalogue_, sound_, pacing, cursors_,
                             {.makeButton = makeScreenButton,
                              .salute = [this](bool on) { salute(on); },
                              .gameFinished = [this] { finishGame(); },
                              .sendChat =
                                  [this](const std::string& text) {
                                      if (session_) session_->sendChat(text);
                                  },
                              .dealDealt = [this] { music_.stop(); }},
                             options_.programDir);
    table_->hide();
    radio_ = std::make_unique<RadioService>(options_.programDir);
    radioWidget_ = new RadioWidget(menu_, own_, *radio_, settings_.languageIndex,
                                   {.toggle = [this] { toggleRadio(); }, .openWindow = [this] { showRadioWindow(); }});
    // Any change in the radio's state redraws its widget in the menu.
    radio_->setChanged([this] { radioWidget_->refresh(); });
    // The remembered station starts with the program only after the song has gone quiet.
    radio_->setBeforeResume([this] { music_.switchOff(); });
    trackPlayer_ = std::make_unique<MusicPlayer>(
        *this, own_,
        QFont(presentation::fontFamily(QString::fromStdString(settings_.fontNames[0]), settings_.languageIndex)));
    // Each tick counts one frame and repaints; `paintEvent` draws the frame for that count.
    connect(&startTimer_, &QTimer::timeout, this, [this] {
        ++startTick_;
        update();
    });
    startTimer_.start(StartTickMs);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &MainWindow::showHelp);
    // Music starts only with usable club files; otherwise the window is already queued to close.
    validateClubFiles();
    if (clubFilesUsable_) startMusic();
}

void MainWindow::startMusic() {
    // An empty temp-folder option falls back to the system's temporary folder.
    const std::filesystem::path tempFolder =
        options_.tempFolder.empty() ? std::filesystem::path(QDir::tempPath().toStdString()) : options_.tempFolder;
    const auto song = own_.read(presentation::ResourceType::rcData(), "MidiSong");
    // A missing "MidiSong" resource or a failed preparation only reports the error; the program
    // runs on without the song.
    if (!song || !music_.prepare(tempFolder, *song)) {
        QMessageBox::critical(this, word(Word::GameName), word(Word::CantCreateMusicFile));
        return;
    }
    music_.start();
}

// The radio's state is kept for the next run.
MainWindow::~MainWindow() { radio_->saveState(); }

QString MainWindow::word(Word row) const { return wordText(row, settings_.languageIndex); }

void MainWindow::validateClubFiles() {
    const records::ClubValidation& validation = clubCheck_;
    // The four phrases are passed in the current language, so each problem's message is put
    // together from them.
    const records::ClubMessageRows rows{
        std::string(words::text(Word::CantFindTheFile, settings_.languageIndex)),
        std::string(words::text(Word::IncorrectFile, settings_.languageIndex)),
        std::string(words::text(Word::TheFilePrefix, settings_.languageIndex)),
        std::string(words::text(Word::HasIncorrectAttributes, settings_.languageIndex))};
    // Each problem gets its own message box, shown one after another in the order of the list.
    for (const records::ClubProblem& problem : validation.problems) {
        QMessageBox::critical(this, word(Word::GameName), fromUtf8(records::clubProblemMessage(problem, rows)));
    }
    clubFilesUsable_ = validation.usable;
    // The records cannot be kept without both club files: the program closes.
    if (!clubFilesUsable_) QTimer::singleShot(0, this, &QWidget::close);
}

// The button is parented to the given screen, which then owns it.
presentation::CardsButton* MainWindow::makeButton(QWidget* screen, presentation::CardsButton::Backdrop backdrop) {
    auto* button = new presentation::CardsButton(screen, own_, std::move(backdrop));
    // Connected first, so the salute plays before the button acts.
    connect(button, &QAbstractButton::clicked, this, [this] { salute(settings_.saluteOnButtons); });
    return button;
}

void MainWindow::paintEvent(QPaintEvent*) {
    // Menu and table are child widgets that paint themselves; the window draws only the start
    // frames.
    if (screen_ != Screen::Start) return;
    QPainter painter(this);
    painter.drawImage(0, 0, startScreen_.frame(startTick_));
}

// ---------------------------------------------------------------------------------------------
// Start-up screen and main menu

void MainWindow::leaveStartScreen() {
    // Guard: after the first click or key, further ones do nothing here.
    if (screen_ != Screen::Start) return;
    startTimer_.stop();
    // The size is applied before the menu is shown, so the menu is laid out for the new geometry.
    applyWindowSize();
    showMenu();
    placeMusicPlayer();
    radio_->resumeRemembered();
}

void MainWindow::applyWindowSize() {
    // The stored size is clamped to the five modes: 0 becomes 1 and 9 becomes 5.
    const auto mode = static_cast<presentation::WindowSizeMode>(std::clamp(settings_.windowSize, 1, 5));
    // The frame margins are the distances on each side between the decorated frame and the client
    // area.
    const QMargins frame(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
    const QSize available = fullScreenClientSize(availableScreenArea().size(), frame);
    const presentation::FontScales scales = settings_.fontScales;
    // The geometry depends on whether the faces are wide, and loading faces for the new size can
    // change that, so it is worked out once more when the flag flips; the second load is not
    // checked again.
    geometry_ = presentation::windowGeometryFor(mode, available.width(), available.height(), catalogue_.wideFaces(),
                                                scales);
    catalogue_.setWindow(geometry_.size);
    const bool wideBefore = catalogue_.wideFaces();
    catalogue_.loadFaces();
    if (catalogue_.wideFaces() != wideBefore) {
        geometry_ = presentation::windowGeometryFor(mode, available.width(), available.height(),
                                                    catalogue_.wideFaces(), scales);
        catalogue_.setWindow(geometry_.size);
        catalogue_.loadFaces();
    }
    setFixedSize(geometry_.size.clientWidth, geometry_.size.clientHeight);
    centreOnScreen();
    // Where the geometry forbids GIF recording, the setting is switched off, and it is saved that
    // way on close.
    if (!geometry_.gifRecordingAllowed) settings_.saveGamesAsGif = false;
    placeMusicPlayer();
}

// The client space is the available area less the frame, e.g. 1920×1040 with margins 8, 31, 8, 8
// gives 1904×1001.
QSize fullScreenClientSize(QSize available, const QMargins& frame) {
    return available.shrunkBy(frame);
}

QRect MainWindow::availableScreenArea() const {
    // Falls back from the window's screen to the primary screen, and without either to the design
    // size at 0, 0.
    const QScreen* shown = QWidget::screen() != nullptr ? QWidget::screen() : QGuiApplication::primaryScreen();
    return shown != nullptr ? shown->availableGeometry()
                            : QRect(0, 0, presentation::DesignWidth, presentation::DesignHeight);
}

void MainWindow::centreOnScreen() {
    const QRect area = availableScreenArea();
    // Half the spare room is rounded half to even and never goes below zero: a 1025-wide window on
    // a 1920 area gives 895 / 2 = 447.5, so 448; a window wider than the area sits at the area's
    // left edge.
    const auto half = [](int room) { return std::max(0, presentation::roundHalfEven(room / 2.0)); };
    move(area.left() + half(area.width() - width()), area.top() + half(area.height() - height()));
}

void MainWindow::showMenu() {
    // The screen is switched first, so the music's test and the paint already see the menu.
    screen_ = Screen::Menu;
    menu_->showFor(geometry_);
    radioWidget_->placeFor(menu_->layout(), geometry_.size.scale);
    update();
    // Back in the menu after a game the song plays again.
    music_.start();
}

void MainWindow::applyTexts() {
    setWindowTitle(word(Word::GameName));
    menu_->applyTexts();
    table_->applyTexts();
    radioWidget_->refresh();
    // The help window exists only once it has been opened, so it is updated only then.
    if (help_ != nullptr) help_->applyTexts(settings_.languageIndex);
}

void MainWindow::relayOutMenu() {
    // On the table the new layout waits until the next `showMenu`.
    if (screen_ == Screen::Menu) showMenu();
}

MainWindowEffects MainWindow::optionsEffects() {
    // On the start screen the size is not yet applied; `leaveStartScreen` applies the current
    // settings later.
    const auto relayOut = [this] {
        if (screen_ == Screen::Start) return;
        applyWindowSize();
        relayOutMenu();
    };
    return {.applyTexts = [this] { applyTexts(); },
            .applyWindowSize = relayOut,
            .switchClub = [this] { menu_->applyTexts(); },
            .applyAnimations = [this] { menu_->restyle(); },
            .applyCursors = [this] { cursors_.dress(*this); },
            .applyNewButtons = [this] { menu_->restyle(); },
            .applyFonts = relayOut,
            .loadFaces =
                [this, relayOut] {
                    // Reports whether the faces loaded, and relays out only when the wide/narrow
                    // kind changed.
                    const bool wideBefore = catalogue_.wideFaces();
                    const bool loaded = catalogue_.loadFaces();
                    // Narrow faces take other card cells in the larger windows.
                    if (catalogue_.wideFaces() != wideBefore) relayOut();
                    return loaded;
                },
            .loadBacks = [this] { return catalogue_.loadBacks(); },
            .applyBackground =
                [this] {
                    // The purple menu draws its own picture.
                    const bool loaded = settings_.mainMenuDesign == 1 || catalogue_.loadBackground(false);
                    menu_->restyle();
                    return loaded;
                },
            .applyDesigns =
                [this] {
                    // The flag asks the catalogue for the background of the purple design when
                    // design 1 is chosen.
                    catalogue_.loadBackground(settings_.mainMenuDesign == 1);
                    menu_->restyle();
                },
            .chooseSpeed = [this] { chooseSpeed(); },
            .reloadRadioList = [this] { checkRadio(); },
            .applyMusic = [this] { music_.followSetting(); },
            .playEffect = [this](std::string_view name) { sound_.PlayEffect(name, false, settings_.soundEffectsOn); },
            .salute = buttonSalute()};
}

void MainWindow::showOptions() {
    sound_.PlayEffect(engine::effect::OpenWindow, false, settings_.soundEffectsOn);
    // Four sample cards; the options window picks one by slot from 0 to 3.
    const engine::CardCode samples[] = {{engine::rank::Ace, engine::suit::Hearts},
                                        {engine::rank::King, engine::suit::Spades},
                                        {engine::rank::Queen, engine::suit::Diamonds},
                                        {engine::rank::Jack, engine::suit::Clubs}};
    OptionsServices services{
        .programDir = options_.programDir,
        .own = &own_,
        .cursors = &cursors_,
        .notifier = &notifier_,
        .downloader = downloader_,
        .languageFlag = presentation::languageListFlag,
        .largeFlag = presentation::optionsFlag,
        .sampleCard =
            [this, samples](int slot) {
                const QImage* face = catalogue_.facePicture(samples[static_cast<std::size_t>(slot)]);
                // A face not yet loaded gives an empty image.
                return face != nullptr ? *face : QImage();
            },
        .screen = availableScreenArea().size(),
        .lastTab = &optionsTab_};
    OptionsWindow(this, settings_, optionsEffects(), std::move(services)).exec();
}

void MainWindow::showTopTen() {
    sound_.PlayEffect(engine::effect::OpenWindow, false, settings_.soundEffectsOn);
    // The design library is a local that lives through `exec`, because the records context keeps
    // only a pointer to it.
    const presentation::ResourceLibrary design = openDesignLibrary();
    TopTenWindow(this, recordsContext(design)).exec();
}

void MainWindow::showHistory() {
    sound_.PlayEffect(engine::effect::OpenWindow, false, settings_.soundEffectsOn);
    const presentation::ResourceLibrary design = openDesignLibrary();
    HistoryWindow(this, recordsContext(design), historyBrowsing_).exec();
}

// ---------------------------------------------------------------------------------------------
// Radio and music

void MainWindow::startOnlineExtras() {
    // Needs the downloader set first; without one, `downloader_` is null and is passed on as it
    // is.
    radio_->setWebServer(downloader_);
    checkRadio();
    trackPlayer_->load(downloader_, [this] { placeMusicPlayer(); });
}

void MainWindow::checkRadio() {
    // The setting picks whether the station list is looked for on the server first or on disk.
    radio_->check(settings_.radioListFromServerFirst ? radio::StationListSource::Server
                                                     : radio::StationListSource::Disk);
}

bool MainWindow::radioUsable() {
    // Usable when available; while the check is still running it fails quietly; otherwise the
    // attention names both missing files.
    if (radio_->available()) return true;
    // Until the station list has answered, nothing is known to be missing.
    if (radio_->checking()) return false;
    notifier_.showAttention({std::string(words::text(Word::CantFind, settings_.languageIndex)) +
                             std::string(radio::diskStationListName) + " + " + std::string(radio::radioLibraryName)});
    return false;
}

void MainWindow::toggleRadio() {
    if (radioUsable()) radio_->togglePlaying();
}

void MainWindow::showRadioWindow() {
    // The radio window never opens from the start screen, nor when the radio is not usable.
    if (screen_ == Screen::Start || !radioUsable()) return;
    const presentation::ResourceLibrary design = openDesignLibrary();
    RadioWindow(this, recordsContext(design), *radio_).exec();
    radioWidget_->refresh();
}

void MainWindow::placeMusicPlayer() {
    // The last argument is true whenever the start screen has been left.
    trackPlayer_->placeFor(geometry_.size.clientHeight, geometry_.size.scale, screen_ != Screen::Start);
}

// ---------------------------------------------------------------------------------------------
// Starting, playing and leaving a game

void MainWindow::choosePlayer(int slot) {
    // Players are chosen only from the menu and only with usable club files.
    if (screen_ != Screen::Menu || !clubFilesUsable_) return;
    std::optional<records::PlayerRecord> record;
    // A new player has no record; any other slot must hold one.
    if (slot != records::NewPlayerSlot) {
        record = club_.player(slot);
        // An empty entry does nothing.
        if (!record) return;
    }
    sound_.PlayEffect(engine::effect::OpenWindow, false, settings_.soundEffectsOn);
    // A club player logs in with the record's name and stored password; a new player is offered
    // the last name used.
    const LoginMode mode = record ? LoginMode::ClubPlayer : LoginMode::NewPlayer;
    LoginWindow login(this, mode, record ? record->name : settings_.nameOfPlayer,
                      record ? record->encodedPassword : std::string(), settings_.languageIndex, own_, buttonSalute());
    if (settings_.networkGame) {
        // The connect callback runs while the login is open; it captures the login by reference,
        // which holds because the login lives until this method returns.
        login.enableNetwork(settings_.serverIp, settings_.serverPort,
                            [this, &login](const NetworkChoice& choice) { return setUpNetworkTable(login, choice); });
        login.setWebServer(downloader_);
    }
    const bool accepted = login.exec() == QDialog::Accepted;
    // The address and port are remembered even when the login is cancelled.
    if (settings_.networkGame) {
        settings_.serverIp = login.rememberedAddress();
        settings_.serverPort = login.rememberedPort();
    }
    if (!accepted) return;
    // A new player's name is remembered without its padding blanks.
    if (!record) settings_.nameOfPlayer = engine::trimmedRight(login.name());
    // Seating takes the padded name and password; a failed seat also ends any network session set
    // up during the login.
    const auto game = club_.seat(slot, login.name(), login.password(), settings_.initialScore);
    if (!game) {
        endSession();
        return;
    }
    // Without a network session the game is a local one.
    if (!session_) {
        startGame(*game);
        return;
    }
    screen_ = Screen::Table;
    menu_->leave();
    // The session is given a test that is true only while neither the table nor its engine is
    // busy.
    session_->setGate([this] { return !table_->busy() && !table_->engine().busy(); });
    // The waiting handlers captured the waiting window, which is gone by now, so the game's
    // handlers replace them before play starts.
    session_->setHandlers(gameHandlers());
    table_->startNetworkGame(*game, geometry_, *session_);
}

bool MainWindow::setUpNetworkTable(LoginWindow& login, const NetworkChoice& choice) {
    // The waiting window is parented to the login, which stays open under it.
    WaitingWindow waiting(&login, choice.host, settings_.languageIndex, own_, buttonSalute());
    // Set only by the interrupted handler, so a reject can be told apart from the player's own
    // cancel.
    bool playerLeft = false;
    const LanSession::Handlers waitingHandlers{
        .joined = [&waiting](int player) { waiting.playerJoined(player); },
        .seated = [&waiting] { waiting.accept(); },
        .chat = [this](int author, const std::string& text) { receiveChat(author, text); },
        .interrupted =
            [&] {
                playerLeft = true;
                waiting.reject();
            },
        .unreachable = [&waiting] { waiting.setNoGame(true); },
    };
    const std::string name = login.name();
    std::unique_ptr<LanSession> session =
        choice.host ? LanSession::host(name, choice.port, waitingHandlers)
                    : LanSession::join(name, choice.address, choice.port, waitingHandlers);
    // A failed host or join leaves the login open with the connection error shown.
    if (!session) {
        login.showError(word(Word::ServerConnectionError));
        return false;
    }
    // Stored before the wait, so the handlers can act and `endSession` can close it from the
    // window's own loop.
    session_ = std::move(session);
    // Accepted only by the seated handler; any other way out ends the session.
    if (waiting.exec() == QDialog::Accepted) return true;
    // A joined player who leaves before the start ends the table for everybody.
    if (playerLeft && session_->isHost()) {
        session_->abortGame();
        sound_.PlayEffect(engine::effect::Wrong, false, settings_.soundEffectsOn);
        QMessageBox::critical(&login, word(Word::GameName), interruptedText());
    }
    endSession();
    return false;
}

LanSession::Handlers MainWindow::gameHandlers() {
    // Before the game, joining and seating are done, so only chat and the two ways of losing the
    // game act.
    return {.joined = {},
            .seated = {},
            .chat = [this](int author, const std::string& text) { receiveChat(author, text); },
            .interrupted = [this] { networkGameInterrupted(); },
            .unreachable = [this] { networkGameInterrupted(); }};
}

void MainWindow::receiveChat(int author, const std::string& text) {
    // The chat sound always plays; the line is shown only on the table screen.
    sound_.PlayEffect("WToMenK", false, settings_.soundEffectsOn);
    if (screen_ == Screen::Table) table_->showChatLine(author, text);
}

QString MainWindow::interruptedText() const {
    // The question is the two phrases joined by a blank, then "\n\r" and the menu prompt.
    return word(Word::OneOfPlayer) + QLatin1Char(' ') + word(Word::HasInterruptedGame) + QStringLiteral("\n\r") +
           word(Word::PressOkForMenu);
}

void MainWindow::networkGameInterrupted() {
    if (!session_) return;
    // Once the game is over each table sums up for itself: a player may go.
    if (screen_ != Screen::Table || engine().state().GameOver || engine().state().GameFinished) {
        endSession();
        return;
    }
    // Mid-game, the host aborts the game for every table before its own session ends; then the
    // table is left and the player is told before the menu shows.
    if (session_->isHost()) session_->abortGame();
    endSession();
    table_->leaveGame();
    sound_.PlayEffect(engine::effect::Wrong, false, settings_.soundEffectsOn);
    QMessageBox::critical(this, word(Word::GameName), interruptedText());
    showMenu();
}

void MainWindow::endSession() {
    // Without a session nothing happens, so callers may call it freely.
    if (!session_) return;
    session_->close();
    // The session may be the caller, under a message box's own event loop: it goes once the
    // event that called it is done.
    session_.release()->deleteLater();
}

void MainWindow::startNewPlayerGame(const std::string& name, std::string_view password) {
    if (screen_ != Screen::Menu) return;
    // Only from the menu; a failed seat starts nothing.
    if (const auto game = club_.seat(records::NewPlayerSlot, name, password, settings_.initialScore)) startGame(*game);
}

void MainWindow::startGame(const engine::NewGame& game) {
    // The screen is set before the table starts, so the music's test already sees the table.
    screen_ = Screen::Table;
    menu_->leave();
    table_->startGame(game, geometry_);
}

void MainWindow::finishGame() {
    // The finished game is taken from the engine's state before anything is written.
    const records::FinishedGame game = club_.finishedGame(engine().state());
    table_->showWaitNotice(true);
    QApplication::setOverrideCursor(cursors_.current().wait);
    const records::EndOfGameRecords written = records::recordEndOfGame(
        options_.programDir, game, records::historyStamp(QDateTime::currentSecsSinceEpoch()));
    QApplication::restoreOverrideCursor();
    table_->showWaitNotice(false);
    const presentation::ResourceLibrary design = openDesignLibrary();
    // The end-of-game announcement is shown before any write failure is reported.
    announceEndOfGame(this, recordsContext(design), game, written);
    reportClubWrite(written.club);
    if (!written.historySaved) {
        QMessageBox::critical(this, word(Word::GameName), QStringLiteral("Cann`t save history!"));
    }
    // The session is ended before the table is left, and `leaveTable` returns to the menu.
    endSession();
    leaveTable();
}

void MainWindow::reportClubWrite(records::ClubWrite write) {
    // Only a failed write is reported.
    if (clubWriteFailed(write)) QMessageBox::critical(this, word(Word::GameName), word(Word::DiskWriteError));
}

presentation::ResourceLibrary MainWindow::openDesignLibrary() const {
    // Opened from the program folder on every call; each window keeps its own copy for as long as
    // it runs.
    return presentation::ResourceLibrary::openByName("QimCGraph1.dll", options_.programDir);
}

void MainWindow::showCount() {
    const engine::GameState& state = engine().state();
    const presentation::ResourceLibrary design = openDesignLibrary();
    const CounterGameKind kind = state.LanGame ? CounterGameKind::Network : CounterGameKind::Computer;
    showGeneralCount(this, recordsContext(design), kind, club_.gameCount(state),
                     fromWindows1251(state.seatNames[engine::LocalSeat]), AccountState::NotSignedIn);
}

// Font slots: 0 is the main font, 1 the small one and 2 the fixed one; `design` must outlive every
// window given this context.
RecordsUiContext MainWindow::recordsContext(const presentation::ResourceLibrary& design) {
    return {.programDir = options_.programDir,
            .language = settings_.languageIndex,
            .gifAnimationOn = settings_.gifAnimationOn,
            .networkGame = settings_.networkGame,
            .auxiliaryWindowDesign = settings_.auxiliaryWindowDesign,
            .purpleWindows = settings_.purpleAuxiliaryWindows,
            .newButtons = settings_.newButtons,
            .mainFont = settings_.fontNames[0],
            .fixedFont = settings_.fontNames[2],
            .smallFont = settings_.fontNames[1],
            .own = &own_,
            .design = &design,
            .playEffect = [this](std::string_view name) { sound_.PlayEffect(name, false, settings_.soundEffectsOn); },
            .salute = buttonSalute()};
}

void MainWindow::showAbout() {
    const presentation::ResourceLibrary design = openDesignLibrary();
    // The about window shows the same web server address that the downloader uses.
    const QString site = QString::fromStdString(online::webServerAddress(settings_.worldTopTenAddress));
    AboutWindow(this, recordsContext(design), site).exec();
}

void MainWindow::showSupport() {
    sound_.PlayEffect(engine::effect::OpenWindow, false, settings_.soundEffectsOn);
    const presentation::ResourceLibrary design = openDesignLibrary();
    SupportWindow(this, recordsContext(design)).exec();
}

void MainWindow::leaveTable() {
    table_->leaveGame();
    showMenu();
}

// The question is the given row, the separator, then the warning that all data will be lost; only
// "Yes" counts as agreement.
bool MainWindow::askToLeave(Word questionRow, const QString& separator) {
    sound_.PlayEffect(engine::effect::OpenWindow, false, settings_.soundEffectsOn);
    const QString question = word(questionRow) + separator + word(Word::AllDataWillBeLost);
    return QMessageBox::question(this, word(Word::GameName), question) == QMessageBox::Yes;
}

// The player's club record is removed by the slot stored in the game state; a failed write is
// reported.
void MainWindow::removePlayerRecord() { reportClubWrite(club_.leave(engine().state().PlayerSlot)); }

void MainWindow::exitToMenu() {
    // Only from the table, and not while a move is running.
    if (screen_ != Screen::Table || busy()) return;
    if (!askToLeave(Word::LeaveToMenuQuestion, QStringLiteral("\n"))) return;
    // Leaving mid-game removes the record before the session ends and the menu shows.
    removePlayerRecord();
    endSession();
    leaveTable();
}

void MainWindow::changeName() {
    if (screen_ != Screen::Table || busy()) return;
    const engine::GameState& state = engine().state();
    // The current seat name is offered, with no stored password to check.
    LoginWindow login(this, LoginMode::ChangeName, state.seatNames[engine::LocalSeat], {}, settings_.languageIndex, own_,
                      buttonSalute());
    if (login.exec() != QDialog::Accepted) return;
    // The trimmed name is for the table and the message; the club gets the padded one.
    const std::string name = engine::trimmedRight(login.name());
    const auto renaming = club_.rename(state.PlayerSlot, login.name(), login.password());
    // On a failed write nothing else changes: the table keeps the old slot and name.
    if (clubWriteFailed(renaming.write)) {
        reportClubWrite(renaming.write);
        return;
    }
    // Renaming can move the player to another slot, which the table must follow.
    table_->setPlayerSlot(renaming.slot);
    table_->renameOwnSeat(name);
    QMessageBox::information(this, word(Word::GameName), word(Word::NameChanged) + fromWindows1251(name));
}

void MainWindow::showAdverts() {
    sound_.PlayEffect(engine::effect::OpenWindow, false, settings_.soundEffectsOn);
    const presentation::ResourceLibrary design = openDesignLibrary();
    SystemRandom random;
    // Without a downloader the list address stays empty.
    showAdvertsWindow(
        this, recordsContext(design),
        {.font1 = QString::fromStdString(settings_.fontNames[0]),
         .web = downloader_,
         .listUrl = downloader_ ? downloader_->serverAddress() + std::string(adverts::listPage) : std::string(),
         .uniform = [&random](int low, int high) { return random.uniform(low, high); },
         .openLink = [](const QUrl& link) { QDesktopServices::openUrl(link); }});
}

void MainWindow::showHelp() {
    // Made once and kept as the window's child; later calls reuse it.
    if (help_ == nullptr) help_ = new HelpWindow(this, catalogue_);
    help_->applyTexts(settings_.languageIndex);
    help_->fitTo(size());
    // On the table the page follows the table's current topic; elsewhere the menu's page shows.
    help_->showPage(help::pageForTopic(screen_ == Screen::Table ? table_->helpTopic() : help::topic::Menu));
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void MainWindow::chooseSpeed() {
    const presentation::ResourceLibrary design = openDesignLibrary();
    // The flights take the speed from the settings, so a move shows in the next flight.
    chooseFlightSpeed(this, recordsContext(design), settings_.cardFlightSpeed,
                      [this](int speed) { settings_.cardFlightSpeed = speed; });
}

// ---------------------------------------------------------------------------------------------
// Input

void MainWindow::mousePressEvent(QMouseEvent* event) {
    // A press on the start screen only leaves it and is not passed on.
    if (screen_ == Screen::Start) {
        leaveStartScreen();
        return;
    }
    QWidget::mousePressEvent(event);
}

std::function<void()> MainWindow::buttonSalute() {
    // The setting is read at click time, so a change in the options acts on the next click.
    return [this] { salute(settings_.saluteOnButtons); };
}

void MainWindow::salute(bool on) {
    // Nothing runs when the salute is off.
    if (on) presentation::runClickSalute(options_.programDir, salutePacer_);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
    // A key release on the start screen only leaves it and is not passed on.
    if (screen_ == Screen::Start) {
        leaveStartScreen();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    // The start screen has no context menu.
    if (screen_ == Screen::Start) return;
    // Score, exit and rename act on a game, so they are enabled only on the table.
    const bool onTable = screen_ == Screen::Table;
    QMenu menu(this);
    QAction* count = menu.addAction(word(Word::GeneralScore));
    count->setEnabled(onTable);
    connect(count, &QAction::triggered, this, &MainWindow::showCount);
    QAction* exit = menu.addAction(word(Word::ExitToMenu));
    exit->setEnabled(onTable);
    connect(exit, &QAction::triggered, this, &MainWindow::exitToMenu);
    QAction* rename = menu.addAction(word(Word::ToChangeName));
    rename->setEnabled(onTable);
    connect(rename, &QAction::triggered, this, &MainWindow::changeName);
    connect(menu.addAction(word(Word::Speed)), &QAction::triggered, this, &MainWindow::chooseSpeed);
    connect(menu.addAction(word(Word::Help)), &QAction::triggered, this, &MainWindow::showHelp);
    connect(menu.addAction(word(Word::About)), &QAction::triggered, this, &MainWindow::showAbout);
    connect(menu.addAction(word(Word::Radio)), &QAction::triggered, this, &MainWindow::showRadioWindow);
    // The chat comes with the online game.
    menu.addAction(word(Word::Chat))->setEnabled(false);
    // Blocks until an action is chosen or the menu is dismissed.
    menu.exec(event->globalPos());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    const bool gameOnTable = screen_ == Screen::Table;
    // At the table, refusing the question keeps the window open and changes nothing.
    if (gameOnTable && !askToLeave(Word::LeaveGameQuestion, QStringLiteral(" "))) {
        event->ignore();
        return;
    }
    // Closing mid-game removes the player's record, as leaving to the menu does.
    if (gameOnTable) removePlayerRecord();
    endSession();
    // The table is left even off the table screen.
    table_->leaveGame();
    startTimer_.stop();
    music_.close();
    // Without usable club files the program only reports and closes; it changes no file.
    if (clubFilesUsable_ && !settings::saveSettings(settings_, options_.programDir)) {
        QMessageBox::critical(this, word(Word::GameName), word(Word::CantSaveOptions));
    }
    event->accept();
}

}  // namespace torlin::app
