#pragma once

#include <array>
#include <string>

namespace torlin::respack::cardart {

enum class Suit { Hearts, Diamonds, Clubs, Spades };
enum class Rank { Six, Seven, Eight, Nine, Ten, Jack, Queen, King, Ace };

inline constexpr std::array allSuits{Suit::Hearts, Suit::Diamonds, Suit::Clubs, Suit::Spades};
inline constexpr std::array allRanks{Rank::Six,  Rank::Seven, Rank::Eight, Rank::Nine, Rank::Ten,
                                     Rank::Jack, Rank::Queen, Rank::King,  Rank::Ace};

bool isCourt(Rank rank);

// The four-letter resource stem of a card, "Ch06" … "Pi5A".
std::string cardStem(Rank rank, Suit suit);
// The suit-symbol stem, "Cher", "Bubi", "Kres" or "Piki".
std::string symbolStem(Suit suit);

// Back pictures are numbered from 1: one per weekday, then the extra ones of ten-picture styles.
inline constexpr int weekdayBackCount = 7;
inline constexpr int tenBackCount = 10;
std::string backStem(int picture);
std::string turnedBackStem(int picture);

}  // namespace torlin::respack::cardart
