// decodeDeal with and without the initial score.
#include "fuzz_support.h"
#include "net/game_message.h"

#include <array>

using namespace torlin;
using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::bytesOf(data, size);
    // true also reads the two-digit initial score after the cards; false reads the cards alone.
    const auto hostDeal = net::decodeDeal(text, true);
    const auto onlineDeal = net::decodeDeal(text, false);
    for (const bool withScore : {true, false}) {
        const auto& deal = withScore ? hostDeal : onlineDeal;
        if (!deal) continue;
        // A deal with a score needs the longer DealMessageLength, one without only
        // OnlineDealLength.
        const std::size_t length = withScore ? net::DealMessageLength : net::OnlineDealLength;
        check(text.size() >= length, "a deal is never read from too few characters");
        // Indexed by card number; a number of 0 fails the check, so entry 0 is never set.
        std::array<bool, engine::CardCount + 1> seen{};
        for (const engine::DeckEntry& entry : deal->deck) {
            const int number = engine::cardNumber(entry.code);
            check(number != 0 && !seen[static_cast<std::size_t>(number)], "a deal holds each of the 36 cards once");
            seen[static_cast<std::size_t>(number)] = true;
            check(entry.value <= 9 && entry.mark == 0, "rank values are single digits, nothing marked");
        }
        // A deal read without a score must leave it at 0.
        check(deal->initialScore >= 0 && deal->initialScore <= (withScore ? 99 : 0), "the score is two digits or none");
        const std::string encoded = net::encodeDeal(deal->deck, deal->initialScore);
        // encodeDeal always writes a score, so an online deal also comes out at full length, and
        // only its first `length` characters are compared with the input.
        check(encoded.size() == net::DealMessageLength, "a deal always encodes to 111 characters");
        check(encoded.compare(0, length, text.substr(0, length)) == 0, "a decoded deal encodes back to its characters");
    }
    // The score is read after the same cards and values.
    check(!hostDeal || (onlineDeal && onlineDeal->deck == hostDeal->deck), "a host's deal is also an online deal");
    return 0;
}
