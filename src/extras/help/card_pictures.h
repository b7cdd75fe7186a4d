#pragma once

#include "engine/cards.h"

#include <optional>
#include <string_view>
#include <vector>

namespace torlin::help {

// A small picture of cards that a help page names in an image reference, drawn at run time
// from the cards the player uses. Cards are written rank then suit in Latin letters: ranks
// 6 7 8 9 10 J Q K A, suits H D C S ("10H", "AS").
//   "hand:S:7H,+7C,AD,9S,KS"  a hand with spades trump; "+" marks a card chosen for the exchange
//   "trick:H:AH,*AS,7H,-"     a trick in the order of play with hearts trump; "*" marks the card
//                             that wins it, "-" the turn of a seat that passed
//   "stock:9H"                the stock with the trump card face up under it
enum class PictureKind { Hand, Trick, Stock };

struct PictureCard {
    engine::CardCode code = engine::EmptyCard;  // EmptyCard: a seat that passed
    bool marked = false;                        // chosen for the exchange
    bool wins = false;                          // takes the trick
};

struct CardPicture {
    PictureKind kind = PictureKind::Hand;
    char trump = engine::suit::None;
    std::vector<PictureCard> cards;
};

// Nothing for a name that is not a card picture or is written wrongly.
std::optional<CardPicture> parseCardPicture(std::string_view name);

// "AS" -> the ace of spades; nothing for anything else.
std::optional<engine::CardCode> parseCard(std::string_view text);

}  // namespace torlin::help
