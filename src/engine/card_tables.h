#pragma once

#include "engine/cards.h"
#include "engine/one_based.h"

#include <cstdint>

namespace torlin::engine {

inline constexpr int HandSize = 5;
inline constexpr int SlotsPerRow = 64;
inline constexpr int SeatCount = 4;
inline constexpr int PlayedSlots = 36;
inline constexpr int TrumpCardSlot = 21;  // PlayedList slot of the trump card
inline constexpr int FirstStockPosition = 21;
inline constexpr int TrumpPosition = 36;

struct DeckEntry {
    CardCode code = EmptyCard;
    std::uint8_t value = EmptyValue;
    std::uint8_t mark = 0;
    friend bool operator==(const DeckEntry&, const DeckEntry&) = default;
};

// Deck positions 1..36; position 36 is the bottom card and gives the trump.
using Deck = OneBased<DeckEntry, CardCount>;

// One seat's row: 64 slots of which a hand uses 1..5, with the parallel value and mark tables.
struct HandRow {
    OneBased<CardCode, SlotsPerRow> cards;
    OneBased<std::uint8_t, SlotsPerRow> values;
    OneBased<std::uint8_t, SlotsPerRow> marks;

    HandRow() { clear(); }
    void clear();
    void emptySlot(int slot);
    // Takes the card out and closes the gap, so a sorted hand stays sorted.
    void removeSlot(int slot);
    void put(int slot, const DeckEntry& entry);

    bool contains(CardCode card) const;
    bool containsSuit(char suitChar) const;
    int slotOf(CardCode card) const;  // last matching slot, 0 if absent
    int cardCount() const;

    std::uint8_t highestValue(char suitChar) const;  // 0 if none of that suit
    CardCode highest(char suitChar) const;
    CardCode highestNotOf(char suitChar) const;
    CardCode lowest(char suitChar) const;
    CardCode lowestAbove(char suitChar, std::uint8_t value) const;

    // Non-trumps ascending by value regardless of suit, then trumps ascending, then empty slots;
    // equal values keep their relative order. Returns the number of cards.
    int sortForTrump(char trump);

private:
    struct WithoutClearing {};
    explicit HandRow(WithoutClearing) {}
};

using HandTable = OneBased<HandRow, SeatCount>;
using HandCount = OneBased<int, SeatCount>;

struct SavedHand {
    OneBased<DeckEntry, HandSize> slots;
};
using SavedHands = OneBased<SavedHand, SeatCount>;

using PlayedList = OneBased<CardCode, PlayedSlots>;

// The trick on the table in play order, with the rank values (0 = nothing at that position).
struct Trick {
    OneBased<CardCode, SeatCount> cards;
    OneBased<std::uint8_t, SeatCount> values;

    Trick() { clear(); }
    void clear() {
        cards.fill(EmptyCard);
        values.fill(0);
    }
    bool containsSuit(char suitChar) const;
    std::uint8_t highestValue(char suitChar) const;
};

using LastTrick = OneBased<CardCode, SeatCount>;

bool playedListContains(const PlayedList& played, CardCode card);

}  // namespace torlin::engine
