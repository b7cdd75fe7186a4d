#pragma once

#include "app/app_options.h"
#include "app/club_session.h"
#include "app/extras_ui/background_music.h"
#include "app/cursor_resources.h"
#include "app/extras_ui/music_player.h"
#include "app/extras_ui/radio_service.h"
#include "app/extras_ui/radio_widget.h"
#include "app/lan_session.h"
#include "app/login_window.h"
#include "app/menu_screen.h"
#include "app/options_window.h"
#include "app/resource_downloader.h"
#include "app/records_ui/history_window.h"
#include "app/records_ui/records_ui_context.h"
#include "app/start_screen.h"
#include "app/table_screen.h"
#include "presentation/attention/window_notifier.h"
#include "records/club_validation.h"
#include "presentation/catalogue/catalogue.h"
#include "presentation/flights/pacer.h"
#include "presentation/layout/window.h"
#include "presentation/resources/resource_library.h"
#include "settings/settings_record.h"
#include "settings/words.h"
#include "sound/player.h"
#include "sound/song_player.h"

#include <QTimer>
#include <QWidget>
#include <memory>

namespace torlin::app {

class HelpWindow;

// The game's one window: the start-up picture, then the menu screen or the table screen,
// with the context menu, the club session and the record windows around them.
class MainWindow final : public QWidget {
public:
    enum class Screen { Start, Menu, Table };

    MainWindow(const AppOptions& options, sound::SoundPlayer& sound, sound::SongPlayer& song, Pacing pacing);
    ~MainWindow() override;

    Screen shownScreen() const { return screen_; }
    settings::Settings& settings() { return settings_; }
    const engine::Engine& engine() const { return table_->engine(); }
    MenuScreen* menuScreen() const { return menu_; }
    TableScreen* tableScreen() const { return table_; }
    presentation::CardsButton* playerButton(int slot) const { return menu_->playerButton(slot); }
    presentation::CardsButton* newPlayerButton() const { return menu_->newPlayerButton(); }
    presentation::CardsButton* modeButton() const { return menu_->modeButton(); }
    presentation::CardsButton* exitButton() const { return menu_->exitButton(); }
    presentation::CardsButton* topTenButton() const { return menu_->topTenButton(); }
    presentation::CardsButton* actionButton() const { return table_->actionButton(); }
    presentation::CardsButton* secondButton() const { return table_->secondButton(); }
    // The game counter on the table; its hint and balloon tell where the game stands.
    QWidget* gameCounter() const { return table_->gameCounter(); }
    // The centre of a card of the own hand, in window pixels.
    QPoint ownCardCentre(int slot) const { return table_->ownCardCentre(slot); }
    // A step runs on the table; nothing else may start.
    bool busy() const { return table_->busy(); }

    void leaveStartScreen();
    // Starts a game for a new player without the login (self-play).
    void startNewPlayerGame(const std::string& name, std::string_view password);

    // Context-menu entries.
    void exitToMenu();
    // The context menu's "General score": the general count of the game on the table.
    void showCount();
    void changeName();
    // The context menu's "Speed": the card flight speed, chosen in the speed window.
    void chooseSpeed();
    // The menu's "Options".
    void showOptions();
    // The menu's red present: the adverts window.
    void showAdverts();
    // The context menu's "Help" and F1: the help at the topic of the menu or of the game's step.
    void showHelp();
    HelpWindow* helpWindow() const { return help_; }
    // The caption, the menu and the table in the current language.
    void applyTexts();
    // Music off, as the radio asks when it starts: the song stops and the setting is cleared.
    void switchMusicOff() { music_.switchOff(); }
    // The context menu's "About"; the support window of the menu's gift picture.
    void showAbout();
    void showSupport();
    // Fetches the missing libraries of the options window; none leaves its buttons disabled.
    void setResourceDownloader(ResourceDownloader* downloader) { downloader_ = downloader; }
    // Checks the radio and fetches the MP3 playlist through the downloader set before; without
    // one the server's station list and the playlist are missing.
    void startOnlineExtras();
    RadioService& radio() { return *radio_; }
    RadioWidget* radioWidget() const { return radioWidget_; }
    MusicPlayer& musicPlayer() { return *trackPlayer_; }
    // The context menu's "Radio"; without the radio the attention window says what is missing.
    void showRadioWindow();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    presentation::CardsButton* makeButton(QWidget* screen, presentation::CardsButton::Backdrop backdrop);
    void validateClubFiles();
    void applyWindowSize();
    QRect availableScreenArea() const;
    void centreOnScreen();
    void showMenu();
    void choosePlayer(int slot);
    void startGame(const engine::NewGame& game);
    // Hosts or joins a table from the login window and waits until it is set up; false when
    // the wait was cancelled or failed.
    bool setUpNetworkTable(LoginWindow& login, const NetworkChoice& choice);
    LanSession::Handlers gameHandlers();
    void receiveChat(int author, const std::string& text);
    // A player or the host left a running network game: everybody goes back to the menu.
    void networkGameInterrupted();
    QString interruptedText() const;
    // Closes the network table; the session goes once the current event is handled.
    void endSession();
    void finishGame();
    void showTopTen();
    void showHistory();
    // The record windows' view of the program; `design` holds their title pictures.
    RecordsUiContext recordsContext(const presentation::ResourceLibrary& design);
    presentation::ResourceLibrary openDesignLibrary() const;
    void leaveTable();
    bool askToLeave(words::Word questionRow, const QString& separator);
    // Leaving a running game loses the player's record; a failed write is reported.
    void removePlayerRecord();
    void reportClubWrite(records::ClubWrite write);
    // The click effect at the pointer, when its setting is `on`.
    void salute(bool on);
    // The salute of a window's buttons, by its setting at the time of the click.
    std::function<void()> buttonSalute();
    QString word(words::Word row) const;
    MainWindowEffects optionsEffects();
    // The menu laid out again after a change of its look or size.
    void relayOutMenu();
    void checkRadio();
    void toggleRadio();
    bool radioUsable();
    void placeMusicPlayer();
    // Writes the song file and starts the song when music is on; a file that cannot be
    // written is reported and the song stays silent.
    void startMusic();

    AppOptions options_;
    records::ClubValidation clubCheck_;
    settings::Settings settings_;
    presentation::ResourceLibrary own_;
    HistoryBrowsing historyBrowsing_;
    sound::SoundPlayer& sound_;
    presentation::WidgetAttentionNotifier notifier_;
    presentation::Catalogue catalogue_;
    presentation::WindowGeometry geometry_;
    presentation::EventLoopPacer salutePacer_;
    CursorDresser cursors_;
    ClubSession club_;
    StartScreen startScreen_;
    QTimer startTimer_;
    int startTick_ = 0;
    Screen screen_ = Screen::Start;
    bool clubFilesUsable_ = true;
    MenuScreen* menu_ = nullptr;
    TableScreen* table_ = nullptr;
    std::unique_ptr<LanSession> session_;
    ResourceDownloader* downloader_ = nullptr;
    int optionsTab_ = 0;
    std::unique_ptr<RadioService> radio_;
    RadioWidget* radioWidget_ = nullptr;
    std::unique_ptr<MusicPlayer> trackPlayer_;  // the MP3 tracks of the web server
    HelpWindow* help_ = nullptr;  // made when first asked for
    BackgroundMusic music_;
};

// The client size of a window that fills the screen's available area with its frame.
QSize fullScreenClientSize(QSize available, const QMargins& frame);

}  // namespace torlin::app
