/*
 * Maps suits, ranks and back picture numbers to the short stems that resource names begin with.
 * Each lookup indexes a fixed table by the enum's integer value or by picture minus one. For
 * example, suit value 1 and rank value 4 give "Bu10", and a turned back adds "R" to its upright
 * stem.
 */
#include "respack/cardart/card_stems.h"

#include <cassert>

namespace torlin::respack::cardart {

namespace {

constexpr std::array<const char*, 4> suitPrefixes{"Ch", "Bu", "Kr", "Pi"};
constexpr std::array<const char*, 9> rankCodes{"06", "07", "08", "09", "10", "2J", "3Q", "4K", "5A"};
constexpr std::array<const char*, 4> symbolStems{"Cher", "Bubi", "Kres", "Piki"};
constexpr std::array<const char*, 10> backStems{"Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th", "Ob05Fr",
                                                "Ob06Su", "Ob07Su", "Ob08XX", "Ob09XX", "Ob10XX"};

}  // namespace

bool isCourt(Rank rank) { return rank == Rank::Jack || rank == Rank::Queen || rank == Rank::King; }

std::string cardStem(Rank rank, Suit suit) {
    return std::string(suitPrefixes[static_cast<int>(suit)]) + rankCodes[static_cast<int>(rank)];
}

std::string symbolStem(Suit suit) { return symbolStems[static_cast<int>(suit)]; }

std::string backStem(int picture) {
    // Pictures count from 1, so the index is picture minus one. In debug builds the assert rejects
    // 0 and anything beyond tenBackCount.
    assert(picture >= 1 && picture <= tenBackCount);
    return backStems[picture - 1];
}

std::string turnedBackStem(int picture) { return backStem(picture) + "R"; }

}  // namespace torlin::respack::cardart
