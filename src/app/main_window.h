#pragma once

#include "app/app_options.h"
#include "app/records_ui/history_window.h"
#include "app/records_ui/records_ui_context.h"
#include "app/start_screen.h"
#include "app/system_random.h"
#include "app/table_window_view.h"
#include "engine/engine.h"
#include "presentation/attention_window_notifier.h"
#include "presentation/catalogue.h"
#include "presentation/flight_pacer.h"
#include "presentation/layout_main_menu.h"
#include "presentation/layout_window.h"
#include "presentation/resource_library.h"
#include "presentation/sound_player.h"
#include "presentation/table_painter.h"
#include "settings/settings_record.h"
#include "settings/words.h"

#include <QCursor>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

namespace torlin::app {

class RecordAnimation;
class TQimCardsButton;

// The main window (`TForm1`): start-up screen, main menu and the card table of a
// single-player game.
class TForm1 final : public QWidget, private engine::StepSender {
public:
    enum class Screen { Start, Menu, Table };

    TForm1(const AppOptions& options, presentation::SoundPlayer& sound, Pacing pacing);
    ~TForm1() override;

    Screen shownScreen() const { return screen_; }
    settings::Settings& settings() { return settings_; }
    const engine::Engine& engine() const { return engine_; }
    TQimCardsButton* playerButton(int slot) const { return menuButtons_[static_cast<std::size_t>(slot - 1)]; }
    TQimCardsButton* newPlayerButton() const { return newPlayer_; }
    TQimCardsButton* modeButton() const { return modeButton_; }
    TQimCardsButton* exitButton() const { return exitButton_; }
    TQimCardsButton* actionButton() const { return action_; }
    TQimCardsButton* topTenButton() const { return topTenButton_; }
    TQimCardsButton* secondButton() const { return second_; }
    // The game counter on the table; its hint and balloon tell where the game stands.
    QWidget* gameCounter() const { return gameCounter_; }
    // The centre of a card of the own hand, in window pixels.
    QPoint ownCardCentre(int slot) const;

    // Context-menu entries.
    void exitToMenu();
    // The context menu's "General score": the general count of the game on the table.
    void showCount();
    void changeName();
    // The context menu's "Speed": the card flight speed, chosen in the speed window.
    void chooseSpeed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    class BusyScope;

    void sendStep(const engine::StepMessage&) override {}
    void sendDeal(const engine::Deck&, int) override {}
    void requestNextDeal() override {}
    void sendResults(const std::array<int, 4>&) override {}

    void createButtons();
    void createHints();
    void validateClubFiles();
    void loadCursors();
    void placeGameButtons();
    void setMenuVisible(bool visible);
    TQimCardsButton* makeButton(const QString& caption);
    void leaveStartScreen();
    void applyWindowSize();
    QRect availableScreenArea() const;
    void centreOnScreen();
    void showMenu();
    void fillPlayerButtons();
    void drawMenuPictures();
    void placeMenuAnimations();
    void choosePlayer(int slot);
    void startGame(const engine::NewGame& game, std::string encodedPassword, double rating);
    void prepareDeal();
    void onTick();
    void onAction();
    void onSecond();
    void finishGame();
    // The record windows' view of the program; `design` holds their title pictures.
    RecordsUiContext recordsContext(const presentation::ResourceLibrary& design) const;
    presentation::ResourceLibrary openDesignLibrary() const;
    void leaveTable();
    void autoPlay();
    bool askToLeave(words::Word questionRow, const QString& separator);
    void removePlayerRecord();
    std::optional<int> ownCardAt(const QPoint& point) const;
    // The click effect at the pointer, when its setting is `on`.
    void salute(bool on);
    void saveScreenshot(const QString& name);
    QImage backdrop(const QRect& rect) const;
    QString word(words::Word row) const;

    AppOptions options_;
    settings::Settings settings_;
    presentation::ResourceLibrary own_;
    HistoryBrowsing historyBrowsing_;
    presentation::SoundPlayer& sound_;
    Pacing pacing_;
    presentation::WidgetAttentionNotifier notifier_;
    presentation::Catalogue catalogue_;
    presentation::WindowGeometry geometry_;
    SystemRandom random_;
    presentation::TablePainter painter_;
    QTimer tick_;
    QTimer autoPilot_;
    presentation::EventLoopPacer salutePacer_;
    TableWindowView view_;
    engine::Engine engine_;
    StartScreen startScreen_;
    Screen screen_ = Screen::Start;
    int startTick_ = 0;
    bool busy_ = false;
    bool clubFilesUsable_ = true;
    QImage menuCanvas_;
    presentation::MainMenuLayout menuLayout_;
    std::array<TQimCardsButton*, 5> menuButtons_{};
    TQimCardsButton* newPlayer_ = nullptr;
    std::array<TQimCardsButton*, 4> panels_{};
    std::array<RecordAnimation*, 2> menuAnimations_{};
    TQimCardsButton* optionsButton_ = nullptr;
    TQimCardsButton* topTenButton_ = nullptr;
    TQimCardsButton* historyButton_ = nullptr;
    TQimCardsButton* modeButton_ = nullptr;
    TQimCardsButton* exitButton_ = nullptr;
    TQimCardsButton* action_ = nullptr;
    TQimCardsButton* second_ = nullptr;
    QWidget* gameCounter_ = nullptr;
    // The player of the running game as the club knows them.
    std::string encodedPassword_;
    double ratingBefore_ = 0;
    bool screenshotTaken_ = false;
    QCursor arrowCursor_;
    QCursor handCursor_;
};

}  // namespace torlin::app
