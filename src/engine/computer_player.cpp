/*
 * Computer seats use these rules to decide whether to play at the deal, what to discard in the
 * exchange and which card to lead or follow with, and the same file checks a human's card against
 * the follow rules. SeatView gathers one seat's hand, the trump suit and the played-card list, so
 * the lead and follow choosers ask small questions of one seat's knowledge. leadCard and
 * followCard return a card code, and the public entry points turn it back into a hand slot.
 * computerFollowSlot reads state.LastSeat, which the caller fills from lastSeatFor before the
 * follow is asked.
 */
#include "engine/computer_player.h"

namespace torlin::engine {

namespace {

// Every suit has nine ranks, so seeing nine trumps between my hand, the played list and the
// turned-up trump card means no other seat can hold one.
constexpr int AllTrumps = 9;

// What one seat can see when choosing a card.
class SeatView {
public:
    // Holds references into the state, so a view must not outlive the GameState it was built from.
    SeatView(const GameState& state, int seat)
        : state_(state), seat_(seat), hand_(state.hands[seat]), trump_(state.Trump) {}

    int slotOf(CardCode card) const { return hand_.slotOf(card); }
    CardCode slot(int index) const { return hand_.cards[index]; }
    int handCount() const { return state_.handCount[seat_]; }
    // The card in slot handCount(), the last filled slot while the hand's cards sit packed from
    // slot 1.
    CardCode lastCard() const { return hand_.cards[handCount()]; }
    bool holds(CardCode card) const { return hand_.contains(card); }
    bool holdsSuit(char suitChar) const { return hand_.containsSuit(suitChar); }
    bool isTrump(CardCode card) const { return hasSuit(card, trump_); }
    bool played(CardCode card) const { return playedListContains(state_.played, card); }
    char trump() const { return trump_; }
    const HandRow& hand() const { return hand_; }

    // The played list up to TrumpCardSlot includes the turned-up trump card. While some trump is
    // unaccounted for, trumps count as out if at least one other seat is not among the no-trump
    // seats.
    bool trumpsOut() const {
        int seen = 0;
        for (int index = 1; index <= HandSize; ++index) seen += isTrump(hand_.cards[index]);
        for (int index = 1; index <= TrumpCardSlot; ++index) seen += isTrump(state_.played[index]);
        if (seen == AllTrumps) return false;
        for (int other = 1; other <= SeatCount; ++other) {
            if (other != seat_ && !state_.isNoTrumpSeat(other)) return true;
        }
        return false;
    }

    // My highest card of the suit cannot be beaten in it: an ace, or every higher rank is gone.
    bool master(char suitChar) const {
        const std::uint8_t best = hand_.highestValue(suitChar);
        if (best == 0) return false;
        // Every higher rank must already be played: for a queen (value 7) the king (8) and ace (9)
        // are checked, and for an ace the loop does not run.
        for (std::uint8_t value = 9; value > best; --value) {
            if (!played({RankOrder[value - 1], suitChar})) return false;
        }
        return true;
    }

    bool aceOfSpadesUnseen() const { return !played(AceOfSpades) && !holds(AceOfSpades); }

    // Ties keep the earlier slot because only a strictly higher value replaces the best; the
    // result is EmptyCard when no other non-trump card is held.
    CardCode highestNonTrumpExcept(CardCode excluded) const {
        CardCode best = EmptyCard;
        std::uint8_t bestValue = 0;
        for (int index = 1; index <= HandSize; ++index) {
            const CardCode card = hand_.cards[index];
            if (card != EmptyCard && card != excluded && !isTrump(card) &&
                hand_.values[index] > bestValue) {
                best = card;
                bestValue = hand_.values[index];
            }
        }
        return best;
    }

    // The card to throw away when I can neither follow nor trump.
    CardCode discard() const {
        // An empty hand also counts as all aces here.
        bool onlyAces = true;
        for (int index = 1; index <= HandSize; ++index) {
            const CardCode card = hand_.cards[index];
            if (card != EmptyCard && card.rank != rank::Ace) onlyAces = false;
        }
        if (onlyAces) {
            // A hand of aces gives up a non-trump ace, trying spades, clubs, diamonds and hearts
            // in that order.
            for (char suitChar : {suit::Spades, suit::Clubs, suit::Diamonds, suit::Hearts}) {
                if (suitChar != trump_ && holds(aceOf(suitChar))) return aceOf(suitChar);
            }
        }
        CardCode lowestCard = EmptyCard;
        // EmptyValue (99) lies above every rank value 1..9, so the first non-trump card always
        // replaces it; with no non-trump card EmptyCard is returned.
        std::uint8_t lowestValue = EmptyValue;
        for (int index = 1; index <= HandSize; ++index) {
            const CardCode card = hand_.cards[index];
            if (card != EmptyCard && !isTrump(card) && hand_.values[index] < lowestValue) {
                lowestCard = card;
                lowestValue = hand_.values[index];
            }
        }
        return lowestCard;
    }

private:
    const GameState& state_;
    int seat_;
    const HandRow& hand_;
    char trump_;
};

CardCode leadCard(const SeatView& me) {
    const char trump = me.trump();
    const CardCode trumpAce = aceOf(trump);
    const bool trumpsOut = me.trumpsOut();

    if (trumpsOut && me.master(trump)) {
        // A highest trump value of 9 means the top trump is the ace.
        if (!me.aceOfSpadesUnseen() || me.hand().highestValue(trump) != 9) {
            return me.hand().highest(trump);
        }
        // The ace of trumps could fall to the unseen ace of spades: lead the next trump down.
        const CardCode king{rank::King, trump};
        const CardCode queen{rank::Queen, trump};
        const CardCode jack{rank::Jack, trump};
        if (me.holds(king)) return king;
        if (me.holds(queen) && me.played(king)) return queen;
        if (me.holds(jack) && me.played(king) && me.played(queen)) return jack;
    }
    // Holding the ace of trumps while the ace of spades is unseen, a low spade is led rather than
    // a trump.
    if (me.holds(trumpAce) && trump != suit::Spades && me.aceOfSpadesUnseen() &&
        me.holdsSuit(suit::Spades)) {
        return me.hand().lowest(suit::Spades);
    }
    if (!trumpsOut) {
        for (char suitChar : SuitOrder) {
            if (suitChar != trump && me.master(suitChar)) return me.hand().highest(suitChar);
        }
        const int count = me.handCount();
        // Two slots of one suit at the front followed by a trump in slot 3 lead slot 1.
        if (count >= 3 && me.slot(1).suit == me.slot(2).suit && me.isTrump(me.slot(3))) {
            return me.slot(1);
        }
        // Otherwise the last filled slot is led, except the ace of trumps while the ace of spades
        // is unseen, which gives way to the card before it.
        if (count == 1 || me.lastCard() != trumpAce || !me.aceOfSpadesUnseen()) return me.lastCard();
        return me.slot(count - 1);
    }
    // With trumps out and slot 1 a trump, the last filled slot is led.
    if (me.isTrump(me.slot(1))) return me.lastCard();
    const CardCode best = me.hand().highestNotOf(trump);
    // The ace of spades as my best non-trump is held back only while the ace of trumps is
    // unaccounted for; even then it is led when my next best card is missing or is a spade other
    // than the king.
    if (best == AceOfSpades && !me.played(trumpAce) && !me.holds(trumpAce)) {
        const CardCode other = me.highestNonTrumpExcept(AceOfSpades);
        if (other == EmptyCard || (other.suit == suit::Spades && other.rank != rank::King)) {
            return AceOfSpades;
        }
        return other;
    }
    return best;
}

CardCode followCard(const GameState& state, const SeatView& me, bool lastToPlay) {
    const char trump = me.trump();
    const char led = state.LedSuit;
    const Trick& trick = state.trick;
    const HandRow& hand = me.hand();
    // A led ace of trumps is beaten only by the ace of spades, as completeTrick rules.
    const bool trumpAceLed = trick.cards[1] == aceOf(trump);
    const bool canFollow = hand.containsSuit(led);
    const bool canTrump = hand.containsSuit(trump);

    // Holding the ace of spades answers it at once.
    if (trumpAceLed && trump != suit::Spades && me.holds(AceOfSpades)) return AceOfSpades;
    // Once the ace of spades has already taken it, the cheapest legal card goes: the lowest trump
    // or a discard.
    if (trumpAceLed && (trick.cards[2] == AceOfSpades || trick.cards[3] == AceOfSpades)) {
        return canTrump ? hand.lowest(trump) : me.discard();
    }

    // The last seat only needs to beat the table; a middle seat plays its strongest card.
    const auto beat = [&](char suitChar) {
        if (hand.highestValue(suitChar) <= trick.highestValue(suitChar)) return hand.lowest(suitChar);
        return lastToPlay ? hand.lowestAbove(suitChar, trick.highestValue(suitChar))
                          : hand.highest(suitChar);
    };

    if (led == trump) return canTrump ? beat(trump) : me.discard();
    if (!trick.containsSuit(trump)) {
        if (canFollow) return beat(led);
        if (canTrump) return lastToPlay ? hand.lowest(trump) : hand.highest(trump);
        return me.discard();
    }
    if (canFollow) return hand.lowest(led);
    if (canTrump) return beat(trump);
    return me.discard();
}

}  // namespace

// A seat holding the ace of spades is marked as playing; a computer seat is also marked when it
// holds any trump, and every other seat is left to the decision step.
int computerPlaysInAdvance(const GameState& state, int seat) {
    const HandRow& hand = state.hands[seat];
    if (hand.contains(AceOfSpades)) return 1;
    return !state.HumanSeat[seat] && hand.containsSuit(state.Trump) ? 1 : 0;
}

void computerExchange(GameState& state, int seat, bool openingSeatForm) {
    HandRow& hand = state.hands[seat];
    // Slots 1..4 are judged as they stand before any discard; slot 5 is always kept.
    for (int slot = 1; slot < HandSize; ++slot) {
        const CardCode card = hand.cards[slot];
        if (card != EmptyCard && !state.isTrump(card) && card.rank != rank::Ace) {
            hand.emptySlot(slot);
            --state.handCount[seat];
        }
    }
    hand.sortForTrump(state.Trump);
    // The opening seat, when it kept all five cards, gives up its lowest trump from slots 1..4,
    // scanning values upward; the sort after the first loop sets the slot order this scan reads.
    if (!openingSeatForm || state.handCount[seat] != HandSize) return;
    for (std::uint8_t value = 1; value <= 9; ++value) {
        for (int slot = 1; slot < HandSize; ++slot) {
            if (state.isTrump(hand.cards[slot]) && hand.values[slot] == value) {
                hand.emptySlot(slot);
                --state.handCount[seat];
                hand.sortForTrump(state.Trump);
                return;
            }
        }
    }
}

int computerLeadSlot(const GameState& state, int seat) {
    const SeatView me(state, seat);
    return me.slotOf(leadCard(me));
}

int computerFollowSlot(const GameState& state, int seat) {
    const SeatView me(state, seat);
    return me.slotOf(followCard(state, me, seat == state.LastSeat));
}

// Seats one and then two places before the leader are tried; if neither plays, the seat three
// places before is returned without a check. Example: leader 3, seat 2 sitting out and seat 1
// playing gives seat 1.
int lastSeatFor(const GameState& state, int leader) {
    for (int back = 1; back <= 2; ++back) {
        const int seat = seatAt(leader - back);
        if (state.Plays[seat]) return seat;
    }
    return seatAt(leader - 3);
}

// Leading (TrickPos 1) allows any card, and the ace of spades may answer a led ace of trumps
// without following suit.
bool isPlayAllowed(const GameState& state, int seat, int slot) {
    const HandRow& hand = state.hands[seat];
    const CardCode card = hand.cards[slot];
    if (card == EmptyCard) return false;
    if (state.TrickPos == 1) return true;
    const char led = state.LedSuit;
    const char trump = state.Trump;
    if (state.trick.cards[1] == aceOf(trump) && card == AceOfSpades) return true;
    if (card.suit == led) return true;
    const bool holdsLed = hand.containsSuit(led);
    // An off-suit trump is allowed only when the seat holds none of the led suit; a non-trump
    // off-suit card needs both the led suit and trumps to be absent.
    if (state.isTrump(card)) return led != trump && !holdsLed;
    return !holdsLed && !hand.containsSuit(trump);
}

}  // namespace torlin::engine

