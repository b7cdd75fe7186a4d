#pragma once

#include "engine/engine.h"

namespace torlin::engine {

// One input a person at the own seat could give: a button or a card of the own hand.
struct OwnSeatInput {
    enum class Kind { None, PressAction, PressSecond, ClickCard };
    Kind kind = Kind::None;
    int slot = 0;  // ClickCard
};

// What the computer does at the own seat when it plays it the way a person does, with the
// window's controls, so that other tables receive a person's steps: it plays with a trump or
// the ace of spades, discards what is neither trump nor ace, leads and follows by its own
// rules, and presses every other enabled action button. None when nothing is to be done.
OwnSeatInput computerInputForOwnSeat(const Engine& engine);

// Gives the input to the table; returns whether there was one.
bool giveOwnSeatInput(Engine& engine, OwnSeatInput input);

}  // namespace torlin::engine
