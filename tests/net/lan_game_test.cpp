#include "engine/computer_player.h"
#include "engine/seating.h"
#include "net/game_message.h"
#include "net/lan_game.h"
#include "sim/seeded_random.h"
#include "support/person_at_table.h"
#include "support/recording_view.h"

#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace {

using namespace torlin::engine;
using namespace torlin::net;
using torlin::sim::SeededRandom;
using torlin::testing::RecordingView;

// One machine of a local-network game: its table, and the texts waiting to be read.
struct Machine : LanLinks {
    Machine(std::vector<Machine*>& machines, int player, int joinedPlayers, std::uint64_t seed)
        : all(machines), random(seed), sender(*this, engine.state()), engine(view, sender, random) {
        engine.setTable({.kind = player == 1 ? GameKind::LanHost : GameKind::LanClient,
                         .localPlayerNo = player,
                         .joinedPlayers = joinedPlayers});
    }

    void sendToClient(int index, std::string_view text) override {
        all[static_cast<std::size_t>(index + 1)]->inbox.emplace_back(text);
        ++sentToClient[static_cast<std::size_t>(index)];
    }
    void sendToHost(std::string_view text) override { all[0]->inbox.emplace_back(text); }

    const GameState& state() const { return engine.state(); }
    int player() const { return state().LocalPlayerNo; }

    // One read: a run of game messages sent close together may arrive as one text.
    bool readOnce() {
        if (inbox.empty()) return false;
        std::string read = inbox.front();
        inbox.pop_front();
        if (read.front() == 'h' && !inbox.empty() && inbox.front().front() == 'h') {
            read += inbox.front();
            inbox.pop_front();
        }
        const Phase phaseBefore = state().Phase;
        if (player() == 1) {
            hostReceive(engine, *this, read);
        } else {
            clientReceive(engine, read);
        }
        noteDealEnd(phaseBefore);
        return true;
    }

    void noteDealEnd(Phase phaseBefore) {
        const Phase now = state().Phase;
        if (phaseBefore.is(Stage::DealPlayed) && (now.is(Stage::DealScored) || now.is(Stage::GameOver))) {
            dealScores.push_back(scoresByPlayer());
        }
    }

    bool actAsPerson() { return torlin::testing::actAsPerson(engine, Stage::GameResultShown); }

    // Scores of players 1..4 as this machine sees them.
    std::array<int, 4> scoresByPlayer() const {
        std::array<int, 4> scores{};
        for (int p = 1; p <= 4; ++p) scores[static_cast<std::size_t>(p - 1)] = state().Scores[seatOfPlayer(p, player())];
        return scores;
    }

    std::vector<Machine*>& all;
    RecordingView view;
    SeededRandom random;
    LanStepSender sender;
    Engine engine;
    std::deque<std::string> inbox;
    std::array<int, 3> sentToClient{};
    std::vector<std::array<int, 4>> dealScores;
};

// A host and its clients playing one whole game through an in-memory relay.
class Network {
public:
    Network(int people, std::uint64_t seed) {
        for (int player = 1; player <= people; ++player) {
            owned.push_back(std::make_unique<Machine>(machines, player, people - 2, seed + static_cast<std::uint64_t>(player)));
            machines.push_back(owned.back().get());
        }
    }

    void playWholeGame() {
        // Clients wait at their empty tables (with their own initial-score setting) for the host's deal.
        for (std::size_t index = 1; index < machines.size(); ++index) {
            machines[index]->engine.startNewGame({.playerSlot = 1, .initialScore = 20, .playerName = "Bea"});
            ASSERT_TRUE(machines[index]->state().AwaitFirstDeal);
        }
        machines[0]->engine.startNewGame({.playerSlot = 1, .initialScore = 30, .playerName = "Host"});
        for (int rounds = 0; !allFinished(); ++rounds) {
            ASSERT_LT(rounds, 100000) << "the game got stuck";
            bool progress = false;
            for (Machine* machine : machines) {
                while (machine->readOnce()) progress = true;
            }
            for (Machine* machine : machines) {
                const Phase phaseBefore = machine->state().Phase;
                if (machine->actAsPerson()) progress = true;
                if (machine->engine.tickRunning()) {
                    const Phase beforeTick = machine->state().Phase;
                    machine->engine.tick();
                    progress = progress || machine->state().Phase != beforeTick;
                }
                machine->noteDealEnd(phaseBefore);
            }
            ASSERT_TRUE(progress || anyInbox()) << "no machine can move";
        }
    }

    bool allFinished() const {
        for (const Machine* machine : machines) {
            if (!machine->state().Phase.is(Stage::GameResultShown)) return false;
        }
        return true;
    }
    bool anyInbox() const {
        for (const Machine* machine : machines) {
            if (!machine->inbox.empty()) return true;
        }
        return false;
    }

    std::vector<Machine*> machines;
    std::vector<std::unique_ptr<Machine>> owned;
};

void expectAgreement(const Network& network) {
    const Machine& host = *network.machines[0];
    EXPECT_GT(host.dealScores.size(), 1U);
    for (const Machine* machine : network.machines) {
        EXPECT_EQ(machine->dealScores, host.dealScores) << "player " << machine->player();
        EXPECT_EQ(machine->scoresByPlayer(), host.scoresByPlayer()) << "results, player " << machine->player();
        EXPECT_EQ(machine->state().InitialScore, 30) << "the host's initial score rules";
    }
    const auto results = host.scoresByPlayer();
    EXPECT_EQ(results[0] + results[1] + results[2] + results[3], 0);
}

TEST(LanGame, FourPeoplePlayAWholeGameAndEveryTableAgrees) {
    for (std::uint64_t seed : {1U, 2U, 3U}) {
        Network network(4, seed * 100);
        network.playWholeGame();
        expectAgreement(network);
        for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(network.machines[0]->state().HumanSeat[seat], 1);
    }
}

TEST(LanGame, TwoPeopleWithTheHostRunningTwoComputerSeats) {
    for (std::uint64_t seed : {4U, 5U, 6U}) {
        Network network(2, seed * 100);
        network.playWholeGame();
        expectAgreement(network);
        const GameState& host = network.machines[0]->state();
        EXPECT_EQ(host.HumanSeat[1] + host.HumanSeat[3], 0) << "players 3 and 4 are the computer";
        EXPECT_EQ(host.HumanSeat[2] + host.HumanSeat[4], 2);
        const GameState& client = network.machines[1]->state();
        EXPECT_EQ(client.HumanSeat[2] + client.HumanSeat[4], 2);
        EXPECT_EQ(client.HumanSeat[1] + client.HumanSeat[3], 0);
    }
}

TEST(LanGame, ThreePeopleAgreeToo) {
    Network network(3, 700);
    network.playWholeGame();
    expectAgreement(network);
}

// A two-person table whose first deal has just arrived on the client.
struct DealtPair {
    DealtPair() : network(2, 900) {
        Machine& client = *network.machines[1];
        client.engine.startNewGame({.playerSlot = 1, .initialScore = 25});
        network.machines[0]->engine.startNewGame({.playerSlot = 1, .initialScore = 25});
        client.readOnce();
    }
    Network network;
};

TEST(LanGame, TwoMessagesInOneReadAreBothAppliedInOrder) {
    DealtPair pair;
    Machine& host = *pair.network.machines[0];
    Machine& client = *pair.network.machines[1];
    ASSERT_EQ(client.state().Phase, Phase::decision(client.state().OpeningSeat));
    ASSERT_EQ(host.state().Phase, Phase::decision(1)) << "deal 1 is opened by player 3, a computer seat at host seat 1";
    // Seat 1 (a computer seat) and seat 2 (the client) decide; the client sees them as seats 3 and 4.
    const std::string run = encodeStep({.kind = StepMessage::Kind::Decision, .choice = Choice::Pass}, 1) +
                            encodeStep({.kind = StepMessage::Kind::Decision, .mover = Mover::Human, .choice = Choice::Play}, 1);
    clientReceive(client.engine, run);
    EXPECT_EQ(client.state().StepCount, 2);
    EXPECT_EQ(client.state().Phase, Phase::decision(1));
    EXPECT_EQ(client.state().Started, DealStart::Begun) << "the first received decision starts the deal";
    EXPECT_EQ(client.state().Plays[4], 1);
}

TEST(LanGame, HostRelaysEachMessageOfARunOnceAndAppliesIt) {
    Network network(4, 1000);
    for (std::size_t index = 1; index < 4; ++index) network.machines[index]->engine.startNewGame({.playerSlot = 1});
    Machine& host = *network.machines[0];
    host.engine.startNewGame({.playerSlot = 1});
    host.sentToClient = {};
    const int seatBefore = host.state().Phase.seat();
    const std::string fromPlayer3 = encodeStep({.kind = StepMessage::Kind::Decision, .mover = Mover::Human, .choice = Choice::Pass}, 3);
    hostReceive(host.engine, host, fromPlayer3 + fromPlayer3);
    EXPECT_EQ(host.sentToClient, (std::array<int, 3>{2, 0, 2})) << "never back to player 3";
    EXPECT_EQ(host.state().StepCount, 2);
    EXPECT_EQ(host.state().Phase, Phase::decision(seatAt(seatBefore + 2)));
}

TEST(LanGame, CardMessageWithSlotZeroSkipsTheSeatToAct) {
    DealtPair pair;
    Machine& client = *pair.network.machines[1];
    GameState position = client.state();
    position.Phase = Phase::trickTurn(2);
    position.Started = DealStart::Begun;
    position.TrickPos = 2;
    position.Plays[2] = 0;
    client.engine.loadPosition(position);
    clientReceive(client.engine, "h90#10000");
    const GameState& state = client.state();
    EXPECT_EQ(state.Phase, Phase::trickTurn(3));
    EXPECT_EQ(state.TrickPos, 3);
    EXPECT_EQ(state.trick.cards[2], EmptyCard);
    EXPECT_TRUE(state.isNoTrumpSeat(2));
}

// Whatever arrives, reading never crashes, never reads past the text and leaves a table
// whose hands still add up.
TEST(LanGame, RandomTextsNeverBreakATable) {
    std::mt19937 random(5);
    const std::string alphabet = std::string("hb0123456789#xcma") + '\xD2' + '\xEF' + '\xF7' + '\xC2';
    for (int trial = 0; trial < 3000; ++trial) {
        DealtPair pair;
        Machine& target = *pair.network.machines[trial % 2];
        const int length = std::uniform_int_distribution<int>(0, 130)(random);
        std::string text;
        for (int i = 0; i < length; ++i) {
            text += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
        }
        if (trial % 3 == 0 && !text.empty()) text[0] = 'h';
        if (target.player() == 1) {
            hostReceive(target.engine, target, text);
        } else {
            clientReceive(target.engine, text);
        }
        const GameState& state = target.state();
        for (int seat = 1; seat <= 4; ++seat) {
            ASSERT_EQ(state.handCount[seat], state.hands[seat].cardCount()) << text;
        }
    }
}

}  // namespace
