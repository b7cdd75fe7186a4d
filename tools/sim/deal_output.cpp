/*
 * Writes one DealRecord two ways: as a single-line JSON object and as a few lines of plain text.
 * Both follow the same order: opening, hands, decisions, exchanges, draws, tricks, scores and,
 * when present, the results. The helpers here build comma-separated JSON arrays and card texts. An
 * empty card becomes null in JSON and "-" in cardText, and card lists in the text skip it.
 */
#include "sim/deal_output.h"

#include <string>

namespace torlin::sim {

namespace {

// Commas go only between items: {3,1,4} gives [3,1,4], and an empty range gives [].
template <typename Range, typename Write>
void writeList(std::ostream& out, const Range& items, Write write) {
    out << '[';
    bool first = true;
    for (const auto& item : items) {
        if (!first) out << ',';
        first = false;
        write(item);
    }
    out << ']';
}

void writeCardName(std::ostream& out, CardCode card) {
    // The slot is written as null rather than dropped, so a hand keeps its length in the JSON.
    if (card == engine::EmptyCard) {
        out << "null";
    } else {
        out << '"' << engine::resourceName(card) << '"';
    }
}

void writeNumbers(std::ostream& out, const std::array<int, 4>& numbers) {
    writeList(out, numbers, [&](int number) { out << number; });
}

void writeSeatCards(std::ostream& out,
                    const std::vector<std::pair<int, std::vector<CardCode>>>& entries) {
    // Each entry becomes a pair of seat and cards: seat 2 with one empty card gives [2,[null]].
    writeList(out, entries, [&](const auto& entry) {
        out << '[' << entry.first << ',';
        writeList(out, entry.second, [&](CardCode card) { writeCardName(out, card); });
        out << ']';
    });
}

const char* boolText(bool value) { return value ? "true" : "false"; }

std::string cardText(CardCode card) {
    if (card == engine::EmptyCard) return "-";
    static constexpr const char* Ranks[] = {"6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    // Rank values index the table from 1, and any suit other than the three named prints as a
    // spade.
    std::string text = Ranks[engine::rankValue(card.rank) - 1];
    switch (card.suit) {
        case engine::suit::Hearts: return text + "\u2665";
        case engine::suit::Diamonds: return text + "\u2666";
        case engine::suit::Clubs: return text + "\u2663";
        default: return text + "\u2660";
    }
}

template <typename Range>
std::string cardsText(const Range& cards) {
    std::string text;
    for (CardCode card : cards) {
        // Empty cards are skipped, so a range that is empty or all-empty reads "nothing".
        if (card == engine::EmptyCard) continue;
        if (!text.empty()) text += ' ';
        text += cardText(card);
    }
    return text.empty() ? "nothing" : text;
}

std::string numbersText(const std::array<int, 4>& numbers) {
    std::string text;
    for (int number : numbers) {
        if (!text.empty()) text += ", ";
        text += std::to_string(number);
    }
    return text;
}

}  // namespace

void writeDealJson(std::ostream& out, const DealRecord& deal) {
    out << "{\"game\":" << deal.game << ",\"deal\":" << deal.deal << ",\"game_no\":" << deal.gameNo
        << ",\"opening\":" << deal.opening << ",\"initial_score\":" << deal.initialScore
        << ",\"deck\":";
    // The deck is written as raw card numbers, unlike the hands, which use resource names.
    writeList(out, deal.deck, [&](int number) { out << number; });
    out << ",\"trump\":\"" << engine::suitResourcePrefix(deal.trump) << "\",\"hands\":";
    writeList(out, deal.hands, [&](const auto& hand) {
        writeList(out, hand, [&](CardCode card) { writeCardName(out, card); });
    });
    out << ",\"decisions\":";
    writeList(out, deal.decisions,
              [&](const auto& decision) { out << '[' << decision.first << ',' << decision.second << ']'; });
    out << ",\"solo\":" << boolText(deal.solo) << ",\"exchanges\":";
    writeSeatCards(out, deal.exchanges);
    out << ",\"draws\":";
    writeSeatCards(out, deal.draws);
    out << ",\"tricks\":";
    writeList(out, deal.tricks, [&](const TrickRecord& trick) {
        out << "{\"leader\":" << trick.leader << ",\"cards\":";
        // Each played card becomes [seat, name], with null for an empty card.
        writeList(out, trick.cards, [&](const auto& played) {
            out << '[' << played.first << ',';
            writeCardName(out, played.second);
            out << ']';
        });
        out << ",\"winner\":" << trick.winner << '}';
    });
    out << ",\"tally\":";
    writeNumbers(out, deal.tally);
    out << ",\"penalty\":";
    writeNumbers(out, deal.penalty);
    out << ",\"scores\":";
    writeNumbers(out, deal.scores);
    out << ",\"game_over\":" << boolText(deal.gameOver) << ",\"results\":";
    // Results appear only when the record has them; otherwise the key holds null.
    if (deal.results) {
        writeNumbers(out, *deal.results);
    } else {
        out << "null";
    }
    out << "}\n";
}

void writeDealText(std::ostream& out, const DealRecord& deal) {
    out << "Game " << deal.game << ", deal " << deal.deal << ": seat " << deal.opening
        << " opens; the bottom card " << cardText(engine::cardFromNumber(deal.deck[35]))
        << " makes the trump.\n";
    for (std::size_t seat = 0; seat < deal.hands.size(); ++seat) {
        // Hands are numbered from their index plus one, while the other lines print seat numbers
        // as recorded.
        out << "  Seat " << seat + 1 << " holds " << cardsText(deal.hands[seat]) << ".\n";
    }
    for (const auto& [seat, plays] : deal.decisions) {
        out << "  Seat " << seat << (plays ? " plays.\n" : " passes.\n");
    }
    for (const auto& [seat, cards] : deal.exchanges) {
        // Seats that discard nothing are left out of the text, though the JSON keeps them.
        if (!cards.empty()) out << "  Seat " << seat << " discards " << cardsText(cards) << ".\n";
    }
    for (const auto& [seat, cards] : deal.draws) {
        out << "  Seat " << seat << " draws " << cardsText(cards) << ".\n";
    }
    for (std::size_t index = 0; index < deal.tricks.size(); ++index) {
        const TrickRecord& trick = deal.tricks[index];
        out << "  Trick " << index + 1 << ":";
        for (const auto& [seat, card] : trick.cards) {
            // Empty slots of a trick are not printed, but the winner always is.
            if (card != engine::EmptyCard) out << " seat " << seat << ' ' << cardText(card) << ';';
        }
        out << " seat " << trick.winner << " takes it.\n";
    }
    if (deal.solo) out << "  At most one seat plays: no tricks.\n";
    out << "  Scores: " << numbersText(deal.scores) << ".\n";
    if (deal.results) out << "Game over. Results: " << numbersText(*deal.results) << ".\n";
}

}  // namespace torlin::sim
