/*
 * Plays a whole online game among four engines that never talk directly. Each OnlineMachine sends
 * its steps to CentralServer, which queues the text in the other three inboxes, and only the
 * server deals. Each round first applies every queued step on each machine, then lets each machine
 * act and tick. The server deals again once a machine has asked for the next deal. Every machine
 * records the scores in player order after each deal, and the test requires the four records to
 * match and only online seat 1 to sum up the game.
 */
#include "engine/seating.h"
#include "net/game_message.h"
#include "net/lan_game.h"
#include "sim/seeded_random.h"
#include "support/person_at_table.h"
#include "support/recording_view.h"

#include <deque>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace torlin::engine;
using namespace torlin::net;

class CentralServer;

// One online player's machine: every step it makes goes to the server, which passes it on.
struct OnlineMachine : StepSender {
    OnlineMachine(CentralServer& server, int seat);

    void sendStep(const StepMessage& message) override;
    void sendDeal(const Deck&, int) override {}
    void requestNextDeal() override;
    void sendResults(const std::array<int, 4>&) override {}

    const GameState& state() const { return engine.state(); }

    // Reorders the table's seat scores into online-player order 1..4 through seatOfPlayer, so
    // machines sitting at different seats give comparable arrays.
    std::array<int, 4> scoresByPlayer() const {
        std::array<int, 4> scores{};
        for (int p = 1; p <= 4; ++p) scores[static_cast<std::size_t>(p - 1)] = state().Scores[seatOfPlayer(p, seat)];
        return scores;
    }

    bool act() { return torlin::testing::actAsPerson(engine, Stage::GameOver); }

    CentralServer& server;
    int seat;
    torlin::testing::RecordingView view;
    torlin::sim::SeededRandom unused{0};
    Engine engine;
    // Encoded steps from the other machines, applied in arrival order.
    std::deque<std::string> inbox;
    // One entry per finished deal, pushed when the phase leaves DealPlayed.
    std::vector<std::array<int, 4>> dealScores;
};

// Deals every deal and forwards every player's game messages to the other three.
class CentralServer {
public:
    explicit CentralServer(std::uint64_t seed) : random_(seed) {
        for (int seat = 1; seat <= 4; ++seat) machines.push_back(std::make_unique<OnlineMachine>(*this, seat));
    }

    // The sender is skipped, so a machine only receives other machines' steps.
    void forward(int fromSeat, const std::string& text) {
        for (auto& machine : machines) {
            if (machine->seat != fromSeat) machine->inbox.push_back(text);
        }
    }

    void deal() {
        Deck deck;
        // Redraws until an unused number comes up, so the deck is a permutation; used is indexed
        // directly by card number, slot 0 unused.
        std::array<bool, 37> used{};
        for (int position = 1; position <= CardCount; ++position) {
            int number = 0;
            do {
                number = random_.uniform(1, CardCount);
            } while (used[static_cast<std::size_t>(number)]);
            used[static_cast<std::size_t>(number)] = true;
            const CardCode card = cardFromNumber(number);
            deck[position] = {card, rankValue(card.rank), 0};
        }
        // The server's deal travels without the initial score.
        const auto received = decodeDeal(encodeDeal(deck, 20).substr(0, OnlineDealLength), false);
        // Every machine receives the same decoded deck.
        for (auto& machine : machines) machine->engine.receiveOnlineDeal(received->deck, {.playerSlot = 8, .gameNo = 1});
    }

    std::vector<std::unique_ptr<OnlineMachine>> machines;
    bool nextDealAsked = false;

private:
    torlin::sim::SeededRandom random_;
};

OnlineMachine::OnlineMachine(CentralServer& centralServer, int onlineSeat)
    : server(centralServer), seat(onlineSeat), engine(view, *this, unused) {
    engine.setTable({.kind = GameKind::Online, .onlineSeat = onlineSeat});
}

// Steps leave the machine as text, so the test also exercises encodeStep and decodeStep.
void OnlineMachine::sendStep(const StepMessage& message) { server.forward(seat, encodeStep(message, 0)); }
// Only sets a flag; the test loop deals after every machine has acted in the round, so a deal
// never arrives mid-round.
void OnlineMachine::requestNextDeal() { server.nextDealAsked = true; }

TEST(OnlineGame, FourPlayersAtTheServerAgreeOnEveryDeal) {
    CentralServer server(77);
    server.deal();
    for (auto& machine : server.machines) {
        EXPECT_TRUE(machine->state().OnlineGame);
        EXPECT_EQ(machine->state().InitialScore, 20);
        EXPECT_EQ(machine->state().PlayerSlot, 8);
    }
    // Positions 1-5 go to online player 4, whose table shows them at seat 4.
    EXPECT_EQ(server.machines[3]->state().hands[4].cardCount(), 5);
    const auto gameOverEverywhere = [&] {
        for (auto& machine : server.machines) {
            if (!machine->state().Phase.is(Stage::GameOver)) return false;
        }
        return true;
    };
    for (int rounds = 0; !gameOverEverywhere(); ++rounds) {
        // Bounds the loop so a game that cannot finish fails the test instead of hanging it.
        ASSERT_LT(rounds, 100000) << "the online game got stuck";
        for (auto& machine : server.machines) {
            while (!machine->inbox.empty()) {
                const Phase before = machine->state().Phase;
                const auto decoded = decodeStep(machine->inbox.front());
                machine->inbox.pop_front();
                ASSERT_EQ(decoded.status, DecodeStatus::Ok);
                applyStep(machine->engine, decoded.step.message);
                // A step received while the deal is shown can end it, so scores are recorded here
                // as well as after act.
                if (before.is(Stage::DealPlayed)) machine->dealScores.push_back(machine->scoresByPlayer());
            }
        }
        for (auto& machine : server.machines) {
            const Phase before = machine->state().Phase;
            machine->act();
            if (machine->engine.tickRunning()) machine->engine.tick();
            // Scores are pushed once, on the step that moves the phase out of DealPlayed.
            if (before.is(Stage::DealPlayed) && machine->state().Phase != before) {
                machine->dealScores.push_back(machine->scoresByPlayer());
            }
        }
        if (server.nextDealAsked) {
            server.nextDealAsked = false;
            server.deal();
        }
    }
    const auto& first = server.machines[0]->dealScores;
    EXPECT_GT(first.size(), 1U);
    for (auto& machine : server.machines) {
        EXPECT_EQ(machine->dealScores, first) << "online seat " << machine->seat;
        EXPECT_EQ(machine->engine.actionButton().enabled, machine->seat == 1)
            << "only online seat 1 sums up the game";
    }
}

}  // namespace
