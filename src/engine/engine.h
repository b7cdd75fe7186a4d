#pragma once

#include "engine/game_state.h"
#include "engine/random_source.h"
#include "engine/step_message.h"
#include "engine/table_view.h"

#include <array>
#include <optional>
#include <string>

namespace torlin::engine {

enum class GameKind { SinglePlayer, LanHost, LanClient, Online };

// Who sits at this table and who moves which seat.
struct TableSetup {
    GameKind kind = GameKind::SinglePlayer;
    int localPlayerNo = 0;   // local network: 1 host, 2..4 clients
    int joinedPlayers = 0;   // local network: other people at the table minus one (0..2)
    int onlineSeat = 0;      // online: 1..4
    bool computerPlaysLocalSeat = false;  // the computer moves seat 4 too (self-play)
};

// What a new game starts from: the player's counts from the club or the account.
struct NewGame {
    int playerSlot = 6;
    int gameNo = 1;          // games played before this one plus one
    int generalBase = 0;
    int initialScore = 25;
    std::string playerName{};
};

// Where one deal of a running game starts.
struct DealSetup {
    int gameNo = 1;
    int dealNo = 1;
    int initialScore = 25;
    std::array<int, 4> scores{25, 25, 25, 25};
    std::optional<Deck> deck{};  // a replay's deck; otherwise the cards are shuffled
};

struct ButtonState {
    Caption caption = Caption::ToBegin;
    bool enabled = false;
};

enum class CardClick { Marked, Unmarked, Played, Refused, Ignored };

// One table's game: its state, its steps and its tick. Every step that a human, the computer
// or a received message makes goes through one method here; received steps are not sent again.
class Engine {
public:
    Engine(TableView& view, StepSender& sender, RandomSource& random);

    void setTable(const TableSetup& setup);
    void setShowCardsAtEndOfDeal(bool on) { showCardsAtEndOfDeal_ = on; }
    void setSeatName(int seat, std::string name) { state_.seatNames[seat] = std::move(name); }

    const GameState& state() const { return state_; }
    const TableSetup& table() const { return table_; }
    const ButtonState& actionButton() const { return action_; }
    const ButtonState& secondButton() const { return second_; }
    bool tickRunning() const { return tickRunning_; }
    int tickInterval() const { return tickInterval_; }
    // A step is running; received messages wait for it to end.
    bool busy() const { return busy_; }

    // Starting deals.
    void startNewGame(const NewGame& game);
    void receiveDeal(const Deck& deck, int initialScore);          // local-network client
    void receiveOnlineDeal(const Deck& deck, const NewGame& game);  // online; game used for a new game
    // One deal of a running game from the given scores, and deck when given (replays and
    // benchmarks).
    void dealFrom(const DealSetup& setup);
    // Puts a whole position on the table, as tests and saved positions describe it.
    void loadPosition(const GameState& position) { state_ = position; }
    // The hidden mode of the table's chat line: the other seats' hands face up while it is on.
    void toggleShowAllCards();
    // The club moved the player to another slot (a rename re-sorts the club).
    void setPlayerSlot(int slot) { state_.PlayerSlot = slot; }

    // The window's input. Each returns at once while a step is running.
    void tick();
    void pressAction();
    void pressSecond();
    CardClick clickOwnCard(int slot);
    bool mayMark(int slot) const;
    bool mayPlay(int slot) const;

    // Engine steps, shared by local input, the computer and received messages.
    void decisionStep(Mover mover, Choice choice, Send send);
    void exchangeStart(Send send);
    void exchangeStep(Mover mover, std::array<int, 4> slots, Send send);
    void drawStep(Send send);
    void playStart(Send send);
    void cardStep(int slot, Send send);
    void clearTrick(Send send);
    void sumUpDeal(Send send);
    void sumUpGame();
    void nextRound();
    // Back to the menu: the table is cleared and no game runs.
    void leaveTable();

    // This machine runs the table's common steps and the computer seats.
    bool runsTableSteps() const;

private:
    class BusyGuard;

    void deal(bool newGame);
    void shuffle();
    void layOutDeck();
    void giveCards();
    void giveOnlineCards();
    void resetDealState();
    int openingSeatForDeal() const;
    void setHumanSeats();
    bool runsComputerSeats() const;
    bool movedAutomatically(int seat) const;
    bool beginEnabledHere() const;

    void beginDeal();
    void isReady();
    void throwHandAway(int seat);
    void redrawHand(int seat, bool facesShown);
    bool facesShown(int seat) const;
    void completeTrick();
    void clearTableAfterTrick();
    void scoreDeal();
    void updateRunningResult();
    void showSeatNames(SpeechColour colour);
    void showScoreBox(int seat, ScoreBox box);
    void setAction(Caption caption, bool enabled);
    void setSecond(Caption caption, bool enabled);
    void setTickInterval(int ms);
    void startTick();
    void showHelpTopic(int topic);
    void send(const StepMessage& message, Send sendFlag);
    void computerCard(int seat);

    TableView& view_;
    StepSender& sender_;
    RandomSource& random_;
    TableSetup table_;
    GameState state_;
    ButtonState action_;
    ButtonState second_;
    bool tickRunning_ = false;
    int tickInterval_ = 20;
    bool busy_ = false;
    bool showCardsAtEndOfDeal_ = false;
    bool firstDealMessage_ = false;
    std::optional<Deck> replayDeck_;
    int helpTopic_ = 0;
};

}  // namespace torlin::engine
