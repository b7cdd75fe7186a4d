#pragma once

#include "engine/cards.h"

#include <string>

namespace torlin::presentation {

inline constexpr int CardSlotCount = 36;

// The picture slot of a card: rank order six to ace, hearts, diamonds, clubs, spades within
// a rank, so 1 is the six of hearts and 36 the ace of spades; 0 for a code with no picture.
int cardSlot(engine::CardCode card);

// The four-letter resource stem of a slot 1..36 ("Ch06" … "Pi5A").
std::string cardStem(int slot);

// True for the slots of tens and below, whose art carries a deck style's pip code.
bool isPipSlot(int slot);
bool isAceSlot(int slot);

}  // namespace torlin::presentation
