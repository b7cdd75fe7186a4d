#pragma once

#include "engine/game_state.h"

namespace torlin::engine {

// The computer's fixed, deterministic rules. They read only what a player at the table
// could know, so every table holding the same cards reaches the same choices.

// Play-or-pass worked out at the deal for every seat (human seats only for the ace of spades).
int computerPlaysInAdvance(const GameState& state, int seat);

// Discards of a playing computer seat; the hand is left sorted.
void computerExchange(GameState& state, int seat, bool openingSeatForm);

// The card a playing seat leads or follows with, by its hand slot.
int computerLeadSlot(const GameState& state, int seat);
int computerFollowSlot(const GameState& state, int seat);

// The nearest seat before `leader` that plays this deal (the last to play in the trick).
int lastSeatFor(const GameState& state, int leader);

// Follow suit; failing that play a trump; failing that anything. The ace of spades may always
// answer a led ace of trumps. Leading is free.
bool isPlayAllowed(const GameState& state, int seat, int slot);

}  // namespace torlin::engine
