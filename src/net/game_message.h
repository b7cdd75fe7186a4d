#pragma once

#include "engine/card_tables.h"
#include "engine/step_message.h"

#include <optional>
#include <string>
#include <string_view>

namespace torlin::net {

inline constexpr std::size_t GameMessageLength = 9;
inline constexpr std::size_t DealMessageLength = 111;
inline constexpr std::size_t OnlineDealLength = 109;

// The nine characters of a step; `playerNo` is the sender's player number (0 online).
std::string encodeStep(const engine::StepMessage& message, int playerNo);

struct DecodedStep {
    engine::StepMessage message;
    int origin = 0;  // the sender's player number at position 5
};

enum class DecodeStatus { Ok, Unknown, BadDigit };

struct DecodeResult {
    DecodeStatus status = DecodeStatus::Unknown;
    DecodedStep step;
};

// Reads the first nine characters of `text` (which must hold at least nine): a known kind
// gives Ok, another kind Unknown (to be ignored), a non-digit where a digit belongs BadDigit.
DecodeResult decodeStep(std::string_view text);

// "b", the 36 card codes, the 36 rank values, and the initial score as two digits.
std::string encodeDeal(const engine::Deck& deck, int initialScore);

struct DealMessage {
    engine::Deck deck;
    int initialScore = 0;  // 0 in an online deal, which carries none
};

// A deal message from a host (111 characters) or the central server (at least 109, no score).
// Nothing when it is too short, a card is not one of the 36, a card repeats or a value is no digit.
std::optional<DealMessage> decodeDeal(std::string_view text, bool withInitialScore);

}  // namespace torlin::net
