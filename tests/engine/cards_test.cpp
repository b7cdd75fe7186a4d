/*
 * Tests the card tables: the mapping between numbers and cards with their ranks, resource and
 * voice names, and what an empty slot answers. It also tests HandRow sorting and queries. Cards
 * are written in the test notation and turned into codes by the test helpers.
 */
#include "engine/card_tables.h"
#include "support/cards_for_tests.h"

#include <gtest/gtest.h>

namespace {

using namespace torlin::engine;
using torlin::testing::card;
using torlin::testing::cards;

TEST(Cards, NumbersRanksAndSuitsFollowTheDeckOrder) {
    EXPECT_EQ(cardFromNumber(1), card("6ч"));
    EXPECT_EQ(cardFromNumber(2), card("6б"));
    EXPECT_EQ(cardFromNumber(4), card("6п"));
    EXPECT_EQ(cardFromNumber(5), card("7ч"));
    EXPECT_EQ(cardFromNumber(33), card("Тч"));
    EXPECT_EQ(cardFromNumber(36), AceOfSpades);
    for (int number = 1; number <= CardCount; ++number) {
        EXPECT_EQ(cardNumber(cardFromNumber(number)), number);
        // Rank value rises by one every four numbers: numbers 1–4 give value 1 and 5–8 give value
        // 2, so 33 gives (33 − 1) / 4 + 1 = 9.
        EXPECT_EQ(rankValue(cardFromNumber(number).rank), (number - 1) / 4 + 1);
    }
    EXPECT_EQ(cardNumber(EmptyCard), 0);
    // An unknown rank character gives 0, just as the empty card gives number 0.
    EXPECT_EQ(rankValue('#'), 0);
}

TEST(Cards, ResourceAndVoiceNames) {
    const struct {
        const char* code;
        const char* name;
    } cases[] = {{"Тп", "Pi5A"}, {"1б", "Bu10"}, {"1ч", "Ch10"}, {"Вб", "Bu2J"},
                 {"Дк", "Kr3Q"}, {"Кч", "Ch4K"}, {"6п", "Pi06"}, {"9к", "Kr09"}};
    for (const auto& c : cases) EXPECT_EQ(resourceName(card(c.code)), c.name) << c.code;
    EXPECT_EQ(resourceName({'j', '2'}), "XJRd");
    EXPECT_EQ(resourceName(EmptyCard), "");
    EXPECT_EQ(voiceResourceName(card("Дк"), "Cze"), "Kr3QVoiceCze");
}

// The empty card answers no to every suit, None included. An empty HandRow likewise has no None
// suit, highest value 0 and lowest card EmptyCard.
TEST(Cards, AnEmptySlotHasNoSuitNotEvenTheClearedTrump) {
    for (char s : {suit::Hearts, suit::Diamonds, suit::Clubs, suit::Spades, suit::None}) {
        EXPECT_FALSE(hasSuit(EmptyCard, s));
    }
    HandRow hand;
    EXPECT_FALSE(hand.containsSuit(suit::None));
    EXPECT_EQ(hand.highestValue(suit::None), 0);
    EXPECT_EQ(hand.lowest(suit::None), EmptyCard);
}

// Fills slots from 1 in the order written, each with its card, its rank value and 0.
HandRow handOf(const std::string& spaced) {
    HandRow hand;
    int slot = 1;
    for (CardCode c : cards(spaced)) hand.put(slot++, {c, rankValue(c.rank), 0});
    return hand;
}

// Lists slots 1 to HandSize; slot 0 is never read.
std::vector<CardCode> slots(const HandRow& hand) {
    std::vector<CardCode> result;
    for (int slot = 1; slot <= HandSize; ++slot) result.push_back(hand.cards[slot]);
    return result;
}

TEST(HandSort, NonTrumpsByValueThenTrumpsThenEmptySlots) {
    const struct {
        const char* hand;
        char trump;
        const char* sorted;
    } cases[] = {
        {"7ч Кп 7к Тб 9п", suit::Spades, "7ч 7к Тб 9п Кп"},
        {"7ч Кп 7к Тб 9п", suit::None, "7ч 7к 9п Кп Тб"},
        // Equal values keep their order; trumps go last even when low.
        {"Тч 6б Тк 6ч 7к", suit::Hearts, "6б 7к Тк 6ч Тч"},
        {"9б 9к 9ч", suit::Clubs, "9б 9ч 9к ## ##"},
    };
    for (const auto& c : cases) {
        HandRow hand = handOf(c.hand);
        hand.sortForTrump(c.trump);
        std::vector<CardCode> expected;
        std::istringstream words(c.sorted);
        // "##" stands for an empty slot; the expected list is then padded with empty cards up to
        // HandSize.
        for (std::string word; words >> word;) expected.push_back(word == "##" ? EmptyCard : card(word));
        expected.resize(HandSize, EmptyCard);
        EXPECT_EQ(slots(hand), expected) << c.hand;
        for (int slot = 1; slot <= HandSize; ++slot) {
            // After sorting, each slot's value must still match its card, and empty slots hold
            // EmptyValue.
            EXPECT_EQ(hand.values[slot], hand.cards[slot] == EmptyCard ? EmptyValue
                                                                       : rankValue(hand.cards[slot].rank));
        }
    }
}

TEST(HandQueries, HighestLowestAndContains) {
    const HandRow hand = handOf("7ч Кп 7к Тб 9п");
    EXPECT_TRUE(hand.contains(card("Тб")));
    EXPECT_FALSE(hand.contains(card("Тп")));
    EXPECT_TRUE(hand.containsSuit(suit::Spades));
    EXPECT_FALSE(hand.containsSuit(suit::None));
    EXPECT_EQ(hand.highestValue(suit::Spades), 8);
    EXPECT_EQ(hand.highest(suit::Spades), card("Кп"));
    EXPECT_EQ(hand.lowest(suit::Spades), card("9п"));
    // 9п has value 4 and Кп value 8. Above 4 the lowest is Кп; above 8 nothing is left, so
    // EmptyCard is returned.
    EXPECT_EQ(hand.lowestAbove(suit::Spades, 4), card("Кп"));
    EXPECT_EQ(hand.lowestAbove(suit::Spades, 8), EmptyCard);
    EXPECT_EQ(hand.highestNotOf(suit::Spades), card("Тб"));
    // Equal values: the lower slot wins.
    EXPECT_EQ(hand.highestNotOf(suit::Diamonds), card("Кп"));
    EXPECT_EQ(handOf("7ч 7к").highestNotOf(suit::Spades), card("7ч"));
    EXPECT_EQ(hand.highest(suit::Hearts), card("7ч"));
    // 7к is the only card of that suit and 7 has numbers 5–8, so its value is 2.
    EXPECT_EQ(hand.highestValue(suit::Clubs), 2);
    EXPECT_EQ(hand.cardCount(), 5);
}

}  // namespace
