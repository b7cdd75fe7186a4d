/*
 * Tests the computer player's choices against hand-built positions: whether a seat joins the deal,
 * which cards it gives up in the exchange, and which card it leads or follows with. It also tests
 * the legality check and the last-seat lookup. Each case builds a Position, which writes hands,
 * the trick so far and already played cards straight into a GameState. It then calls the free
 * decision functions on that state. The Position setters return the object so they can be chained.
 * The lead and follow helpers turn a chosen slot back into the card held there, so expectations
 * are written as cards rather than slot numbers.
 */
#include "engine/computer_player.h"
#include "support/cards_for_tests.h"

#include <gtest/gtest.h>

namespace {

using namespace torlin::engine;
using torlin::testing::card;
using torlin::testing::cards;

// A table position built by hand: hands, the trick so far and the cards already played.
class Position {
public:
    // Every seat starts out marked as playing and every played slot starts empty, so a case only
    // has to write the parts of the position it cares about.
    explicit Position(char trump) {
        state.Trump = trump;
        state.played.fill(EmptyCard);
        state.Plays.fill(1);
    }

    // Replaces the seat's hand with the listed cards, placed in slots counted from 1. It then
    // sorts them for the trump and refreshes handCount from the row, so the count always matches
    // the cards actually placed.
    Position& hand(int seat, const std::string& spaced) {
        HandRow& row = state.hands[seat];
        row.clear();
        int slot = 1;
        for (CardCode c : cards(spaced)) row.put(slot++, {c, rankValue(c.rank), 0});
        // Sorting matters because the computer rules choose by slot. For example, the exchange
        // only looks at slots 1 to 4, so an unsorted hand would test a different position than a
        // real deal produces.
        row.sortForTrump(state.Trump);
        state.handCount[seat] = row.cardCount();
        return *this;
    }

    // The cards on the table in play order, led by `leader`.
    Position& trick(int leader, const std::string& spaced) {
        // Trick positions start at 1, so after n cards TrickPos is n+1, the next position to play.
        // With an empty string TrickPos stays 1 and the led suit is read from the cleared first
        // position.
        state.Leader = leader;
        state.trick.clear();
        int position = 1;
        for (CardCode c : cards(spaced)) {
            state.trick.cards[position] = c;
            state.trick.values[position] = rankValue(c.rank);
            ++position;
        }
        state.TrickPos = position;
        state.LedSuit = state.trick.cards[1].suit;
        return *this;
    }

    // Fills the record of played cards from slot 1 in order. Slots past the end of the list keep
    // the EmptyCard set by the constructor.
    Position& played(const std::string& spaced) {
        int slot = 1;
        for (CardCode c : cards(spaced)) state.played[slot++] = c;
        return *this;
    }

    CardCode slotCard(int seat, int slot) const { return state.hands[seat].cards[slot]; }
    // computerLeadSlot and computerFollowSlot return a slot number, and the card is looked up in
    // that slot of the same seat's hand.
    CardCode lead(int seat) const { return slotCard(seat, computerLeadSlot(state, seat)); }
    CardCode follow(int seat) const { return slotCard(seat, computerFollowSlot(state, seat)); }

    GameState state;
};

// Hearts are trump here. Seat 1 holds neither a heart nor Тп and stays out, seat 2 joins on its
// heart, and seat 3 joins on Тп alone. Seat 4 holds a heart but is marked human, so the engine
// does not decide in advance for it, until it holds Тп, which forces it to play.
TEST(ComputerDecision, PlaysWithATrumpOrTheAceOfSpadesOnly) {
    Position table(suit::Hearts);
    table.hand(1, "7б 9к Тк 8п Дб").hand(2, "7б 9к Тк 8ч Дб").hand(3, "Тп 7б 9к 8к 6б");
    table.hand(4, "7б 9к Тк 8ч Дб");
    table.state.HumanSeat[4] = 1;
    EXPECT_EQ(computerPlaysInAdvance(table.state, 1), 0);
    EXPECT_EQ(computerPlaysInAdvance(table.state, 2), 1);
    EXPECT_EQ(computerPlaysInAdvance(table.state, 3), 1);
    EXPECT_EQ(computerPlaysInAdvance(table.state, 4), 0) << "a human decides for itself";
    table.hand(4, "Тп 9к Тк 8к Дб");
    EXPECT_EQ(computerPlaysInAdvance(table.state, 4), 1) << "the ace of spades must play";
}

// Each case runs the exchange for seat 1 with hearts trump, then compares the resulting slots and
// count with a freshly built and sorted hand of the kept cards. Because of this, the remaining
// cards must be the right ones and must also sit in the same slots a sorted hand would use.
TEST(ComputerExchange, DiscardsNonTrumpNonAcesAmongTheFirstFourSlots) {
    const struct {
        const char* hand;
        bool opening;
        const char* kept;
    } cases[] = {
        {"7б 9к Тк 8ч Дч", false, "Тк 8ч Дч"},
        {"7б 9к Тк 8ч Дч", true, "Тк 8ч Дч"},
        // Nothing qualifies: only the opening seat gives up its lowest trump.
        {"Тб Тк 7ч 9ч Кч", true, "Тб Тк 9ч Кч"},
        {"Тб Тк 7ч 9ч Кч", false, "Тб Тк 7ч 9ч Кч"},
        // Slot 5 is never looked at, so a low non-trump there stays.
        {"6б 7к 8п 9б Дк", false, "Дк"},
        {"Тб Тк Тп Тч 6б", true, "Тб Тк Тп Тч"},
    };
    for (const auto& c : cases) {
        Position table(suit::Hearts);
        table.hand(1, c.hand);
        computerExchange(table.state, 1, c.opening);
        Position expected(suit::Hearts);
        expected.hand(1, c.kept);
        EXPECT_EQ(table.state.hands[1].cards, expected.state.hands[1].cards) << c.hand;
        EXPECT_EQ(table.state.handCount[1], static_cast<int>(cards(c.kept).size())) << c.hand;
    }
}

// Seat 4 leads an empty trick it leads itself, and each case names the rule expected to decide.
// Marking seats 1 to 3 as out of trumps switches on the cases that depend on the opponents holding
// no trump.
TEST(ComputerLead, RuleChain) {
    const struct {
        const char* name;
        char trump;
        const char* hand;
        const char* played;
        bool othersOutOfTrumps;
        const char* led;
    } cases[] = {
        {"ace of trumps kept back behind the king", suit::Hearts, "7б 8к 9б Кч Тч", "", false, "Кч"},
        {"queen once the king is gone", suit::Hearts, "7б 8к 9б Дч Тч", "Кч", false, "Дч"},
        {"ace of trumps when the ace of spades is out", suit::Hearts, "7б 8к 9б Кч Тч", "Тп", false, "Тч"},
        {"a low spade to draw the ace of spades", suit::Hearts, "8б 9к 1б 7п Тч", "", false, "7п"},
        {"a master suit when trumps are out of play", suit::Hearts, "7к 8к 6ч 7ч Тб", "", true, "Тб"},
        {"slot 1 before a trump", suit::Hearts, "7б 8б 9ч 1ч", "", true, "7б"},
        {"the last card", suit::Hearts, "7б 8к 9ч", "", true, "9ч"},
        {"the card below an endangered ace of trumps", suit::Hearts, "7б 8к Тч", "", true, "8к"},
        {"only trumps left", suit::Hearts, "8ч Тч", "", false, "Тч"},
        {"the highest non-trump", suit::Hearts, "7б 9к Дб", "", false, "Дб"},
        {"another card rather than the ace of spades", suit::Hearts, "Тп 7б 9к", "", false, "9к"},
        {"the ace of spades over a small spade", suit::Hearts, "Тп 7п", "", false, "Тп"},
        {"the king of spades rather than the ace", suit::Hearts, "Тп Кп", "", false, "Кп"},
        {"the ace of spades once the ace of trumps fell", suit::Hearts, "Тп 7б 9к", "Тч", false, "Тп"},
    };
    for (const auto& c : cases) {
        Position table(c.trump);
        // trick(4, "") sets Leader to 4 and TrickPos to 1, so the state reads as seat 4 about to
        // lead.
        table.hand(4, c.hand).played(c.played).trick(4, "");
        if (c.othersOutOfTrumps) {
            for (int seat = 1; seat <= 3; ++seat) table.state.addNoTrumpSeat(seat);
        }
        EXPECT_EQ(table.lead(4), card(c.led)) << c.name;
    }
}

// Seat 1 has led with hearts trump and seat 2 follows. LastSeat 2 makes seat 2 the last to play,
// which calls for the cheapest winning card, while LastSeat 3 leaves it in the middle, where it
// plays high. Every chosen slot is also checked with isPlayAllowed.
TEST(ComputerFollow, LastSeatBeatsCheaplyMiddleSeatPlaysHigh) {
    const struct {
        const char* name;
        const char* hand;
        const char* trick;
        bool last;
        const char* played;
    } cases[] = {
        {"last seat beats with the lowest enough card", "Вб Тб 7к", "9б", true, "Вб"},
        {"middle seat plays its highest", "Вб Тб 7к", "9б", false, "Тб"},
        {"cannot beat: lowest of the suit", "7б 8б", "9б", true, "7б"},
        {"ace of spades answers the led ace of trumps", "Тп 7ч 8к", "Тч", false, "Тп"},
        {"lowest trump once the ace of spades fell", "7ч Кч 8к", "Тч Тп", false, "7ч"},
        {"no suit, no trump: the lowest non-trump", "9к 7п 8к", "9б", true, "7п"},
        {"only aces to throw: clubs before diamonds", "Тб Тк", "9п", true, "Тк"},
        {"trumps a plain trick cheaply as last seat", "7ч Кч 8к", "9б", true, "7ч"},
        {"trumps a plain trick high as middle seat", "7ч Кч 8к", "9б", false, "Кч"},
        {"follows a trumped trick low", "7б Тб 7ч", "9б 8ч", false, "7б"},
        {"overtrumps a trumped trick as last seat", "9ч Кч 8к", "9б 8ч", true, "9ч"},
        {"cannot overtrump: lowest trump", "6ч 7ч 8к", "9б 8ч", true, "6ч"},
    };
    for (const auto& c : cases) {
        Position table(suit::Hearts);
        table.hand(2, c.hand).trick(1, c.trick);
        table.state.LastSeat = c.last ? 2 : 3;
        EXPECT_EQ(table.follow(2), card(c.played)) << c.name;
        EXPECT_TRUE(isPlayAllowed(table.state, 2, computerFollowSlot(table.state, 2))) << c.name;
    }
}

// For every slot of seat 3's hand, legality must equal membership in the allowed list: follow the
// led suit, else play a trump, else play anything. The Тч case shows Тп may answer a led ace of
// trumps, and an empty trick allows every card.
TEST(Legality, FollowSuitElseTrumpElseAnything) {
    const struct {
        char trump;
        const char* trick;
        const char* hand;
        const char* allowed;
    } cases[] = {
        {suit::Hearts, "9б", "7б 8к 9ч", "7б"},
        {suit::Hearts, "9б", "8к 9ч 1ч", "9ч 1ч"},
        {suit::Hearts, "9б", "8к 9п", "8к 9п"},
        {suit::Hearts, "9ч", "7ч 8к", "7ч"},
        {suit::Hearts, "Тч", "Тп 7ч", "Тп 7ч"},
        {suit::Spades, "Тп", "7п 8к", "7п"},
        {suit::Hearts, "", "7б 8к 9ч", "7б 8к 9ч"},
    };
    for (const auto& c : cases) {
        Position table(c.trump);
        table.hand(3, c.hand).trick(1, c.trick);
        const std::vector<CardCode> allowed = cards(c.allowed);
        for (int slot = 1; slot <= table.state.handCount[3]; ++slot) {
            const CardCode held = table.slotCard(3, slot);
            const bool expected = std::find(allowed.begin(), allowed.end(), held) != allowed.end();
            EXPECT_EQ(isPlayAllowed(table.state, 3, slot), expected)
                << "trick " << c.trick << ", hand " << c.hand << ", slot " << slot;
        }
    }
}

// lastSeatFor walks back from the leader to the nearest seat still playing. Leader 1 gives 4, and
// with seat 4 out it gives 3. With only seats 1 and 2 playing, each is last when the other leads.
TEST(LastSeat, NearestPlayingSeatBeforeTheLeader) {
    GameState state;
    state.Plays.fill(1);
    EXPECT_EQ(lastSeatFor(state, 1), 4);
    EXPECT_EQ(lastSeatFor(state, 4), 3);
    state.Plays[4] = 0;
    EXPECT_EQ(lastSeatFor(state, 1), 3);
    state.Plays.fill(0);
    state.Plays[1] = state.Plays[2] = 1;
    EXPECT_EQ(lastSeatFor(state, 1), 2);
    EXPECT_EQ(lastSeatFor(state, 2), 1);
}

}  // namespace
