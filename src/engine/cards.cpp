/*
 * Maps card codes to numbers, rank values and art resource names. Rank values and card numbers
 * come from positions in RankOrder and SuitOrder, kept in byte-indexed tables built at compile
 * time. cardFromNumber and cardNumber are inverses over 1..CardCount, four suits per rank. Art
 * names are a suit prefix plus a rank part, with the three jokers named outright; voice names
 * extend an art name.
 */
#include "engine/cards.h"

#include <algorithm>

namespace torlin::engine {

namespace {

// The art map also names ranks two to five, which this game never deals.
struct RankArt {
    char rank;
    std::string_view part;
};
constexpr std::array<RankArt, 13> RankArtNames{{{'2', "02"},
                                                 {'3', "03"},
                                                 {'4', "04"},
                                                 {'5', "05"},
                                                 {rank::Six, "06"},
                                                 {rank::Seven, "07"},
                                                 {rank::Eight, "08"},
                                                 {rank::Nine, "09"},
                                                 {rank::Ten, "10"},
                                                 {rank::Jack, "2J"},
                                                 {rank::Queen, "3Q"},
                                                 {rank::King, "4K"},
                                                 {rank::Ace, "5A"}}};

struct JokerArt {
    CardCode code;
    std::string_view name;
};
constexpr std::array<JokerArt, 3> JokerArtNames{
    {{{'j', '1'}, "XJBl"}, {{'j', '2'}, "XJRd"}, {{'j', '3'}, "XJBk"}}};

}  // namespace

std::uint8_t rankValue(char rankChar) {
    // 256 entries indexed by byte: the value is the 1-based position in RankOrder, and 0 for any
    // other character.
    static constexpr auto ValueByByte = [] {
        std::array<std::uint8_t, 256> values{};
        for (std::size_t index = 0; index < RankOrder.size(); ++index) {
            values[static_cast<unsigned char>(RankOrder[index])] = static_cast<std::uint8_t>(index + 1);
        }
        return values;
    }();
    // The unsigned char cast keeps high bytes from indexing as negative values.
    return ValueByByte[static_cast<unsigned char>(rankChar)];
}

CardCode cardFromNumber(int number) {
    // Out-of-range numbers give EmptyCard instead of indexing past the order tables.
    if (number < 1 || number > CardCount) return EmptyCard;
    // Numbers run rank by rank, four suits each. Number 6 gives rank RankOrder[1] and suit
    // SuitOrder[1].
    return {RankOrder[static_cast<std::size_t>((number - 1) / 4)],
            SuitOrder[static_cast<std::size_t>((number - 1) % 4)]};
}

int cardNumber(CardCode card) {
    static constexpr auto SuitByByte = [] {
        std::array<std::uint8_t, 256> positions{};
        for (std::size_t index = 0; index < SuitOrder.size(); ++index) {
            positions[static_cast<unsigned char>(SuitOrder[index])] = static_cast<std::uint8_t>(index + 1);
        }
        return positions;
    }();
    const int value = rankValue(card.rank);
    const int suitPosition = SuitByByte[static_cast<unsigned char>(card.suit)];
    // Either lookup giving 0 means the card is not a regular one, and 0 is returned for it.
    if (value == 0 || suitPosition == 0) return 0;
    // The inverse of cardFromNumber: rank value 2 and suit position 2 give (2 - 1) * 4 + 2 = 6.
    return (value - 1) * 4 + suitPosition;
}

std::string_view suitResourcePrefix(char suitChar) {
    switch (suitChar) {
        case suit::Hearts: return "Ch";
        case suit::Diamonds: return "Bu";
        case suit::Clubs: return "Kr";
        case suit::Spades: return "Pi";
        default: return {};
    }
}

std::string resourceName(CardCode card) {
    // Jokers are checked first, since their second character is no suit and would fail the prefix
    // lookup below.
    for (const JokerArt& joker : JokerArtNames) {
        if (joker.code == card) return std::string(joker.name);
    }
    const std::string_view prefix = suitResourcePrefix(card.suit);
    const auto* rankArt = std::find_if(RankArtNames.begin(), RankArtNames.end(),
                                       [&](const RankArt& art) { return art.rank == card.rank; });
    // An unknown suit or rank gives an empty name, which callers can test for.
    if (prefix.empty() || rankArt == RankArtNames.end()) return {};
    // For example, a hearts card of rank::Ace gives "Ch" + "5A" = "Ch5A".
    return std::string(prefix) + std::string(rankArt->part);
}

std::string voiceResourceName(CardCode card, std::string_view voiceCode) {
    std::string name = resourceName(card);
    // An unnamed card stays empty instead of becoming a bare voice suffix.
    if (name.empty()) return name;
    return name + "Voice" + std::string(voiceCode);
}

}  // namespace torlin::engine
