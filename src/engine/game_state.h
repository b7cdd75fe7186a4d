#pragma once

#include "engine/card_tables.h"

#include <cstdint>
#include <string>

namespace torlin::engine {

// Phase codes of the table; no other value is used.
namespace phase {
inline constexpr int NoGame = 0;
inline constexpr int FirstDecision = 1;   // 1..4: decision of seat = code
inline constexpr int AllDecided = 46;
inline constexpr int ExchangeBase = 50;   // 51..54: exchange of seat = code - 50
inline constexpr int AllExchanged = 65;
inline constexpr int DrawBase = 70;       // 71..74: drawing of seat = code - 70
inline constexpr int AllDrawn = 69;
inline constexpr int TrickBase = 80;      // 81..84: turn of seat = code - 80
inline constexpr int TrickComplete = 85;
inline constexpr int DealPlayed = 90;
inline constexpr int DealScored = 91;
inline constexpr int GameOver = 93;
inline constexpr int GameResultShown = 94;

constexpr bool isDecision(int code) { return code >= 1 && code <= 4; }
constexpr bool isExchange(int code) { return code >= 51 && code <= 54; }
constexpr bool isTrickTurn(int code) { return code >= 81 && code <= 84; }
}  // namespace phase

// The local player always sits at seat 4.
inline constexpr int LocalSeat = 4;
inline constexpr int CycleLength = 20;

constexpr int nextSeat(int seat) { return seat % SeatCount + 1; }
// Seat counted cyclically in 1..4.
constexpr int seatAt(int seat) { return ((seat - 1) % SeatCount + SeatCount) % SeatCount + 1; }

// AcesHeld bits.
namespace aces {
inline constexpr int Spades = 16;
inline constexpr int Clubs = 8;
inline constexpr int Diamonds = 4;
inline constexpr int Hearts = 2;
}  // namespace aces

using SeatFlags = OneBased<std::uint8_t, SeatCount>;
using SeatNumbers = OneBased<std::int32_t, SeatCount>;

struct GameState {
    int Phase = phase::NoGame;
    bool GameRunning = false;
    bool SplashShown = false;
    bool MenuShown = false;
    int Started = 0;
    int OpeningSeat = 1;
    SeatFlags Plays{};
    int PlayersCount = 0;
    int StepCount = 0;
    OneBased<int, 4> Selected{};
    bool DeclinedExchange = false;
    int Leader = 1;
    int TrickLeader = 1;
    int TrickPos = 1;
    int TrickNo = 1;
    char LedSuit = suit::None;
    int LastSeat = 0;
    SeatNumbers TricksWon{};
    std::uint8_t NoTrumpSeats = 0;  // bit (1 << seat)
    SeatNumbers AcesHeld{};
    SeatNumbers TrickTally{};
    SeatNumbers Penalty{};
    SeatNumbers Scores{};
    std::int32_t GameNo = 1;
    std::int32_t DealNo = 0;
    std::int32_t InitialScore = 25;
    std::int32_t GeneralBase = 0;
    std::int32_t GeneralScore = 0;
    std::int32_t RunningResult = 0;
    bool GameOver = false;
    bool GameFinished = false;
    bool SoloDeal = false;
    int AceOfSpadesBy = 0;
    SeatFlags HumanSeat{};
    bool ShowAllCards = false;
    bool LanGame = false;
    bool OnlineGame = false;
    int LocalPlayerNo = 0;
    int OnlineSeat = 0;
    int JoinedPlayers = 0;
    int PlayerSlot = 0;
    bool AwaitFirstDeal = false;

    // Card tables of the table.
    Deck deck{};
    HandTable hands{};
    HandCount handCount{};
    SavedHands savedHands{};
    PlayedList played{};
    Trick trick{};
    LastTrick lastTrick{};
    char Trump = suit::None;
    int NextStock = FirstStockPosition;
    OneBased<std::string, SeatCount> seatNames{};

    bool isNoTrumpSeat(int seat) const { return (NoTrumpSeats >> seat) & 1U; }
    void addNoTrumpSeat(int seat) { NoTrumpSeats = static_cast<std::uint8_t>(NoTrumpSeats | (1U << seat)); }
    int playingSeats() const {
        int count = 0;
        for (int seat = 1; seat <= SeatCount; ++seat) count += Plays[seat];
        return count;
    }
    bool isTrump(CardCode card) const { return hasSuit(card, Trump); }
};

}  // namespace torlin::engine
