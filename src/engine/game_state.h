#pragma once

#include "engine/card_tables.h"
#include "engine/phase.h"

#include <cstdint>
#include <string>

namespace torlin::engine {

// Where a deal stands before its first step: dealt, it waits for "To Begin"; begun, the tick
// and the seats move it on.
enum class DealStart : std::uint8_t { NotDealt, WaitingForBegin, Begun };

// The local player always sits at seat 4.
inline constexpr int LocalSeat = 4;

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
    engine::Phase Phase{};
    bool GameRunning = false;
    DealStart Started = DealStart::NotDealt;
    int OpeningSeat = 1;
    SeatFlags Plays{};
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

// The card lying at a seat's place on the table: of the trick being played, or of the trick
// just completed until it is cleared. EmptyCard when the place is empty.
inline CardCode tableCard(const GameState& state, int seat) {
    const int position = seatAt(seat - state.TrickLeader + 1);
    if (state.Phase.is(Stage::TrickTurn)) {
        return position < state.TrickPos ? state.trick.cards[position] : EmptyCard;
    }
    if (state.Phase.is(Stage::TrickComplete) || (state.Phase.is(Stage::DealPlayed) && !state.SoloDeal)) {
        return state.lastTrick[position];
    }
    return EmptyCard;
}

}  // namespace torlin::engine
