#pragma once

#include "presentation/cards_button/button.h"
#include "app/cursor_resources.h"
#include "app/lan_session.h"
#include "app/system_random.h"
#include "app/table_window_view.h"
#include "engine/engine.h"
#include "presentation/catalogue/catalogue.h"
#include "presentation/layout/window.h"
#include "presentation/recording/deal_recorder.h"
#include "presentation/resources/resource_library.h"
#include "presentation/table/painter.h"
#include "settings/settings_record.h"
#include "sound/player.h"

#include <QTimer>
#include <QWidget>

class QLineEdit;
#include <filesystem>
#include <functional>
#include <optional>

namespace torlin::app {

// The card table of one game: the painted table, the two action buttons, the game counter,
// the main tick and the engine, with the own hand answering the mouse and the keys 1-5.
class TableScreen final : public QWidget, private engine::StepSender {
public:
    // A button made for this screen, saluting before it acts.
    using ButtonMaker = std::function<presentation::CardsButton*(QWidget* screen, presentation::CardsButton::Backdrop backdrop)>;
    struct Hooks {
        ButtonMaker makeButton;
        std::function<void(bool on)> salute;  // the click salute when its setting is on
        std::function<void()> gameFinished;   // the second button after the game's result
        std::function<void(const std::string& text)> sendChat;  // a line of the table's chat, to the others
        std::function<void()> dealDealt;      // a new deal lies on the table
    };

    // Deal recordings go to "GIFGame" in `programDir`.
    TableScreen(QWidget* parent, settings::Settings& settings, const presentation::ResourceLibrary& own,
                presentation::Catalogue& catalogue, sound::SoundPlayer& sound, Pacing pacing,
                const CursorDresser& cursors, Hooks hooks, std::filesystem::path programDir);

    const engine::Engine& engine() const { return engine_; }
    presentation::CardsButton* actionButton() const { return action_; }
    presentation::CardsButton* secondButton() const { return second_; }
    QWidget* gameCounter() const { return gameCounter_; }
    // A step is running: input, the tick and the context menu wait for it.
    bool busy() const { return busy_; }

    // The computer moves the own seat too.
    void letComputerPlayOwnSeat();
    void startGame(const engine::NewGame& game, const presentation::WindowGeometry& geometry);
    // A game at a local-network table: the session seats the players and carries the steps.
    void startNetworkGame(const engine::NewGame& game, const presentation::WindowGeometry& geometry,
                          LanSession& session);
    // A chat line that arrived from player `author`.
    void showChatLine(int author, const std::string& text);
    const std::vector<presentation::TableChatLine>& chatLines() const { return view_.chatLines(); }
    QLineEdit* chatInput() const { return chatInput_; }
    presentation::CardsButton* chatSendButton() const { return chatSend_; }
    // Saves a running deal recording and clears the table.
    void leaveGame();
    const presentation::DealRecorder& dealRecorder() const { return recorder_; }
    void setPlayerSlot(int slot) { engine_.setPlayerSlot(slot); }
    void renameOwnSeat(const std::string& name);
    // The buttons, the deal counter and the game counter's hint in the current language.
    void applyTexts();

    void pressAction();
    void pressSecond();
    // "Please, wait..." over the table while the end of the game is recorded.
    void showWaitNotice(bool on) { view_.showWaitNotice(on); }
    // The help topic of the step the game on the table is in.
    int helpTopic() const { return view_.helpTopic(); }

    // The centre of a card of the own hand, in this screen's pixels.
    QPoint ownCardCentre(int slot) const;
    // The right button's area: the own hand, the table centre and the deck.
    bool takesRightButton(const QPoint& point) const;
    // The trump card under the stock, while the stock holds cards.
    std::optional<QRect> trumpCardArea() const;
    // Where a seat's card lies on the table.
    QRect tablePlaceArea(int seat) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    class BusyScope;

    // A single-player table sends nowhere; a network table sends through its session.
    void sendStep(const engine::StepMessage& message) override;
    void sendDeal(const engine::Deck& deck, int initialScore) override;
    void requestNextDeal() override {}
    void sendResults(const std::array<int, 4>&) override {}

    void start(const engine::NewGame& game, const presentation::WindowGeometry& geometry, bool networkTable);
    void createChatLine();
    void showChatControls();
    void sendChatLine();
    void prepareDeal();
    void placeGameButtons();
    void createHints();
    void onTick();
    void chooseOwnCard(int slot);
    std::optional<int> ownCardAt(const QPoint& point) const;
    std::optional<engine::CardCode> spokenCardAt(const QPoint& point) const;
    QImage backdrop(const QRect& rect) const;
    // Deals are recorded with the setting on, in the small window only.
    bool recordsDeals() const;
    QImage captureForRecording() const;
    void startRecording();
    void saveRecording();

    settings::Settings& settings_;
    presentation::Catalogue& catalogue_;
    sound::SoundPlayer& sound_;
    const CursorDresser& cursors_;
    Hooks hooks_;
    std::filesystem::path programDir_;
    presentation::WindowGeometry geometry_;
    SystemRandom random_;
    presentation::TablePainter painter_;
    QTimer tick_;
    TableWindowView view_;
    engine::Engine engine_;
    presentation::DealRecorder recorder_;
    engine::TableSetup singlePlayerTable_{};
    engine::StepSender* network_ = nullptr;
    bool networkTable_ = false;
    bool busy_ = false;
    QLineEdit* chatInput_ = nullptr;
    presentation::CardsButton* chatSend_ = nullptr;
    QString typedAtSend_;
    presentation::CardsButton* action_ = nullptr;
    presentation::CardsButton* second_ = nullptr;
    QWidget* gameCounter_ = nullptr;
};

}  // namespace torlin::app
