#pragma once

#include "engine/card_tables.h"

#include <array>
#include <cstdint>

namespace torlin::engine {

// Who made a decision or an exchange: a person with the window's controls, or the computer.
enum class Mover : std::uint8_t { Computer, Human };
enum class Choice : std::uint8_t { Pass, Play };
// Local steps go out to the other tables; received ones do not go back.
enum class Send : std::uint8_t { No, Yes };

// One engine step as it travels to the other tables. The seat is never carried: every table
// applies a step to the seat whose turn it is.
struct StepMessage {
    enum class Kind { Decision, ExchangeStart, Exchange, Draw, PlayStart, Card, TrickCleared, SumUp };

    Kind kind = Kind::Decision;
    Mover mover = Mover::Computer;  // decision and exchange
    Choice choice = Choice::Pass;   // decision
    std::array<int, 4> slots{};     // human exchange: the marked slots S1..S4, 0 = none
    int slot = 0;                   // card: hand slot, 0 = the seat plays no card

    friend bool operator==(const StepMessage&, const StepMessage&) = default;
};

// Receives every step made with the send flag, and the deals and requests that only the
// table's dealer or common-step runner makes. Transports implement it.
class StepSender {
public:
    virtual ~StepSender() = default;
    virtual void sendStep(const StepMessage& message) = 0;
    virtual void sendDeal(const Deck& deck, int initialScore) = 0;
    // Online: "Next Round" asks the central server for the next deal.
    virtual void requestNextDeal() = 0;
    // Online seat 1: the four game results of online players 1..4.
    virtual void sendResults(const std::array<int, 4>& resultsByPlayer) = 0;
};

}  // namespace torlin::engine
