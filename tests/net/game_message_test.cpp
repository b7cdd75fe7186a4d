/*
 * Tests the network's step and deal messages. Each step case is encoded, compared with its
 * nine-character wire text and decoded back to the same message and sender. Malformed or unknown
 * steps are checked for the status they get. A deal round-trips with its initial score, and its
 * shorter prefix decodes only when no score is expected.
 */
#include "net/game_message.h"
#include "support/cards_for_tests.h"

#include <gtest/gtest.h>

namespace {

using namespace torlin::net;
using torlin::engine::StepMessage;
using Kind = StepMessage::Kind;
using torlin::engine::Choice;
using torlin::engine::Mover;

// As these cases show, character 3 carries the choice or slot, 4 the fourth exchange slot or '#',
// 5 the player, 6 to 8 the other slots and 9 'm' or 'c' for the mover.
TEST(GameMessage, EachStepHasItsNineCharacters) {
    const struct {
        StepMessage message;
        int player;
        const char* wire;
    } cases[] = {
        {{.kind = Kind::Decision, .mover = Mover::Human, .choice = Choice::Play}, 1, "h01#1000m"},
        {{.kind = Kind::Decision, .mover = Mover::Computer, .choice = Choice::Pass}, 3, "h00#3000c"},
        {{.kind = Kind::ExchangeStart}, 1, "h30#10000"},
        {{.kind = Kind::Exchange}, 2, "h40#2xxxc"},
        // S4 travels before the player number.
        {{.kind = Kind::Exchange, .mover = Mover::Human, .slots = {1, 3, 5, 2}}, 4, "h402413 5m"},
        {{.kind = Kind::Draw}, 1, "h50#10000"},
        {{.kind = Kind::PlayStart}, 1, "h80#10000"},
        {{.kind = Kind::Card, .slot = 4}, 2, "h94#20000"},
        {{.kind = Kind::Card, .slot = 0}, 1, "h90#10000"},
        {{.kind = Kind::TrickCleared}, 1, "ha0#10000"},
        {{.kind = Kind::SumUp}, 0, "hb0#00000"},
    };
    for (const auto& c : cases) {
        std::string expected = c.wire;
        // The spaces in the table only keep the columns readable and are never part of the wire
        // text.
        std::erase(expected, ' ');
        const std::string wire = encodeStep(c.message, c.player);
        EXPECT_EQ(wire, expected);
        const DecodeResult decoded = decodeStep(wire);
        ASSERT_EQ(decoded.status, DecodeStatus::Ok) << wire;
        EXPECT_EQ(decoded.step.message, c.message) << wire;
        EXPECT_EQ(decoded.step.origin, c.player) << wire;
    }
}

TEST(GameMessage, ExchangeSlotsAreReadFromPositionsSixSevenEightAndFour) {
    // Character 4 is the fourth slot (0 here), character 5 is player 2, characters 6 to 8 give
    // slots 1, 3 and 0, and the closing 'm' marks a human step.
    const DecodeResult decoded = decodeStep("h40" "02130" "m");
    ASSERT_EQ(decoded.status, DecodeStatus::Ok);
    EXPECT_EQ(decoded.step.origin, 2);
    EXPECT_EQ(decoded.step.message.slots, (std::array<int, 4>{1, 3, 0, 0}));
    EXPECT_EQ(decoded.step.message.mover, Mover::Human);
}

TEST(GameMessage, UnknownKindsAreIgnoredAndMissingDigitsFail) {
    // A kind the decoder does not know, or text that does not start with 'h', is Unknown; a
    // non-digit where a digit belongs is BadDigit.
    EXPECT_EQ(decodeStep("h70#10000").status, DecodeStatus::Unknown);
    EXPECT_EQ(decodeStep("x01#1000m").status, DecodeStatus::Unknown);
    EXPECT_EQ(decodeStep("h0x#1000m").status, DecodeStatus::BadDigit);
    EXPECT_EQ(decodeStep("h01#x000m").status, DecodeStatus::BadDigit);
    // 'xxx' in place of slots is accepted only when the closing character marks a computer
    // exchange.
    EXPECT_EQ(decodeStep("h40#2xxxm").status, DecodeStatus::BadDigit) << "a human exchange needs slots";
    EXPECT_EQ(decodeStep("h40#2xxxc").status, DecodeStatus::Ok);
}

TEST(DealMessage, RoundTripWithTheInitialScore) {
    torlin::engine::Deck deck;
    // The deck is filled in reverse: position 1 holds card number 36 and position 36 holds card 1.
    for (int position = 1; position <= 36; ++position) {
        const auto card = torlin::engine::cardFromNumber(37 - position);
        deck[position] = {card, torlin::engine::rankValue(card.rank), 0};
    }
    const std::string wire = encodeDeal(deck, 25);
    ASSERT_EQ(wire.size(), DealMessageLength);
    EXPECT_EQ(wire.substr(0, 3), std::string("b") + '\xD2' + '\xEF');
    EXPECT_EQ(wire.substr(73, 4), "9999");
    EXPECT_EQ(wire.substr(109), "25");
    const auto decoded = decodeDeal(wire, true);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->deck, deck);
    EXPECT_EQ(decoded->initialScore, 25);

    // The prefix of OnlineDealLength characters decodes when no score is expected, and fails when
    // one is.
    const auto online = decodeDeal(wire.substr(0, OnlineDealLength), false);
    ASSERT_TRUE(online);
    EXPECT_EQ(online->deck, deck);
    EXPECT_FALSE(decodeDeal(wire.substr(0, OnlineDealLength), true));

    // Characters 1 and 2 hold the first card; copying them over characters 3 and 4 puts that card
    // in the deck twice.
    std::string repeated = wire;
    repeated[3] = wire[1];
    repeated[4] = wire[2];
    EXPECT_FALSE(decodeDeal(repeated, true)) << "a card twice";
    std::string badValue = wire;
    // A non-digit at offset 80 must make the whole deal fail to decode.
    badValue[80] = 'x';
    EXPECT_FALSE(decodeDeal(badValue, true));
}

}  // namespace
