/*
 * Plays 100000 seeded whole games through SelfPlay and checks, after every engine input, that no
 * card lies in two places or comes back into play. It also checks that hand counts match the
 * hands, that every card played was held and legal, and that final results sum to zero. The step
 * observer receives the state from before the input and the engine after it, so InvariantChecker
 * compares the two. cardsInPlay builds the set of cards still on the table for either one.
 */
#include "engine/computer_player.h"
#include "sim/seeded_random.h"
#include "sim/self_play.h"

#include <bitset>
#include <gtest/gtest.h>
#include <numeric>

namespace {

using namespace torlin::engine;
using torlin::sim::DealRecord;
using torlin::sim::SeededRandom;
using torlin::sim::SelfPlay;

// Every card the table still holds somewhere: the stock, the hands, the trick and the
// finished tricks. Discards and thrown hands are out of play and never come back.
std::bitset<CardCount + 1> cardsInPlay(const GameState& state, std::string& duplicate) {
    // Bit 0 stays unused because card numbers start at 1.
    std::bitset<CardCount + 1> seen;
    // If a card is seen twice, its name is written into duplicate, which otherwise stays empty.
    const auto add = [&](CardCode card) {
        if (card == EmptyCard) return;
        const int number = cardNumber(card);
        if (seen[static_cast<std::size_t>(number)]) duplicate = resourceName(card);
        seen.set(static_cast<std::size_t>(number));
    };
    // Stock positions from NextStock to CardCount have not been drawn yet.
    for (int position = state.NextStock; position <= CardCount; ++position) add(state.deck[position].code);
    for (int seat = 1; seat <= SeatCount; ++seat) {
        for (int slot = 1; slot <= HandSize; ++slot) add(state.hands[seat].cards[slot]);
    }
    for (const CardCode& card : state.trick.cards) add(card);
    // Finished tricks are counted only in these phases. After TrickNo-1 complete tricks, played
    // holds 4 cards per trick, so slots 1 to 4*(TrickNo-1).
    if (state.Phase.is(Stage::TrickTurn) || state.Phase.is(Stage::TrickComplete) || state.Phase.is(Stage::DealPlayed)) {
        for (int slot = 1; slot <= 4 * (state.TrickNo - 1); ++slot) add(state.played[slot]);
    }
    return seen;
}

// Checks the table after every input of many whole games.
class InvariantChecker {
public:
    void operator()(const GameState& before, const Engine& engine) {
        const GameState& after = engine.state();
        ++steps;
        // Scoring and result phases skip the card checks, but once the game result is shown the
        // four scores must sum to zero.
        if (after.Phase.is(Stage::DealScored) || after.Phase.is(Stage::GameOver) ||
            after.Phase.is(Stage::GameResultShown)) {
            if (after.Phase.is(Stage::GameResultShown)) {
                EXPECT_EQ(std::accumulate(after.Scores.begin(), after.Scores.end(), 0), 0);
            }
            return;
        }
        std::string duplicate;
        const auto inPlay = cardsInPlay(after, duplicate);
        ASSERT_TRUE(duplicate.empty()) << duplicate << " lies in two places";
        // A fresh deal that has taken no steps must hold every card. Otherwise each card in play
        // now must have been in play before, which is checked only when the previous phase came
        // before scoring, because a new deal refills the table.
        if (after.Started == DealStart::WaitingForBegin && after.StepCount == 0) {
            ASSERT_EQ(inPlay.count(), static_cast<std::size_t>(CardCount)) << "a new deal holds every card";
        } else if (before.Phase.code() < Phase(Stage::DealScored).code()) {
            std::string ignored;
            const auto previously = cardsInPlay(before, ignored);
            // inPlay & ~previously keeps the cards present now that were absent before.
            ASSERT_EQ((inPlay & ~previously).count(), 0U) << "a card came back into play";
        }
        for (int seat = 1; seat <= SeatCount; ++seat) {
            ASSERT_EQ(after.handCount[seat], after.hands[seat].cardCount()) << "seat " << seat;
        }
        // On a playing seat's turn, the card it played is found at its trick position: in
        // lastTrick if the input closed the trick or the deal, else in the current trick. That
        // card must come from the seat's previous hand and be allowed there.
        if (before.Phase.is(Stage::TrickTurn) && before.Plays[before.Phase.seat()]) {
            const int seat = before.Phase.seat();
            const CardCode played = after.Phase.is(Stage::TrickComplete) || after.Phase.is(Stage::DealPlayed)
                                        ? after.lastTrick[before.TrickPos]
                                        : after.trick.cards[before.TrickPos];
            const int slot = before.hands[seat].slotOf(played);
            ASSERT_NE(slot, 0) << "seat " << seat << " played a card it did not hold";
            ASSERT_TRUE(isPlayAllowed(before, seat, slot))
                << "seat " << seat << " played " << resourceName(played);
        }
    }

    long steps = 0;
};

// A fixed seed makes the run repeatable, and the last argument cycles 25, 30, 20 by game number.
// Stopping at the first fatal failure names the game and keeps one broken invariant from being
// reported again in later games. The final checks expect more deals than games and more than 20
// checked steps per deal.
TEST(SelfPlay, HundredThousandGamesKeepEveryInvariant) {
    SeededRandom random(20261212);
    long deals = 0;
    SelfPlay table(random, [&](const DealRecord& deal) {
        ++deals;
        if (deal.results) {
            EXPECT_EQ((*deal.results)[0] + (*deal.results)[1] + (*deal.results)[2] + (*deal.results)[3], 0);
        }
    });
    InvariantChecker checker;
    table.setStepObserver(std::ref(checker));
    constexpr int Games = 100000;
    for (int game = 1; game <= Games; ++game) {
        table.playGame(game, game, 20 + 5 * (game % 3));
        if (::testing::Test::HasFatalFailure()) FAIL() << "in game " << game;
    }
    EXPECT_GT(deals, Games);
    EXPECT_GT(checker.steps, deals * 20);
}

}  // namespace
