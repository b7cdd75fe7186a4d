#pragma once

#include "engine/cards.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace torlin::testing {

// Cards written as in the game's own notation, in UTF-8: "Тп", "1ч", "7б", "Вк".
inline engine::CardCode card(const std::string& text) {
    struct Letter {
        const char* utf8;
        char code;
    };
    static constexpr Letter Letters[] = {{"В", '\xC2'}, {"Д", '\xC4'}, {"К", '\xCA'}, {"Т", '\xD2'},
                                         {"ч", '\xF7'}, {"б", '\xE1'}, {"к", '\xEA'}, {"п", '\xEF'}};
    std::string bytes;
    for (std::size_t at = 0; at < text.size();) {
        const auto* letter = std::find_if(std::begin(Letters), std::end(Letters), [&](const Letter& l) {
            return text.compare(at, std::char_traits<char>::length(l.utf8), l.utf8) == 0;
        });
        if (letter != std::end(Letters)) {
            bytes += letter->code;
            at += std::char_traits<char>::length(letter->utf8);
        } else {
            bytes += text[at++];
        }
    }
    if (bytes.size() != 2) throw std::invalid_argument("not a card: " + text);
    return {bytes[0], bytes[1]};
}

inline std::vector<engine::CardCode> cards(const std::string& spaced) {
    std::istringstream words(spaced);
    std::vector<engine::CardCode> result;
    for (std::string word; words >> word;) result.push_back(card(word));
    return result;
}

// Card numbers in deck order for a single-player table (or the host's): seat 4 gets deck
// positions 1-5, seat 2 6-10, seat 1 11-15, seat 3 16-20. The stock starts with `stock`,
// continues with the unused cards in number order and ends with `bottom`, the trump card.
inline std::vector<int> deckNumbers(const std::array<std::string, 4>& handsBySeat,
                                    const std::string& bottom, const std::string& stock = "") {
    std::vector<int> numbers;
    for (int seat : {4, 2, 1, 3}) {
        for (engine::CardCode c : cards(handsBySeat[static_cast<std::size_t>(seat - 1)])) {
            numbers.push_back(engine::cardNumber(c));
        }
    }
    for (engine::CardCode c : cards(stock)) numbers.push_back(engine::cardNumber(c));
    const int bottomNumber = engine::cardNumber(card(bottom));
    for (int number = 1; number <= engine::CardCount; ++number) {
        if (number != bottomNumber &&
            std::find(numbers.begin(), numbers.end(), number) == numbers.end()) {
            numbers.push_back(number);
        }
    }
    numbers.push_back(bottomNumber);
    if (numbers.size() != engine::CardCount) throw std::invalid_argument("cards repeat in the deck");
    return numbers;
}

}  // namespace torlin::testing
