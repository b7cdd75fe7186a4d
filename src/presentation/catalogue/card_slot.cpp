#include "presentation/catalogue/card_slot.h"

namespace torlin::presentation {

// Slots follow the shuffle's card numbers exactly.
int cardSlot(engine::CardCode card) { return engine::cardNumber(card); }

std::string cardStem(int slot) { return engine::resourceName(engine::cardFromNumber(slot)); }

bool isPipSlot(int slot) { return slot >= 1 && slot <= 20; }

bool isAceSlot(int slot) { return slot >= 33 && slot <= CardSlotCount; }

}  // namespace torlin::presentation
