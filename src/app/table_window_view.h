#pragma once

#include "engine/engine.h"
#include "engine/table_view.h"
#include "presentation/card_flight.h"
#include "presentation/catalogue.h"
#include "presentation/sound_player.h"
#include "presentation/table_painter.h"
#include "settings/settings_record.h"

#include <QString>

class QTimer;
class QWidget;

namespace torlin::app {

class TQimCardsButton;

// How long waits take; tests and self-play shorten them, the game keeps them.
struct Pacing {
    bool instant = false;  // no pauses, and the main tick fires as fast as it can
};

// The main window's side of the engine: every drawing request lands in the table painter,
// sounds go to the sound player, and waits run a local event loop that keeps painting but
// lets no input or network message start another step.
class TableWindowView final : public engine::TableView {
public:
    TableWindowView(QWidget& window, const presentation::Catalogue& catalogue, presentation::TablePainter& painter,
                    presentation::SoundPlayer& sound, const settings::Settings& settings, QTimer& tick, Pacing pacing);

    void attach(const engine::Engine& engine) { engine_ = &engine; }
    void setButtons(TQimCardsButton& action, TQimCardsButton& second);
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

private:
    QString speechText(int seat, engine::Speech text) const;
    void showButton(TQimCardsButton* button, engine::Caption caption, bool enabled);
    void redrawOwnHand();
    void waitFor(int ms);
    bool cardsFly() const;

    QWidget& window_;
    const presentation::Catalogue& catalogue_;
    presentation::TablePainter& painter_;
    presentation::SoundPlayer& sound_;
    const settings::Settings& settings_;
    QTimer& tick_;
    Pacing pacing_;
    const engine::Engine* engine_ = nullptr;
    TQimCardsButton* action_ = nullptr;
    TQimCardsButton* second_ = nullptr;
    presentation::WidgetFlightSurface surface_;
    presentation::EventLoopPacer pacer_;
    presentation::CardFlights flights_;
};

// The word-table text of a button caption.
QString captionText(engine::Caption caption, int languageIndex);

}  // namespace torlin::app
