#pragma once

#include "engine/engine.h"
#include "engine/table_view.h"
#include "presentation/cards_button/button.h"
#include "presentation/catalogue/catalogue.h"
#include "presentation/flights/card_flight.h"
#include "presentation/table/painter.h"
#include "settings/settings_record.h"
#include "sound/player.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QTimer;
class QWidget;

namespace torlin::app {

// How long waits take; tests and self-play shorten them, the game keeps them.
struct Pacing {
    bool instant = false;  // no pauses, and the main tick fires as fast as it can
};

// Where card flights are shown and how waits pass. Left empty, the view flies over its window
// and waits in a local event loop; tests hand in recorders.
struct ViewDevices {
    presentation::FlightSurface* surface = nullptr;
    presentation::FlightPacer* pacer = nullptr;
};

// The main window's side of the engine: every drawing request lands in the table painter,
// sounds go to the sound player, and waits run a local event loop that keeps painting but
// lets no input or network message start another step.
class TableWindowView final : public engine::TableView {
public:
    TableWindowView(QWidget& window, const presentation::Catalogue& catalogue, presentation::TablePainter& painter,
                    sound::SoundPlayer& sound, const settings::Settings& settings, QTimer& tick, Pacing pacing,
                    ViewDevices devices = {});

    void attach(const engine::Engine& engine) { engine_ = &engine; }
    void setButtons(presentation::CardsButton& action, presentation::CardsButton& second);
    // Shows the buttons' captions and states as the engine last set them.
    void refreshButtons();

    void drawHand(int seat, bool facesShown) override;
    void drawMark(int slot, bool marked) override;
    void drawDeck(engine::CardCode trumpCard, char trumpSuit, int nextStock) override;
    void clearDeck() override;
    void drawDealCounter() override;
    void drawTablePlace(int seat, engine::CardCode card) override;
    void clearTablePlaces() override;
    void drawSpeech(int seat, engine::Speech text, engine::SpeechColour colour) override;
    void drawScoreBox(int seat, const engine::ScoreBox& box) override;
    void flyFromStock(int seat, engine::CardCode card) override;
    void flyToTable(int seat, int slot, engine::CardCode card) override;
    void collectTrick(int winner, int pauseMs) override;
    void pause(int ms) override;
    void playEffect(std::string_view name, bool wait) override;
    void setActionButton(engine::Caption caption, bool enabled) override;
    void setSecondButton(engine::Caption caption, bool enabled) override;
    void startTick() override;
    void stopTick() override;
    void setTickInterval(int ms) override;
    bool confirmNoExchange() override;
    void showChatLine(bool clearLines) override;
    void dealDealt() override;
    void dealSummedUp() override;
    void setHelpTopic(int topic) override { helpTopic_ = topic; }
    // The help topic of the step the game is in.
    int helpTopic() const { return helpTopic_; }

    // A chat line of player `author` (1..4), fitted, under the earlier ones; the oldest of
    // four goes.
    void addChatLine(int author, const QString& text);
    const std::vector<presentation::TableChatLine>& chatLines() const { return chatLines_; }
    // Called when the engine shows the chat line of a network table.
    void setChatShown(std::function<void()> shown) { chatShown_ = std::move(shown); }
    // Called when a deal has been dealt and when it has been summed up.
    void setDealHooks(std::function<void()> dealt, std::function<void()> summedUp) {
        dealDealt_ = std::move(dealt);
        dealSummedUp_ = std::move(summedUp);
    }

    // "Please, wait..." over the table while the end of a game is processed; off restores
    // what it covered.
    void showWaitNotice(bool on);
    // "Creating a GIF..." while a deal recording is saved.
    void showGifNotice(bool on);
    // The speech strips again, in the language of the settings.
    void redrawSpeeches();

private:
    struct ShownSpeech {
        engine::Speech text;
        engine::SpeechColour colour;
    };

    QString speechText(int seat, engine::Speech text) const;
    void showButton(presentation::CardsButton* button, engine::Caption caption, bool enabled);
    void redrawOwnHand();
    void waitFor(int ms);
    bool cardsFly() const;
    std::vector<presentation::FlyingCard> trickCards(int winner) const;

    QWidget& window_;
    const presentation::Catalogue& catalogue_;
    presentation::TablePainter& painter_;
    // What each seat's strip says, so that a new language can say it again.
    std::array<std::optional<ShownSpeech>, engine::SeatCount + 1> speeches_{};
    sound::SoundPlayer& sound_;
    const settings::Settings& settings_;
    QTimer& tick_;
    Pacing pacing_;
    const engine::Engine* engine_ = nullptr;
    presentation::CardsButton* action_ = nullptr;
    presentation::CardsButton* second_ = nullptr;
    presentation::WidgetFlightSurface windowSurface_;
    presentation::EventLoopPacer eventLoopPacer_;
    presentation::FlightSurface& surface_;
    presentation::FlightPacer& pacer_;
    presentation::CardFlights flights_;
    std::vector<presentation::TableChatLine> chatLines_;
    std::function<void()> chatShown_;
    std::function<void()> dealDealt_;
    std::function<void()> dealSummedUp_;
    int helpTopic_ = engine::help_topic::Deal;
};

// The word-table text of a button caption.
QString captionText(engine::Caption caption, int languageIndex);

// The own hand's slots (1..5) drawn marked: those chosen for the exchange, until it is made.
std::array<bool, 6> markedSlots(const engine::GameState& state);

}  // namespace torlin::app
