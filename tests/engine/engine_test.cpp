/*
 * Drives the Engine through whole single-player deals and through positions loaded directly. The
 * tests cover the deal, the choice to play or pass, the card exchange, the draw, trick winners and
 * scoring. Table starts a game with a scripted random source that replays one chosen deck, a
 * RecordingView that logs effects, speeches and help topics, and a sender that discards messages.
 * Its runUntil presses whatever is enabled or ticks until a phase is reached. BareTable has no
 * deal: startTrick or loadPosition put a prepared GameState into the engine, and cardStep and
 * sumUpDeal are then called with Send::No.
 */
#include "engine/engine.h"
#include "engine/seating.h"
#include "engine/table_driver.h"
#include "sim/seeded_random.h"
#include "support/cards_for_tests.h"
#include "support/phase_printing.h"
#include "support/recording_view.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace torlin::engine;
using torlin::sim::ScriptedRandom;
using torlin::sim::SeededRandom;
using torlin::testing::card;
using torlin::testing::deckNumbers;
using torlin::testing::NullSender;
using torlin::testing::RecordingView;

// A single-player table with a chosen deck (repeated for every deal).
class Table {
public:
    // The deck is repeated eight times so that several deals in one test get the same cards.
    // setTable comes before startNewGame so the game starts with the chosen table kind. The padded
    // name comes back trimmed as "Ann".
    explicit Table(std::vector<int> deck, bool computerPlaysSeat4 = false, int gameNo = 1)
        : random_(repeat(std::move(deck))), engine(view, sender, random_) {
        engine.setTable({.kind = GameKind::SinglePlayer, .computerPlaysLocalSeat = computerPlaysSeat4});
        engine.startNewGame({.playerSlot = 1, .gameNo = gameNo, .initialScore = 25, .playerName = "Ann   "});
    }

    const GameState& state() const { return engine.state(); }

    // Presses what is enabled, else lets the tick act, until the phase is reached.
    void runUntil(Phase phase) {
        // Bounded at 1000 inputs so a phase that is never reached fails instead of looping.
        // pressOrTick returning false means there was nothing to press or tick, which is also a
        // failure.
        for (int inputs = 0; state().Phase != phase; ++inputs) {
            ASSERT_LT(inputs, 1000) << "stuck in phase " << state().Phase.code();
            ASSERT_TRUE(pressOrTick(engine)) << "nothing to do in phase " << state().Phase.code();
        }
    }

    int slotOf(const std::string& code) const { return state().hands[LocalSeat].slotOf(card(code)); }

    RecordingView view;
    NullSender sender;

private:
    static std::vector<int> repeat(std::vector<int> deck) {
        std::vector<int> numbers;
        for (int deal = 0; deal < 8; ++deal) numbers.insert(numbers.end(), deck.begin(), deck.end());
        return numbers;
    }

    // Declared after view and sender and before engine, so all three exist by the time the
    // engine's constructor receives them.
    ScriptedRandom random_;

public:
    Engine engine;
};

// Seat 4 holds no trump and no ace of spades; the computer seats 1-3 hold trumps (hearts).
const std::vector<int> OrdinaryDeck =
    deckNumbers({"7ч 8б 9б 1б Вб", "8ч 8к 9к 1к Вк", "9ч 8п 9п 1п Вп", "6б 7б 6к 7к Дб"}, "6ч");

// Before To Begin the tick is stopped and does nothing, so the decision stays with seat 1. The
// bottom card 6ч makes hearts trump. Five cards to each of four seats use up 20 cards, so the
// stock resumes at 21. Pressing the action button starts the tick, and one tick moves the decision
// to seat 2.
TEST(Deal, WaitsAtToBeginWithTheTickStopped) {
    Table table(OrdinaryDeck);
    EXPECT_EQ(table.state().Phase, Phase::decision(1));
    EXPECT_EQ(table.state().Started, DealStart::WaitingForBegin);
    EXPECT_FALSE(table.engine.tickRunning());
    EXPECT_EQ(table.engine.actionButton().caption, Caption::ToBegin);
    EXPECT_TRUE(table.engine.actionButton().enabled);
    table.engine.tick();
    EXPECT_EQ(table.state().Phase, Phase::decision(1)) << "no computer seat acts before To Begin";
    EXPECT_EQ(table.state().Trump, suit::Hearts);
    EXPECT_EQ(table.state().NextStock, 21);
    EXPECT_EQ(table.state().seatNames[4], "Ann");
    EXPECT_EQ(table.state().seatNames[1], "PC");
    for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(table.state().handCount[seat], 5);
    EXPECT_TRUE(std::find(table.view.effects.begin(), table.view.effects.end(), "WTasoKo") !=
                table.view.effects.end());
    table.engine.pressAction();
    EXPECT_EQ(table.state().Started, DealStart::Begun);
    EXPECT_TRUE(table.engine.tickRunning());
    table.engine.tick();
    EXPECT_EQ(table.state().Phase, Phase::decision(2));
}

// The help follows the game: the deal's topic until the tick runs, the play's topic through
// the tricks, the scoring's topic once the deal is played.
TEST(Deal, TheTickKeepsTheHelpTopicWithTheGame) {
    // The computer plays seat 4 as well, so runUntil reaches the end of the deal without choosing
    // cards by hand. The topic changes only on a tick, which is why each check follows a tick
    // after the stage is reached.
    Table table(OrdinaryDeck, true);
    EXPECT_EQ(table.view.helpTopic, 2);
    table.engine.pressAction();
    table.engine.tick();
    EXPECT_EQ(table.view.helpTopic, 5);
    table.runUntil(Stage::TrickComplete);
    table.engine.tick();
    EXPECT_EQ(table.view.helpTopic, 5);
    table.runUntil(Stage::DealPlayed);
    table.engine.tick();
    EXPECT_EQ(table.view.helpTopic, 10);
}

// Each nextRound moves the opening seat on by one and wraps from 4 to 1. Game 2 starts one seat on
// from game 1.
TEST(Deal, OpeningSeatMovesOnEachDealAndEachGame) {
    Table first(OrdinaryDeck);
    std::vector<int> openers{first.state().OpeningSeat};
    for (int deal = 2; deal <= 5; ++deal) {
        first.engine.nextRound();
        openers.push_back(first.state().OpeningSeat);
    }
    EXPECT_EQ(openers, (std::vector<int>{1, 2, 3, 4, 1}));
    Table second(OrdinaryDeck, false, 2);
    EXPECT_EQ(second.state().OpeningSeat, 2);
}

// With every hand empty, the listed bottom card lands at deck position 36, and that card decides
// the trump.
TEST(Deal, BottomAceOfSpadesMakesSpadesTrump) {
    Table table(deckNumbers({"", "", "", ""}, "Тп"));
    EXPECT_EQ(table.state().Trump, suit::Spades);
    EXPECT_EQ(table.state().deck[36].code, AceOfSpades);
}

// Over 500 seeded deals, every deck entry keeps its rank value, and the sorted card numbers are
// exactly 1 to CardCount. This means no card is ever lost or doubled by the shuffle.
TEST(Deal, ShuffleIsAlwaysAPermutation) {
    SeededRandom random(7);
    RecordingView view;
    NullSender sender;
    Engine engine(view, sender, random);
    engine.startNewGame({});
    for (int deal = 0; deal < 500; ++deal) {
        std::vector<int> numbers;
        for (const DeckEntry& entry : engine.state().deck) {
            numbers.push_back(cardNumber(entry.code));
            EXPECT_EQ(entry.value, rankValue(entry.code.rank));
        }
        std::sort(numbers.begin(), numbers.end());
        for (int number = 1; number <= CardCount; ++number) ASSERT_EQ(numbers[number - 1], number);
        engine.nextRound();
    }
}

// Each player's table is turned so that the player sits at seat 4, and the round trip through
// playerAtSeat must give the player back. For example, player 1 sits at seat 2 on player 2's
// table.
TEST(Seating, TablesTurnSoEachPlayerSitsAtSeatFour) {
    // Row: player p; column: the table of player L.
    const int expected[5][5] = {{}, {0, 4, 2, 3, 1}, {0, 2, 4, 1, 3}, {0, 1, 3, 4, 2}, {0, 3, 1, 2, 4}};
    for (int player = 1; player <= 4; ++player) {
        for (int local = 1; local <= 4; ++local) {
            EXPECT_EQ(seatOfPlayer(player, local), expected[player][local]);
            EXPECT_EQ(playerAtSeat(seatOfPlayer(player, local), local), player);
        }
    }
    // The opening seat by deal number (1, 2, 3, 0 modulo 4) on each player's table.
    const int opening[5][4] = {{}, {1, 2, 3, 4}, {3, 4, 1, 2}, {4, 1, 2, 3}, {2, 3, 4, 1}};
    // openingPlayer gives the opener by deal number, mapped onto each table. For example, on
    // player 2's table deal 1 opens at seat 3.
    for (int local = 1; local <= 4; ++local) {
        for (int deal = 1; deal <= 4; ++deal) {
            EXPECT_EQ(seatOfPlayer(openingPlayer(deal), local), opening[local][deal - 1]);
        }
    }
}

// With the ace of spades in seat 4's hand, To Play is offered and Pass is disabled. Pressing Pass
// anyway leaves the decision where it was.
TEST(Decisions, TheAceOfSpadesCannotPass) {
    // Game 4, deal 1: seat 4 opens.
    Table table(deckNumbers({"", "", "", "Тп 7б 8к 9к 1к"}, "6ч"), false, 4);
    ASSERT_EQ(table.state().OpeningSeat, 4);
    table.engine.pressAction();
    EXPECT_EQ(table.engine.actionButton().caption, Caption::ToPlay);
    EXPECT_TRUE(table.engine.actionButton().enabled);
    EXPECT_FALSE(table.engine.secondButton().enabled);
    table.engine.pressSecond();
    EXPECT_EQ(table.state().Phase, Phase::decision(4)) << "a disabled Pass does nothing";
}

TEST(Decisions, FourthSeatMustPlayAfterThreePasses) {
    // Nobody holds a hearts trump; seat 4 decides last and may not pass.
    const auto deck = deckNumbers({"7б 8б 9б 1б Вб", "8п 8к 9к 1к Вк", "9п 7п Дп 1п Вп", "6б 7к 6к Дк Дб"}, "6ч");
    Table table(deck);
    table.runUntil(Phase::decision(4));
    EXPECT_TRUE(table.engine.actionButton().enabled);
    EXPECT_FALSE(table.engine.secondButton().enabled);
    table.engine.pressAction();
    // With only one seat playing, no tricks are played: the phase jumps to DealPlayed, SoloDeal is
    // set, and the next step offered is the round's sum-up.
    EXPECT_EQ(table.state().Phase, Stage::DealPlayed);
    EXPECT_TRUE(table.state().SoloDeal);
    EXPECT_EQ(table.engine.actionButton().caption, Caption::ToSumUpOfRound);

    // A computer seat deciding fourth plays whatever it holds.
    Table computer(deck, false, 2);
    computer.engine.pressAction();
    computer.runUntil(Phase::decision(4));
    computer.engine.pressSecond();
    computer.runUntil(Stage::DealPlayed);
    EXPECT_EQ(computer.state().Plays[1], 1);
    EXPECT_TRUE(computer.state().SoloDeal);
    computer.engine.pressAction();
    EXPECT_EQ(computer.state().Scores[1], 20) << "a seat playing alone loses five";
    EXPECT_EQ(computer.state().Scores[2], 25);
    EXPECT_EQ(computer.state().Scores[4], 25);
}

// Seat 4 passes. Its hand stays until its own exchange turn, where it is thrown away whole and the
// action button is disabled, so only the tick moves the game on. In the first trick seat 4 plays
// nothing and afterwards counts as holding no trump.
TEST(Decisions, APassingLocalSeatIsMovedByTheTick) {
    Table table(OrdinaryDeck);
    table.runUntil(Phase::decision(4));
    table.engine.pressSecond();
    table.runUntil(Phase::exchange(1));
    EXPECT_EQ(table.state().handCount[4], 5);
    table.runUntil(Phase::exchange(4));
    EXPECT_EQ(table.state().handCount[4], 0) << "the hand is thrown away at once";
    EXPECT_FALSE(table.engine.actionButton().enabled);
    table.engine.tick();
    EXPECT_EQ(table.state().Phase, Stage::AllExchanged);
    table.runUntil(Stage::TrickComplete);
    // 4 - TrickLeader + 1 is seat 4's place in play order counted from the leader, for example 3
    // when seat 2 led.
    const int seat4Position = seatAt(4 - table.state().TrickLeader + 1);
    EXPECT_EQ(table.state().lastTrick[seat4Position], EmptyCard) << "seat 4 was skipped";
    EXPECT_TRUE(table.state().isNoTrumpSeat(4));
}

// A card click returns Refused, Marked or Unmarked. The ace of spades is always refused, other
// cards can be marked, and clicking a marked card unmarks it. Is ready then gives away the four
// marked cards, leaving only the ace of spades in slot 1. No question is asked, and the draw fills
// the hand back up to 5.
TEST(Exchange, MarkingRulesAndIsReady) {
    // Seat 4 opens (game 4) and plays with the ace of spades.
    const auto deck = deckNumbers({"7ч 8б 9б 1б Вб", "8ч 8к 9к 1к Вк", "9ч 8п 9п 1п Вп", "Тп 7б 6к 7к Дб"}, "6ч");
    Table table(deck, false, 4);
    table.engine.pressAction();
    table.engine.pressAction();  // To Play
    table.runUntil(Stage::AllDecided);
    table.engine.pressAction();  // To communicate cards
    ASSERT_EQ(table.state().Phase, Phase::exchange(4));
    EXPECT_EQ(table.engine.actionButton().caption, Caption::IsReady);

    EXPECT_EQ(table.engine.clickOwnCard(table.slotOf("Тп")), CardClick::Refused);
    EXPECT_EQ(table.view.effects.back(), "WWrongs");
    for (const char* code : {"7б", "6к", "7к", "Дб"}) {
        EXPECT_EQ(table.engine.clickOwnCard(table.slotOf(code)), CardClick::Marked) << code;
    }
    EXPECT_EQ(table.engine.clickOwnCard(table.slotOf("Тп")), CardClick::Refused);
    EXPECT_EQ(table.engine.clickOwnCard(table.slotOf("6к")), CardClick::Unmarked);
    EXPECT_FALSE(table.engine.mayMark(table.slotOf("Тп")));
    EXPECT_EQ(table.engine.clickOwnCard(table.slotOf("6к")), CardClick::Marked);

    table.engine.pressAction();  // Is ready: four cards go
    EXPECT_EQ(table.view.noExchangeQuestions, 0);
    EXPECT_EQ(table.state().handCount[4], 1);
    EXPECT_EQ(table.state().hands[4].cards[1], AceOfSpades);
    table.runUntil(Stage::AllDrawn);
    EXPECT_EQ(table.state().handCount[4], 5);
}

// Pressing Is ready with nothing marked asks once, and answering no keeps the exchange at seat 4
// with DeclinedExchange set. The second press neither asks again nor changes the hand, and it
// passes the exchange on to seat 1.
TEST(Exchange, NoMarksAsksOnceAndNoKeepsTheTurn) {
    const auto deck = deckNumbers({"7ч 8б 9б 1б Вб", "8ч 8к 9к 1к Вк", "9ч 8п 9п 1п Вп", "Тп 7б 6к 7к Дб"}, "6ч");
    Table table(deck, false, 4);
    table.engine.pressAction();
    table.engine.pressAction();
    table.runUntil(Phase::exchange(4));
    table.view.answerNoExchange = false;
    table.engine.pressAction();
    EXPECT_EQ(table.view.noExchangeQuestions, 1);
    EXPECT_EQ(table.state().Phase, Phase::exchange(4));
    EXPECT_TRUE(table.state().DeclinedExchange);
    EXPECT_TRUE(table.engine.actionButton().enabled);
    table.engine.pressAction();
    EXPECT_EQ(table.view.noExchangeQuestions, 1) << "the second press does not ask again";
    EXPECT_EQ(table.state().handCount[4], 5);
    EXPECT_EQ(table.state().Phase, Phase::exchange(1));
}

// The computer plays every seat here. The stock runs from 21 to 37, so 16 cards are drawn, four
// per seat, and every position up to 36 is used, including the bottom trump card.
TEST(Draw, FourFullExchangesUseUpTheStockEndingWithTheTrumpCard) {
    const auto deck = deckNumbers({"6б 7б 8б 9б 7ч", "6к 7к 8к 9к 8ч", "6п 7п 8п 9п 9ч", "1б Вб Дб Кб 1ч"}, "6ч");
    Table table(deck, true);
    table.runUntil(Stage::AllDrawn);
    EXPECT_EQ(table.state().NextStock, 37);
    for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(table.state().handCount[seat], 5);
    // The opening seat draws first, so the seat before it draws last and takes the trump card.
    EXPECT_TRUE(table.state().hands[4].contains(card("6ч")));
}

// An engine without a deal: the tests put their position on the table themselves.
struct BareTable {
    RecordingView view;
    NullSender sender;
    ScriptedRandom unused{{}};
    Engine engine{view, sender, unused};
};

// Puts a trick position on the table directly: every seat plays, `leader` leads.
void startTrick(Engine& engine, char trump, int leader, const std::array<std::string, 4>& hands) {
    GameState state = engine.state();
    state.Trump = trump;
    state.Plays.fill(1);
    state.Started = DealStart::Begun;
    state.GameRunning = true;
    state.Leader = leader;
    state.TrickPos = 1;
    state.TrickNo = 1;
    state.trick.clear();
    state.Phase = Phase::trickTurn(leader);
    for (int seat = 1; seat <= 4; ++seat) {
        HandRow& row = state.hands[seat];
        row.clear();
        int slot = 1;
        for (CardCode c : torlin::testing::cards(hands[static_cast<std::size_t>(seat - 1)])) {
            row.put(slot++, {c, rankValue(c.rank), 0});
        }
        state.handCount[seat] = row.cardCount();
    }
    engine.loadPosition(state);
}

// Plays the named card from the hand of the seat whose turn the phase names, finding its slot by
// card.
void play(Engine& engine, const std::string& code) {
    const int seat = engine.state().Phase.seat();
    engine.cardStep(engine.state().hands[seat].slotOf(card(code)), Send::No);
}

// Each case plays four cards led by seat 1. The winner must lead next, have one trick won and a
// tally of -1, and played[2] must hold the second card. The Torlin speech is expected only when
// seat 3 takes the trick with Тп while hearts are trump.
TEST(Tricks, WinnerByTrumpThenSuitLedAndTheAceOfSpadesRule) {
    const struct {
        const char* name;
        char trump;
        std::array<const char*, 4> cardsInOrder;  // led by seat 1
        int winner;
    } cases[] = {
        {"ace of spades beats the led ace of trumps", suit::Hearts, {"Тч", "7ч", "Тп", "8ч"}, 3},
        {"spades trump: the ace of spades is just the top trump", suit::Spades, {"Тп", "7п", "Кп", "8п"}, 1},
        {"highest of the suit led, not a higher discard", suit::Hearts, {"9б", "Тк", "Вб", "7б"}, 3},
        {"a low trump beats the suit led", suit::Hearts, {"Тб", "6ч", "Кб", "Дб"}, 2},
        {"the highest of several trumps", suit::Hearts, {"Тб", "6ч", "Вч", "7ч"}, 3},
    };
    for (const auto& c : cases) {
        BareTable table;
        Engine& engine = table.engine;
        RecordingView& view = table.view;
        startTrick(engine, c.trump, 1,
                   {c.cardsInOrder[0], c.cardsInOrder[1], c.cardsInOrder[2], c.cardsInOrder[3]});
        for (const char* code : c.cardsInOrder) play(engine, code);
        EXPECT_EQ(engine.state().Phase, Stage::TrickComplete) << c.name;
        EXPECT_EQ(engine.state().Leader, c.winner) << c.name;
        EXPECT_EQ(engine.state().TricksWon[c.winner], 1) << c.name;
        EXPECT_EQ(engine.state().TrickTally[c.winner], -1) << c.name;
        EXPECT_EQ(engine.state().played[2], card(c.cardsInOrder[1])) << c.name;
        const bool torlin = std::any_of(view.speeches.begin(), view.speeches.end(),
                                        [](const auto& s) { return s.text == Speech::Torlin; });
        EXPECT_EQ(torlin, c.winner == 3 && c.trump == suit::Hearts && std::string(c.cardsInOrder[2]) == "Тп")
            << c.name;
    }
}

// After the Torlin trick, AceOfSpadesBy names seat 3 and that seat counts as holding no trump,
// while seat 2, which followed with a trump, does not.
TEST(Tricks, TorlinIsAnnouncedAndTheSeatCountsAsHoldingNoTrump) {
    BareTable table;
    Engine& engine = table.engine;
    RecordingView& view = table.view;
    startTrick(engine, suit::Hearts, 1, {"Тч", "7ч", "Тп", "8ч"});
    for (const char* code : {"Тч", "7ч", "Тп", "8ч"}) play(engine, code);
    EXPECT_NE(std::find(view.effects.begin(), view.effects.end(), "WPlMore wait"), view.effects.end());
    EXPECT_EQ(engine.state().AceOfSpadesBy, 3);
    EXPECT_TRUE(engine.state().isNoTrumpSeat(3));
    EXPECT_FALSE(engine.state().isNoTrumpSeat(2));
}

// Seat 2 is loaded as not playing, and cardStep with slot 0 takes its turn without a card. Its
// place in lastTrick stays EmptyCard, seat 3 wins, and seat 2 ends up counted as holding no trump.
TEST(Tricks, APassedSeatIsSkippedAndTheTrickStillCompletes) {
    BareTable table;
    Engine& engine = table.engine;
    startTrick(engine, suit::Hearts, 1, {"9б", "", "Вб", "7б"});
    GameState position = engine.state();
    position.Plays[2] = 0;
    engine.loadPosition(position);
    play(engine, "9б");
    engine.cardStep(0, Send::No);
    play(engine, "Вб");
    play(engine, "7б");
    EXPECT_EQ(engine.state().Phase, Stage::TrickComplete);
    EXPECT_EQ(engine.state().lastTrick[2], EmptyCard);
    EXPECT_EQ(engine.state().Leader, 3);
    EXPECT_TRUE(engine.state().isNoTrumpSeat(2));
}

// Scores a deal from prepared trick counts.
struct ScoringCase {
    const char* name;
    char trump;
    std::array<int, 4> plays;
    std::array<int, 4> tricks;
    int aceOfSpadesSeat;
    bool solo;
    std::array<int, 4> scoresAfter;
};

// All scores start at 25. A playing seat loses one point per trick, so 5 tricks leave 20, and a
// playing seat with no trick gains 5. With the ace of spades, no trick gains 10 instead (35), and
// two tricks cost 7 (18), or 12 when spades are trump (13). A seat playing alone loses 5, and when
// nobody plays nothing changes.
TEST(Scoring, TricksPenaltiesAndTheAceOfSpades) {
    const ScoringCase cases[] = {
        {"no trick with the ace of spades: +10, not +15", suit::Hearts, {1, 1, 0, 0}, {0, 5, 0, 0}, 1, false, {35, 20, 25, 25}},
        {"two tricks with the ace of spades: -7", suit::Hearts, {1, 1, 0, 0}, {2, 3, 0, 0}, 1, false, {18, 22, 25, 25}},
        {"spades trump: -12", suit::Spades, {1, 1, 0, 0}, {2, 3, 0, 0}, 1, false, {13, 22, 25, 25}},
        {"a playing seat without a trick: +5", suit::Hearts, {1, 1, 1, 0}, {0, 2, 3, 0}, 0, false, {30, 23, 22, 25}},
        {"one seat alone: -5", suit::Hearts, {0, 0, 1, 0}, {0, 0, 0, 0}, 0, true, {25, 25, 20, 25}},
        {"nobody plays: nothing changes", suit::Hearts, {0, 0, 0, 0}, {0, 0, 0, 0}, 0, true, {25, 25, 25, 25}},
    };
    for (const ScoringCase& c : cases) {
        BareTable table;
        Engine& engine = table.engine;
        GameState state = engine.state();
        state.GameRunning = true;
        state.Phase = Stage::DealPlayed;
        state.Trump = c.trump;
        state.SoloDeal = c.solo;
        state.Scores.fill(25);
        for (int seat = 1; seat <= 4; ++seat) {
            state.Plays[seat] = static_cast<std::uint8_t>(c.plays[seat - 1]);
            state.TricksWon[seat] = c.tricks[seat - 1];
            // TrickTally holds the trick count negated, as the trick tests show play leaves it.
            state.TrickTally[seat] = -c.tricks[seat - 1];
            state.AcesHeld[seat] = seat == c.aceOfSpadesSeat ? aces::Spades : 0;
        }
        engine.loadPosition(state);
        engine.sumUpDeal(Send::No);
        for (int seat = 1; seat <= 4; ++seat) {
            EXPECT_EQ(engine.state().Scores[seat], c.scoresAfter[seat - 1]) << c.name << ", seat " << seat;
        }
        EXPECT_EQ(engine.state().Phase, Stage::DealScored) << c.name;
    }
}

// Seat 1 plays alone from 5 and drops to 0, which ends the game. Each seat's result is the sum of
// how far each other score lies above its own. Seat 1 gets 7+12+5 = 24 and seat 3 gets -12-5-7 =
// -24, so the four results add up to zero. 104 equals the base of 100 plus seat 4's result of 4.
TEST(Scoring, GameEndsBelowOneAndResultsComeFromTheScoreDifferences) {
    BareTable table;
    Engine& engine = table.engine;
    RecordingView& view = table.view;
    GameState position = engine.state();
    position.GameRunning = true;
    position.Phase = Stage::DealPlayed;
    position.SoloDeal = true;
    position.GeneralBase = 100;
    position.Plays[1] = 1;
    position.Scores[1] = 5;
    position.Scores[2] = 7;
    position.Scores[3] = 12;
    position.Scores[4] = 5;
    engine.loadPosition(position);
    engine.sumUpDeal(Send::No);
    // A reference to the engine's state, so the checks after pressAction see the updated values.
    const GameState& state = engine.state();
    ASSERT_EQ(state.Scores[1], 0);
    EXPECT_EQ(state.Phase, Stage::GameOver);
    EXPECT_TRUE(state.GameOver);
    EXPECT_EQ(engine.actionButton().caption, Caption::ToSumUpOfGame);
    EXPECT_TRUE(engine.actionButton().enabled);
    engine.pressAction();
    EXPECT_EQ(state.Phase, Stage::GameResultShown);
    EXPECT_EQ(state.Scores[1], 24);
    EXPECT_EQ(state.Scores[2], -4);
    EXPECT_EQ(state.Scores[3], -24);
    EXPECT_EQ(state.Scores[4], 4);
    EXPECT_EQ(state.GeneralScore, 104);
    EXPECT_EQ(state.Trump, suit::None);
    EXPECT_TRUE(engine.secondButton().enabled);
    EXPECT_EQ(view.effects.back(), "WKoGood");
}

}  // namespace
