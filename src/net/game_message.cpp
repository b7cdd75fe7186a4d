/*
 * Turns a table step or a deal into fixed-width text and reads it back. A step is nine characters:
 * 'h', a kind character, a value digit, a slot digit or '#', the sender's player digit, three slot
 * digits and a human/computer flag. encodeStep writes those positions and decodeStep reads them
 * with the same 1-based numbering. A deal is 'b', the card codes, their value digits and an
 * optional two-digit score; decodeDeal rejects an unknown or repeated card.
 */
#include "net/game_message.h"

#include <array>

namespace torlin::net {

using engine::StepMessage;

namespace {

char digit(int value) { return static_cast<char>('0' + value); }

// Positions are 1-based, so position 5 reads text[4]. The caller must make sure the text reaches
// that far; a non-digit gives nothing.
std::optional<int> digitAt(std::string_view text, std::size_t position) {
    const char c = text[position - 1];
    if (c < '0' || c > '9') return std::nullopt;
    return c - '0';
}

// kindOf below is the exact inverse of this table. '?' is returned only for a value outside the
// enumeration, and kindOf turns it into no kind.
char kindChar(StepMessage::Kind kind) {
    switch (kind) {
        case StepMessage::Kind::Decision: return '0';
        case StepMessage::Kind::ExchangeStart: return '3';
        case StepMessage::Kind::Exchange: return '4';
        case StepMessage::Kind::Draw: return '5';
        case StepMessage::Kind::PlayStart: return '8';
        case StepMessage::Kind::Card: return '9';
        case StepMessage::Kind::TrickCleared: return 'a';
        case StepMessage::Kind::SumUp: return 'b';
    }
    return '?';
}

std::optional<StepMessage::Kind> kindOf(char c) {
    switch (c) {
        case '0': return StepMessage::Kind::Decision;
        case '3': return StepMessage::Kind::ExchangeStart;
        case '4': return StepMessage::Kind::Exchange;
        case '5': return StepMessage::Kind::Draw;
        case '8': return StepMessage::Kind::PlayStart;
        case '9': return StepMessage::Kind::Card;
        case 'a': return StepMessage::Kind::TrickCleared;
        case 'b': return StepMessage::Kind::SumUp;
        default: return std::nullopt;
    }
}

}  // namespace

std::string encodeStep(const StepMessage& message, int playerNo) {
    const char kind = kindChar(message.kind);
    const char player = digit(playerNo);
    const bool human = message.mover == engine::Mover::Human;
    const char flag = human ? 'm' : 'c';
    switch (message.kind) {
        case StepMessage::Kind::Decision:
            // Position 3 is '1' for play and '0' for pass; position 9 is 'm' for a human mover and
            // 'c' for a computer.
            return {'h', kind, message.choice == engine::Choice::Play ? '1' : '0', '#', player, '0', '0', '0', flag};
        case StepMessage::Kind::Exchange:
            // A computer's exchange sends 'x' instead of slot digits. decodeStep reads slots only
            // when the flag is 'm', so the 'x' characters are never parsed.
            if (!human) return {'h', kind, '0', '#', player, 'x', 'x', 'x', flag};
            // S4 travels before the player number.
            return {'h',
                    kind,
                    '0',
                    digit(message.slots[3]),
                    player,
                    digit(message.slots[0]),
                    digit(message.slots[1]),
                    digit(message.slots[2]),
                    flag};
        case StepMessage::Kind::Card:
            // The flag position is '0' here, so this step always decodes with a computer mover.
            return {'h', kind, digit(message.slot), '#', player, '0', '0', '0', '0'};
        default:
            return {'h', kind, '0', '#', player, '0', '0', '0', '0'};
    }
}

DecodeResult decodeStep(std::string_view text) {
    DecodeResult result;
    const auto kind = kindOf(text[1]);
    // A wrong head or an unknown kind leaves the default Unknown status, which callers ignore.
    if (text[0] != 'h' || !kind) return result;
    const auto origin = digitAt(text, 5);
    if (!origin) return {DecodeStatus::BadDigit, {}};
    result.step.origin = *origin;
    StepMessage& message = result.step.message;
    message.kind = *kind;
    // The 'm' flag counts only for decisions and exchanges. Every other kind decodes with a
    // computer mover.
    const bool human = text[8] == 'm' && (*kind == StepMessage::Kind::Decision || *kind == StepMessage::Kind::Exchange);
    message.mover = human ? engine::Mover::Human : engine::Mover::Computer;
    if (*kind == StepMessage::Kind::Decision || *kind == StepMessage::Kind::Card) {
        const auto value = digitAt(text, 3);
        if (!value) return {DecodeStatus::BadDigit, {}};
        // Any digit but 1 is a pass, as the receiving table always read it.
        if (*kind == StepMessage::Kind::Decision) {
            message.choice = *value == 1 ? engine::Choice::Play : engine::Choice::Pass;
        } else {
            message.slot = *value;
        }
    }
    if (*kind == StepMessage::Kind::Exchange && human) {
        // Maps position to slot index: positions 6, 7 and 8 give slots 0 to 2 and position 4 gives
        // slot 3. For example, slots {5,1,4,2} from player 3 encode as "h4023514m", and reading
        // positions 6, 7, 8 and 4 gives back 5, 1, 4 and 2.
        constexpr std::array<std::size_t, 4> SlotPositions{6, 7, 8, 4};
        for (std::size_t index = 0; index < SlotPositions.size(); ++index) {
            const auto value = digitAt(text, SlotPositions[index]);
            if (!value) return {DecodeStatus::BadDigit, {}};
            message.slots[index] = *value;
        }
    }
    result.status = DecodeStatus::Ok;
    return result;
}

std::string encodeDeal(const engine::Deck& deck, int initialScore) {
    std::string text = "b";
    text.reserve(DealMessageLength);
    for (const engine::DeckEntry& entry : deck) {
        text += entry.code.rank;
        text += entry.code.suit;
    }
    for (const engine::DeckEntry& entry : deck) text += digit(entry.value);
    // Only the last two decimal digits of the score travel. For 123, 123/10%10 gives '2' and
    // 123%10 gives '3', so the text ends "23".
    text += digit(initialScore / 10 % 10);
    text += digit(initialScore % 10);
    return text;
}

std::optional<DealMessage> decodeDeal(std::string_view text, bool withInitialScore) {
    const std::size_t needed = withInitialScore ? DealMessageLength : OnlineDealLength;
    if (text.size() < needed || text[0] != 'b') return std::nullopt;
    DealMessage deal;
    // Indexed by card number 1..CardCount. cardNumber returns 0 for a code that names none of the
    // cards.
    std::array<bool, engine::CardCount + 1> seen{};
    for (int position = 1; position <= engine::CardCount; ++position) {
        // Card p sits at text[2p-1] and text[2p], so card 1 is at text[1..2] and card 36 at
        // text[71..72]. Its value is at 1-based position 73+p, which is 74..109. The entry's third
        // member starts at 0.
        const std::size_t at = 2 * static_cast<std::size_t>(position) - 1;
        const engine::CardCode card{text[at], text[at + 1]};
        const int number = engine::cardNumber(card);
        const auto value = digitAt(text, 73 + static_cast<std::size_t>(position));
        if (number == 0 || seen[static_cast<std::size_t>(number)] || !value) return std::nullopt;
        seen[static_cast<std::size_t>(number)] = true;
        deal.deck[position] = {card, static_cast<std::uint8_t>(*value), 0};
    }
    if (withInitialScore) {
        // The score digits are at positions 110 and 111. An online deal of 109 characters stops
        // before them and keeps the score at 0.
        const auto tens = digitAt(text, 110);
        const auto ones = digitAt(text, 111);
        if (!tens || !ones) return std::nullopt;
        deal.initialScore = *tens * 10 + *ones;
    }
    return deal;
}

}  // namespace torlin::net
