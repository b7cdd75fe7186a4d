/*
 * Picks the input a human would give at the local seat (seat 4) and passes it to the Engine, so
 * the computer can play that seat. computerInputForOwnSeat reads the state and both buttons and
 * returns at most one input: an answer at the decision, one card to mark during the exchange, a
 * card on the seat's trick turn, or else the action button when it is enabled. giveOwnSeatInput
 * then applies that input through the same pressAction, pressSecond and clickOwnCard calls as
 * window input.
 */
#include "engine/own_seat_autoplay.h"

#include "engine/computer_player.h"

#include <algorithm>

namespace torlin::engine {

namespace {

// A card counts as a discard when it is not empty, not trump and not an ace.
bool wouldDiscard(const GameState& state, CardCode card) {
    return card != EmptyCard && !state.isTrump(card) && card.rank != rank::Ace;
}

// Marks one card per call: the first unmarked discard that the engine lets be marked; when none is
// left, it presses action to end the exchange.
OwnSeatInput exchangeInput(const Engine& engine) {
    const GameState& state = engine.state();
    const auto& selected = state.Selected;
    // Slot 5 is kept, as the computer keeps it at its own seats.
    for (int slot = 1; slot < HandSize; ++slot) {
        const bool marked = std::find(selected.begin(), selected.end(), slot) != selected.end();
        if (!marked && wouldDiscard(state, state.hands[LocalSeat].cards[slot]) && engine.mayMark(slot)) {
            return {OwnSeatInput::Kind::ClickCard, slot};
        }
    }
    return {OwnSeatInput::Kind::PressAction};
}

OwnSeatInput cardInput(const Engine& engine) {
    const GameState& state = engine.state();
    // Leads when the trick is empty (TrickPos 1), otherwise follows, using the computer's own
    // choice for this seat.
    const int chosen = state.TrickPos == 1 ? computerLeadSlot(state, LocalSeat) : computerFollowSlot(state, LocalSeat);
    if (engine.mayPlay(chosen)) return {OwnSeatInput::Kind::ClickCard, chosen};
    // If the engine refuses the chosen slot, falls back to the lowest playable slot; returns None
    // when no slot may be played.
    for (int slot = 1; slot <= HandSize; ++slot) {
        if (engine.mayPlay(slot)) return {OwnSeatInput::Kind::ClickCard, slot};
    }
    return {};
}

}  // namespace

OwnSeatInput computerInputForOwnSeat(const Engine& engine) {
    const GameState& state = engine.state();
    const bool actionEnabled = engine.actionButton().enabled;
    const bool begun = state.Started == DealStart::Begun;
    if (begun && state.Phase == Phase::decision(LocalSeat) && actionEnabled) {
        const HandRow& hand = state.hands[LocalSeat];
        // The seat plays on when it holds trump or the ace of spades; it passes with the second
        // button only while that button is enabled.
        const bool plays = hand.containsSuit(state.Trump) || hand.contains(AceOfSpades);
        if (plays || !engine.secondButton().enabled) return {OwnSeatInput::Kind::PressAction};
        return {OwnSeatInput::Kind::PressSecond};
    }
    if (begun && state.Phase == Phase::exchange(LocalSeat) && actionEnabled) return exchangeInput(engine);
    if (begun && state.Phase == Phase::trickTurn(LocalSeat) && state.Plays[LocalSeat] && state.HumanSeat[LocalSeat]) {
        return cardInput(engine);
    }
    // At any other moment, an enabled action button is simply pressed.
    if (actionEnabled) return {OwnSeatInput::Kind::PressAction};
    return {};
}

// Returns whether an input was given; the CardClick result of clickOwnCard is dropped.
bool giveOwnSeatInput(Engine& engine, OwnSeatInput input) {
    switch (input.kind) {
        case OwnSeatInput::Kind::None: return false;
        case OwnSeatInput::Kind::PressAction: engine.pressAction(); return true;
        case OwnSeatInput::Kind::PressSecond: engine.pressSecond(); return true;
        case OwnSeatInput::Kind::ClickCard: engine.clickOwnCard(input.slot); return true;
    }
    return false;
}

}  // namespace torlin::engine
