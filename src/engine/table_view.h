#pragma once

#include "engine/cards.h"

#include <string_view>

namespace torlin::engine {

// Captions of the two action buttons; the window maps each to its word-table row.
enum class Caption {
    ToBegin,
    Ok,
    ToPlay,
    Pass,
    ToCommunicateCards,
    IsReady,
    ToTakeFromAPack,
    Game,
    ToSumUpOfRound,
    NextRound,
    ExitToMenu,
    ToSumUpOfGame,
};

// What a seat's speech strip says.
enum class Speech {
    SeatName,          // the seat's name
    ToPlayExclaimed,   // "To Play" + "!"
    ToPlay,
    Pass,
    CommunicateCards,
    Torlin,            // "Torlin!"
};

enum class SpeechColour { Blue, Green, Red, Yellow, Violet };

// Sound effects by resource name.
namespace effect {
inline constexpr std::string_view Shuffle = "WTasoKo";
inline constexpr std::string_view Plays = "WDiPlay";
inline constexpr std::string_view Passes = "WDiPass";
inline constexpr std::string_view CardDown = "WHodsDo";
inline constexpr std::string_view TorlinPlayed = "WPlMore";
inline constexpr std::string_view DealWon = "WKoGutX";
inline constexpr std::string_view DealLost = "WKoBadX";
inline constexpr std::string_view GameWon = "WKoGood";
inline constexpr std::string_view GameLost = "WKoBads";
inline constexpr std::string_view OpenWindow = "WOpenFo";
inline constexpr std::string_view Wrong = "WWrongs";
}  // namespace effect

// The help topics of the game's steps: the deal waiting to begin, the play, the scoring.
namespace help_topic {
inline constexpr int Deal = 2;
inline constexpr int Play = 5;
inline constexpr int Scoring = 10;
}  // namespace help_topic

// Score box contents; the numbers' special values only erase or keep a field.
struct ScoreBox {
    static constexpr int EraseNumber = -1000000;
    static constexpr int KeepNumber = -2000000;
    enum Pointer { ShowPointer = 1, ErasePointer = 2, KeepPointer = 3 };
    enum Star { RedStar = 0, YellowStar = 1, EraseStar = 2, KeepStar = 3 };

    int pointer = KeepPointer;
    bool repaintFrame = false;
    int lower = KeepNumber;
    int upper = KeepNumber;
    int star = KeepStar;
    bool extraStar = false;          // this seat played the ace of spades in the current trick
    bool gameOverHighlight = false;  // the game is over: the upper number turns red
};

// Everything the engine makes happen on screen and in the speakers. The window implements it;
// tests record the calls; the simulator ignores them. Calls that animate or wait return when done.
class TableView {
public:
    virtual ~TableView() = default;

    virtual void drawHand(int /*seat*/, bool /*facesShown*/) {}
    virtual void drawMark(int /*slot*/, bool /*marked*/) {}
    virtual void drawDeck(CardCode /*trumpCard*/, char /*trumpSuit*/, int /*nextStock*/) {}
    virtual void clearDeck() {}
    virtual void drawDealCounter() {}
    virtual void drawTablePlace(int /*seat*/, CardCode /*card*/) {}
    virtual void clearTablePlaces() {}
    virtual void drawSpeech(int /*seat*/, Speech /*text*/, SpeechColour /*colour*/) {}
    virtual void drawScoreBox(int /*seat*/, const ScoreBox& /*box*/) {}

    // A card flies from the stock to a seat (the view decides whether cards fly).
    virtual void flyFromStock(int /*seat*/, CardCode /*card*/) {}
    // A card flies from a seat's hand slot to its table place.
    virtual void flyToTable(int /*seat*/, int /*slot*/, CardCode /*card*/) {}
    // The trick's cards fly to the winner and the table rests `pauseMs`; without flights the
    // table is simply drawn empty.
    virtual void collectTrick(int /*winner*/, int /*pauseMs*/) {}
    virtual void pause(int /*ms*/) {}

    virtual void playEffect(std::string_view /*name*/, bool /*wait*/) {}

    virtual void setActionButton(Caption /*caption*/, bool /*enabled*/) {}
    virtual void setSecondButton(Caption /*caption*/, bool /*enabled*/) {}

    virtual void startTick() {}
    virtual void stopTick() {}
    virtual void setTickInterval(int /*ms*/) {}

    // "You really do not want to change of cards?": true for Yes.
    virtual bool confirmNoExchange() { return true; }

    // The deal routine has dealt and drawn the new deal; the deal has been summed up.
    virtual void dealDealt() {}
    virtual void dealSummedUp() {}

    // One of `help_topic`.
    virtual void setHelpTopic(int /*topic*/) {}
    virtual void showChatLine(bool /*clearLines*/) {}
    virtual void restartMoveClock() {}
};

}  // namespace torlin::engine
