/*
 * Holds the per-seat card tables: each HandRow keeps parallel card, value and mark arrays,
 * 1-based, of which a hand uses slots 1..5. Queries scan those slots and compare rank values;
 * comparisons are strict, so among equal values the earliest slot wins. removeSlot and
 * sortForTrump move all three arrays together, so a card's value and mark stay at its index. Trick
 * offers the same suit and highest-value queries for the cards on the table.
 */
#include "engine/card_tables.h"

#include <array>

namespace torlin::engine {

namespace {

// The highest rank value of a suit among the first `count` places of parallel card and
// value tables; 0 when the suit is not there.
template <typename Cards, typename Values>
std::uint8_t highestValueAmong(const Cards& cards, const Values& values, int count, char suitChar) {
    // Starting at 0 means a value must be above 0 to count, and a missing suit gives 0.
    std::uint8_t best = 0;
    for (int place = 1; place <= count; ++place) {
        if (hasSuit(cards[place], suitChar) && values[place] > best) best = values[place];
    }
    return best;
}

}  // namespace

void HandRow::clear() {
    // Copying one prepared empty row is much cheaper than three fills, and a deal clears four.
    static const HandRow empty = [] {
        // Built through the private non-clearing constructor: the default constructor calls
        // clear(), which would re-enter this static initialisation.
        HandRow row{WithoutClearing{}};
        row.cards.fill(EmptyCard);
        row.values.fill(EmptyValue);
        row.marks.fill(0);
        return row;
    }();
    *this = empty;
}

void HandRow::emptySlot(int slot) {
    cards[slot] = EmptyCard;
    values[slot] = EmptyValue;
    marks[slot] = 0;
}

void HandRow::removeSlot(int slot) {
    // Shifts slot+1..HandSize down by one. Removing slot 2 of 5 moves 3→2, 4→3 and 5→4, then
    // empties slot 5. Slots above HandSize are not touched.
    for (int at = slot; at < HandSize; ++at) {
        cards[at] = cards[at + 1];
        values[at] = values[at + 1];
        marks[at] = marks[at + 1];
    }
    emptySlot(HandSize);
}

void HandRow::put(int slot, const DeckEntry& entry) {
    cards[slot] = entry.code;
    values[slot] = entry.value;
    marks[slot] = entry.mark;
}

bool HandRow::contains(CardCode card) const { return slotOf(card) != 0; }

bool HandRow::containsSuit(char suitChar) const {
    for (int slot = 1; slot <= HandSize; ++slot) {
        if (hasSuit(cards[slot], suitChar)) return true;
    }
    return false;
}

int HandRow::slotOf(CardCode card) const {
    int found = 0;
    // The scan does not stop at the first match, so the last matching slot wins. 0 means absent,
    // because slots start at 1; contains relies on that.
    for (int slot = 1; slot <= HandSize; ++slot) {
        if (cards[slot] == card) found = slot;
    }
    return found;
}

int HandRow::cardCount() const {
    int count = 0;
    for (int slot = 1; slot <= HandSize; ++slot) {
        if (cards[slot] != EmptyCard) ++count;
    }
    return count;
}

std::uint8_t HandRow::highestValue(char suitChar) const { return highestValueAmong(cards, values, HandSize, suitChar); }

CardCode HandRow::highest(char suitChar) const {
    CardCode best = EmptyCard;
    std::uint8_t bestValue = 0;
    for (int slot = 1; slot <= HandSize; ++slot) {
        if (hasSuit(cards[slot], suitChar) && values[slot] > bestValue) {
            best = cards[slot];
            bestValue = values[slot];
        }
    }
    return best;
}

CardCode HandRow::highestNotOf(char suitChar) const {
    CardCode best = EmptyCard;
    std::uint8_t bestValue = 0;
    for (int slot = 1; slot <= HandSize; ++slot) {
        // Empty slots are excluded by name, because their large EmptyValue would otherwise beat
        // every card.
        if (cards[slot] != EmptyCard && cards[slot].suit != suitChar && values[slot] > bestValue) {
            best = cards[slot];
            bestValue = values[slot];
        }
    }
    return best;
}

CardCode HandRow::lowest(char suitChar) const { return lowestAbove(suitChar, 0); }

CardCode HandRow::lowestAbove(char suitChar, std::uint8_t value) const {
    CardCode best = EmptyCard;
    // Starting from EmptyValue lets any real card undercut it, while empty slots never qualify.
    // lowest passes 0, so any card with a positive value counts.
    std::uint8_t bestValue = EmptyValue;
    for (int slot = 1; slot <= HandSize; ++slot) {
        if (hasSuit(cards[slot], suitChar) && values[slot] > value && values[slot] < bestValue) {
            best = cards[slot];
            bestValue = values[slot];
        }
    }
    return best;
}

int HandRow::sortForTrump(char trump) {
    // Insertion sort on precomputed keys: stable, and the hand is nearly always sorted already.
    // An empty slot's value 99 sorts it after every card; a trump adds 10 to its value.
    std::array<int, HandSize + 1> key{};
    int count = 0;
    for (int slot = 1; slot <= HandSize; ++slot) {
        const int value = values[slot];
        // Counts the non-empty slots, which is the returned card count.
        count += value != EmptyValue;
        // Example: a non-trump 3, a trump 5, a non-trump 2 and an empty slot give keys 3, 15, 2
        // and 99 (or more). These sort to 2, 3, 15, 99.
        key[static_cast<std::size_t>(slot)] = value + (cards[slot].suit == trump ? 10 : 0);
    }
    for (int slot = 2; slot <= HandSize; ++slot) {
        const int movingKey = key[static_cast<std::size_t>(slot)];
        // A slot already at or above its left neighbour needs no move. This is the common case for
        // a hand that is already sorted.
        if (key[static_cast<std::size_t>(slot - 1)] <= movingKey) continue;
        const CardCode card = cards[slot];
        const std::uint8_t value = values[slot];
        const std::uint8_t mark = marks[slot];
        int at = slot;
        // Strict > stops at an equal key, so cards of equal value keep their order.
        for (; at > 1 && key[static_cast<std::size_t>(at - 1)] > movingKey; --at) {
            key[static_cast<std::size_t>(at)] = key[static_cast<std::size_t>(at - 1)];
            cards[at] = cards[at - 1];
            values[at] = values[at - 1];
            marks[at] = marks[at - 1];
        }
        key[static_cast<std::size_t>(at)] = movingKey;
        cards[at] = card;
        values[at] = value;
        marks[at] = mark;
    }
    return count;
}

bool Trick::containsSuit(char suitChar) const {
    for (const CardCode& card : cards) {
        if (hasSuit(card, suitChar)) return true;
    }
    return false;
}

std::uint8_t Trick::highestValue(char suitChar) const {
    return highestValueAmong(cards, values, SeatCount, suitChar);
}

bool playedListContains(const PlayedList& played, CardCode card) {
    // Only slots 1..TrumpCardSlot are searched, the trump card's slot included; later slots are
    // never looked at.
    for (int slot = 1; slot <= TrumpCardSlot; ++slot) {
        if (played[slot] == card) return true;
    }
    return false;
}

}  // namespace torlin::engine
