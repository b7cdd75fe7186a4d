/*
 * Parses the text names of the card pictures used in help pages into a CardPicture.
 * parseCardPicture splits off the kind and the trump at colons. parseCards then reads the
 * comma-separated cards, with only the markers allowed for that kind. parseCard and parseSuit map
 * rank and suit letters onto the engine's card tables, and any bad part makes the whole name give
 * nothing.
 */
#include "extras/help/card_pictures.h"

#include "engine/card_tables.h"

#include <algorithm>
#include <array>

namespace torlin::help {

namespace {

constexpr std::array<std::string_view, 9> RankNames{"6", "7", "8", "9", "10", "J", "Q", "K", "A"};
constexpr std::string_view SuitLetters = "HDCS";  // in the deck's suit order

std::optional<char> parseSuit(std::string_view text) {
    if (text.size() != 1) return std::nullopt;
    const std::size_t index = SuitLetters.find(text.front());
    if (index == std::string_view::npos) return std::nullopt;
    // The letter's position in SuitLetters picks the engine suit, so the two orders must stay
    // matched.
    return engine::SuitOrder[index];
}

std::optional<std::vector<PictureCard>> parseCards(std::string_view list, PictureKind kind) {
    std::vector<PictureCard> cards;
    while (true) {
        const std::size_t comma = list.find(',');
        std::string_view item = list.substr(0, comma);
        PictureCard card;
        if (kind == PictureKind::Hand && item.starts_with('+')) {
            card.marked = true;
            item.remove_prefix(1);
        }
        if (kind == PictureKind::Trick && item.starts_with('*')) {
            card.wins = true;
            item.remove_prefix(1);
        }
        // A pass cannot also carry the winner mark: "*-" falls through to parseCard and fails.
        if (kind == PictureKind::Trick && item == "-" && !card.wins) {
            card.code = engine::EmptyCard;
        } else if (const auto code = parseCard(item)) {
            card.code = *code;
        } else {
            // An empty item, as from a trailing or doubled comma, is shorter than two characters,
            // so it fails here too.
            return std::nullopt;
        }
        cards.push_back(card);
        if (comma == std::string_view::npos) return cards;
        list.remove_prefix(comma + 1);
    }
}

}  // namespace

std::optional<engine::CardCode> parseCard(std::string_view text) {
    if (text.size() < 2) return std::nullopt;
    const auto suitChar = parseSuit(text.substr(text.size() - 1));
    // Everything but the last character is the rank, so "10H" reads as rank "10" and suit 'H'. The
    // rank's position in RankNames indexes RankOrder.
    const auto rank = std::find(RankNames.begin(), RankNames.end(), text.substr(0, text.size() - 1));
    if (!suitChar || rank == RankNames.end()) return std::nullopt;
    return engine::CardCode{engine::RankOrder[static_cast<std::size_t>(rank - RankNames.begin())], *suitChar};
}

std::optional<CardPicture> parseCardPicture(std::string_view name) {
    const std::size_t colon = name.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view kindName = name.substr(0, colon);
    const std::string_view rest = name.substr(colon + 1);
    CardPicture picture;
    if (kindName == "stock") {
        // A stock has no trump field: "stock:9H" takes the trump from the card's own suit.
        const auto card = parseCard(rest);
        if (!card) return std::nullopt;
        picture.kind = PictureKind::Stock;
        picture.trump = card->suit;
        picture.cards.push_back({.code = *card});
        return picture;
    }
    if (kindName == "hand") {
        picture.kind = PictureKind::Hand;
    } else if (kindName == "trick") {
        picture.kind = PictureKind::Trick;
    } else {
        return std::nullopt;
    }
    const std::size_t trumpEnd = rest.find(':');
    if (trumpEnd == std::string_view::npos) return std::nullopt;
    const auto trump = parseSuit(rest.substr(0, trumpEnd));
    auto cards = parseCards(rest.substr(trumpEnd + 1), picture.kind);
    if (!trump || !cards) return std::nullopt;
    const auto count = static_cast<int>(cards->size());
    const auto winners = std::count_if(cards->begin(), cards->end(), [](const PictureCard& card) { return card.wins; });
    // A hand holds 1 to HandSize cards. A trick holds exactly one card or pass per seat, with at
    // most one winner mark.
    if (picture.kind == PictureKind::Hand && (count < 1 || count > engine::HandSize)) return std::nullopt;
    if (picture.kind == PictureKind::Trick && (count != engine::SeatCount || winners > 1)) return std::nullopt;
    picture.trump = *trump;
    picture.cards = std::move(*cards);
    return picture;
}

}  // namespace torlin::help
