#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace torlin::engine {

// Rank and suit characters are single Windows-1251 bytes.
namespace rank {
inline constexpr char Six = '6';
inline constexpr char Seven = '7';
inline constexpr char Eight = '8';
inline constexpr char Nine = '9';
inline constexpr char Ten = '1';
inline constexpr char Jack = '\xC2';
inline constexpr char Queen = '\xC4';
inline constexpr char King = '\xCA';
inline constexpr char Ace = '\xD2';
}  // namespace rank

namespace suit {
inline constexpr char Hearts = '\xF7';
inline constexpr char Diamonds = '\xE1';
inline constexpr char Clubs = '\xEA';
inline constexpr char Spades = '\xEF';
inline constexpr char None = '#';
}  // namespace suit

// Ranks in strength order (rank value = index + 1) and suits in the deck's order.
inline constexpr std::array<char, 9> RankOrder{rank::Six,  rank::Seven, rank::Eight,
                                               rank::Nine, rank::Ten,   rank::Jack,
                                               rank::Queen, rank::King, rank::Ace};
inline constexpr std::array<char, 4> SuitOrder{suit::Hearts, suit::Diamonds, suit::Clubs,
                                               suit::Spades};

inline constexpr std::uint8_t EmptyValue = 99;
inline constexpr int CardCount = 36;

// A card: rank character then suit character, compared byte-wise.
struct CardCode {
    char rank = '#';
    char suit = '#';
    friend constexpr bool operator==(CardCode, CardCode) = default;
};

inline constexpr CardCode EmptyCard{'#', '#'};
inline constexpr CardCode AceOfSpades{rank::Ace, suit::Spades};
inline constexpr CardCode aceOf(char suitChar) { return {rank::Ace, suitChar}; }

// True only for a real card of that suit: an empty slot matches no suit, not even "#".
inline constexpr bool hasSuit(CardCode card, char suitChar) {
    return card != EmptyCard && card.suit == suitChar;
}

// 1..9 for the dealt ranks, 0 for anything else.
std::uint8_t rankValue(char rankChar);

// Card numbers 1..36 of the shuffle: 1 = six of hearts, 2 = six of diamonds, ..., 36 = ace of spades.
CardCode cardFromNumber(int number);
// The inverse; 0 when the code is not one of the 36 cards.
int cardNumber(CardCode card);

// Art and voice resource name: suit prefix then rank part ("Pi5A", "Ch10", "Bu2J");
// empty when the code has no art.
std::string resourceName(CardCode card);
std::string voiceResourceName(CardCode card, std::string_view voiceCode);

// Resource prefix of a suit ("Ch", "Bu", "Kr", "Pi"); empty for no suit.
std::string_view suitResourcePrefix(char suitChar);

}  // namespace torlin::engine
