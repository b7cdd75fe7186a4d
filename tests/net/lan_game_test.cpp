/*
 * Plays local-network games between a host and up to three clients, each a full engine whose sends
 * go into another machine's inbox. A network reads each inbox a chunk at a time, with chunks at
 * most `cut` bytes long, so messages can be split anywhere. The tests check the handshake and
 * seating order, that every table agrees on each deal's scores, that the host relays only steps a
 * sender owns, how chat is relayed, and that random bytes never leave hands out of step with their
 * counts.
 */
#include "engine/computer_player.h"
#include "engine/own_seat_autoplay.h"
#include "engine/seating.h"
#include "net/game_message.h"
#include "net/lan_game.h"
#include "sim/seeded_random.h"
#include "support/recording_view.h"

#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <random>

namespace {

using namespace torlin::engine;
using namespace torlin::net;
using torlin::sim::SeededRandom;
using torlin::testing::RecordingView;

// Machine keeps a reference to a Network, so the class is declared before Machine is.
class Network;

// One machine of a local-network game: its table and the bytes on their way to it. The
// network cuts the bytes wherever `cut` says.
struct Machine : LanLinks {
    // The host is the machine at index 0; every other index gets a client table.
    Machine(Network& network, int index, std::uint64_t seed, std::string name);

    void sendToClient(int index, std::string_view text) override;
    void sendToHost(std::string_view text) override;

    const GameState& state() const { return engine.state(); }
    bool isHost() const { return host.has_value(); }
    int player() const { return state().LocalPlayerNo; }

    // One read of at most `cut` bytes from the oldest sender; false when nothing waits.
    bool readOnce(std::size_t cut);
    // Only clients install this handler: it records every event, and on Seated it seats the engine
    // and starts the client's game.
    void handle(const LanEvent& event);
    // Everything waiting, as one read.
    void readAllAtOnce() {
        std::string bytes;
        for (const auto& [from, text] : inbox) bytes += text;
        inbox.clear();
        client->receive(bytes);
    }
    // Records this machine's scores by player when a deal ends, comparing the phase from before a
    // read or move with the phase now.
    void noteDealEnd(Phase phaseBefore);

    // Scores of players 1..4 as this machine sees them.
    std::array<int, 4> scoresByPlayer() const {
        std::array<int, 4> scores{};
        // Scores are kept by seat, and a seat depends on who is looking, so each player's seat is
        // looked up from this machine's own player number.
        for (int p = 1; p <= 4; ++p) scores[static_cast<std::size_t>(p - 1)] = state().Scores[seatOfPlayer(p, player())];
        return scores;
    }

    Network& network;
    // Clients are numbered in greeting order, so client index i is player i + 1.
    int index;  // 0 the host, then the clients in the order they connect
    std::string name;
    RecordingView view;
    SeededRandom random;
    // The sender is declared before the engine and is constructed first.
    LanStepSender sender;
    Engine engine;
    std::optional<HostTable> host;
    std::optional<ClientTable> client;
    // Each entry holds one write, and the deque keeps the writes in the order they were sent.
    std::deque<std::pair<int, std::string>> inbox;  // sender's index, bytes
    std::vector<LanEvent> events;
    // One entry per finished deal, so two machines that saw the same game hold equal lists.
    std::vector<std::array<int, 4>> dealScores;
};

const std::array<std::string, 4> PeopleNames{"Host", "Bea", "Cyrus", "Dee"};

// A host and its clients: the handshake, then one whole game, every byte through the tables.
class Network {
public:
    // Each machine gets its own seed (seed + index), so computer choices differ between machines
    // while the whole run stays repeatable.
    Network(int people, std::uint64_t seed, int hostInitialScore = 30) : initialScore(hostInitialScore) {
        for (int index = 0; index < people; ++index) {
            machines.push_back(std::make_unique<Machine>(*this, index, seed + static_cast<std::uint64_t>(index),
                                                         PeopleNames[static_cast<std::size_t>(index)]));
        }
    }

    Machine& operator[](std::size_t index) { return *machines[index]; }

    // Every client greets in turn; the host starts when all have joined.
    void join(std::size_t cut = 1000) {
        for (std::size_t index = 1; index < machines.size(); ++index) {
            // Each greeting is delivered completely before the next client greets, so the host
            // hears them in index order.
            machines[0]->inbox.emplace_back(static_cast<int>(index), machines[index]->client->greeting());
            deliverAll(cut);
        }
        startHostsGame();
    }

    void startHostsGame() {
        Machine& host = *machines[0];
        host.host->closeJoining();
        // The host is always player 1; the joined count tells the engine which other seats are
        // people.
        seatPlayers(host.engine, 1, host.host->joinedPlayers(), host.host->names());
        host.host->setEngine(&host.engine);
        host.engine.startNewGame({.playerSlot = 1, .initialScore = initialScore, .playerName = "Host"});
    }

    void deliverAll(std::size_t cut) {
        // The loop repeats until a whole pass reads nothing. readOnce is called before the ||, so
        // every machine reads on every pass.
        for (bool read = true; read;) {
            read = false;
            for (auto& machine : machines) read = machine->readOnce(cut) || read;
        }
    }

    void playWholeGame(std::size_t cut = 1000) {
        join(cut);
        for (int rounds = 0; !allFinished(); ++rounds) {
            // The cap turns a game that never ends into a test failure instead of a hang.
            ASSERT_LT(rounds, 200000) << "the game got stuck";
            bool progress = false;
            // Each machine reads at most one chunk per round, which interleaves the reads of
            // different machines.
            for (auto& machine : machines) progress = machine->readOnce(cut) || progress;
            for (auto& machine : machines) {
                const Phase before = machine->state().Phase;
                if (before.is(Stage::GameResultShown)) continue;
                // Each machine moves its own seat as the computer would; when that gives no input,
                // a running tick advances the table instead.
                const OwnSeatInput input = computerInputForOwnSeat(machine->engine);
                if (giveOwnSeatInput(machine->engine, input)) {
                    progress = true;
                } else if (machine->engine.tickRunning()) {
                    machine->engine.tick();
                    progress = progress || machine->state().Phase != before;
                }
                machine->noteDealEnd(before);
            }
            // A round in which nothing moved and no bytes are waiting can never lead anywhere, so
            // the test stops there.
            ASSERT_TRUE(progress || anyInbox()) << "no machine can move";
        }
    }

    bool allFinished() const {
        for (const auto& machine : machines) {
            if (!machine->state().Phase.is(Stage::GameResultShown)) return false;
        }
        return true;
    }
    bool anyInbox() const {
        for (const auto& machine : machines) {
            if (!machine->inbox.empty()) return true;
        }
        return false;
    }

    int initialScore;
    std::vector<std::unique_ptr<Machine>> machines;
};

Machine::Machine(Network& net, int machineIndex, std::uint64_t seed, std::string playerName)
    : network(net), index(machineIndex), name(std::move(playerName)), random(seed), sender(*this, engine.state()),
      engine(view, sender, random) {
    if (index == 0) {
        // The host gets this machine as its links, so its sends reach the clients' inboxes.
        host.emplace(*this, name);
    } else {
        client.emplace(name);
        client->setEventHandler([this](const LanEvent& event) { handle(event); });
    }
}

void Machine::sendToClient(int clientIndex, std::string_view text) {
    // Players are numbered in greeting order, which is the clients' order here.
    network[static_cast<std::size_t>(clientIndex + 1)].inbox.emplace_back(0, text);
}

void Machine::sendToHost(std::string_view text) { network[0].inbox.emplace_back(index, text); }

bool Machine::readOnce(std::size_t cut) {
    if (inbox.empty()) return false;
    auto& [from, bytes] = inbox.front();
    // substr clamps `cut` to what is left; with a cut of 1 each read is one byte, and the entry is
    // only dropped once it is empty.
    const std::string read = bytes.substr(0, cut);
    bytes.erase(0, read.size());
    // The sender is copied first because pop_front below destroys the pair that `from` refers to.
    const int origin = from;
    if (bytes.empty()) inbox.pop_front();
    // The phase is taken before the read so that a deal that ends inside the read is still
    // recorded.
    const Phase before = state().Phase;
    if (isHost()) {
        host->receive(origin, read);
    } else {
        client->receive(read);
    }
    noteDealEnd(before);
    return true;
}

void Machine::handle(const LanEvent& event) {
    events.push_back(event);
    if (event.kind == LanEvent::Kind::Seated) {
        // Seats are set from the client's own number and roster before the engine is attached, so
        // steps that follow find a seated table.
        seatPlayers(engine, client->localPlayerNo(), client->joinedPlayers(), client->names());
        client->setEngine(&engine);
        // The client's own setting; the host's deal brings the score every table plays with.
        engine.startNewGame({.playerSlot = 1, .initialScore = 20, .playerName = name});
    }
}

void Machine::noteDealEnd(Phase phaseBefore) {
    const Phase now = state().Phase;
    // Only the step out of DealPlayed counts, so each finished deal is recorded once per machine.
    if (phaseBefore.is(Stage::DealPlayed) && (now.is(Stage::DealScored) || now.is(Stage::GameOver))) {
        dealScores.push_back(scoresByPlayer());
    }
}

void expectAgreement(Network& network) {
    const Machine& host = network[0];
    // More than one deal must be recorded, so the comparison covers more than the first deal.
    EXPECT_GT(host.dealScores.size(), 1U);
    for (const auto& machine : network.machines) {
        EXPECT_EQ(machine->dealScores, host.dealScores) << "player " << machine->player();
        EXPECT_EQ(machine->scoresByPlayer(), host.scoresByPlayer()) << "results, player " << machine->player();
        // Clients start with 20, so 30 here shows that the score from the host's deal replaced
        // their own.
        EXPECT_EQ(machine->state().InitialScore, 30) << "the host's initial score rules";
    }
    const auto results = host.scoresByPlayer();
    // The final scores of all four players add up to zero.
    EXPECT_EQ(results[0] + results[1] + results[2] + results[3], 0);
}

TEST(LanGame, TwoThreeAndFourPeoplePlayWholeGamesAndEveryTableAgrees) {
    for (int people = 2; people <= 4; ++people) {
        // Two seeds for each head count, with different seeds per count, vary the deals while
        // staying repeatable.
        for (std::uint64_t seed : {1U, 2U}) {
            Network network(people, seed * 100 + static_cast<std::uint64_t>(people));
            network.playWholeGame();
            expectAgreement(network);
            const GameState& host = network[0].state();
            for (int player = 1; player <= 4; ++player) {
                // Players up to the head count sit at human seats, and any players past it belong
                // to the computer.
                EXPECT_EQ(host.HumanSeat[seatOfPlayer(player, 1)], player <= people ? 1 : 0) << people << " people";
            }
        }
    }
}

TEST(LanGame, EveryMessageCutAtEveryByteStillPlaysTheSameGame) {
    Network whole(3, 77);
    // Both networks use seed 77, so the only difference is cutting every read to one byte; the
    // scores must still match.
    whole.playWholeGame();
    Network bytewise(3, 77);
    bytewise.playWholeGame(1);
    EXPECT_EQ(bytewise[1].dealScores, whole[1].dealScores);
    EXPECT_EQ(bytewise[2].scoresByPlayer(), whole[2].scoresByPlayer());
}

TEST(LanGame, JoinersAreSeatedInGreetingOrderAndEarlierClientsLearnTheirNames) {
    Network network(4, 5);
    network.join();
    // Names are cut or padded to four characters: "Cyrus" becomes "Cyru" and "Bea" becomes "Bea ".
    EXPECT_EQ(network[0].host->names(), (PlayerNames{"Host", "Bea ", "Cyru", "Dee "}));
    for (std::size_t index = 1; index <= 3; ++index) {
        EXPECT_EQ(network[index].client->localPlayerNo(), static_cast<int>(index) + 1);
        // A joined count of 2 means three clients joined, and each client knows the count after
        // the last update.
        EXPECT_EQ(network[index].client->joinedPlayers(), 2) << "the roster updates reached player " << index + 1;
    }
    // Player 2 sat alone with the host at first: players 3 and 4 were the computer.
    const LanEvents& first = network[1].events;
    // Player 2 hears its seat, then one roster update for each later joiner.
    ASSERT_EQ(first.size(), 3U);
    EXPECT_EQ(first[0], (LanEvent{LanEvent::Kind::Seated, 2}));
    EXPECT_EQ(first[1], (LanEvent{LanEvent::Kind::RosterChanged, 3}));
    EXPECT_EQ(first[2], (LanEvent{LanEvent::Kind::RosterChanged, 4}));
    // Player 4 joined last, so no roster update follows its seat.
    EXPECT_EQ(network[3].events.size(), 1U) << "player 4 receives no roster update";
    EXPECT_EQ(network[1].state().seatNames[3], "Cyru") << "player 3 sits at seat 3 of player 2";
    // The seat names follow player 2's point of view, and the padding is gone here.
    EXPECT_EQ(network[1].state().seatNames[1], "Dee") << "player 4 at seat 1";
}

TEST(LanGame, ASeatGrantAndTheFirstDealInOneReadAreBothTaken) {
    Network network(3, 8);
    for (std::size_t index = 1; index <= 2; ++index) {
        // The host reads each greeting once directly instead of delivering everything, so the
        // grants and roster update stay queued with the deal.
        network[0].inbox.emplace_back(static_cast<int>(index), network[index].client->greeting());
        network[0].readOnce(1000);
    }
    network.startHostsGame();
    Machine& first = network[1];
    // Three writes wait: the grant, the roster update and the deal. readAllAtOnce joins them into
    // one read.
    ASSERT_EQ(first.inbox.size(), 3U) << "grant, roster update and deal";
    first.readAllAtOnce();
    EXPECT_FALSE(first.state().AwaitFirstDeal);
    // Five cards at seat 4 show that the deal sent in the same read as the grant was applied.
    EXPECT_EQ(first.state().handCount[4], 5);
    EXPECT_EQ(first.state().HumanSeat[3], 1) << "player 3 joined before the deal";
    EXPECT_EQ(first.state().HumanSeat[1], 0) << "player 4 is the computer";
}

TEST(LanGame, MessagesAfterTheSeatWaitForTheTableTheSeatStarts) {
    Network network(2, 9);
    Machine& client = network[1];
    // This client starts its table only after the read that seated it.
    client.client->setEventHandler([&](const LanEvent& event) { client.events.push_back(event); });
    network[0].inbox.emplace_back(1, client.client->greeting());
    network[0].readOnce(1000);
    network.startHostsGame();
    // The grant and the deal arrive in one read, yet the deal is held back because no table is set
    // yet.
    client.readAllAtOnce();
    ASSERT_EQ(client.events.size(), 1U);
    EXPECT_EQ(client.events[0].kind, LanEvent::Kind::Seated);
    // A joined count of 0 means the host and this client are the only people at the table.
    seatPlayers(client.engine, 2, 0, client.client->names());
    client.client->setEngine(&client.engine);
    client.engine.startNewGame({.playerSlot = 1, .initialScore = 20});
    // An empty read hands over the held deal, which makes a Dealt event and fills the hand.
    client.client->receive({});
    EXPECT_EQ(client.events.back().kind, LanEvent::Kind::Dealt);
    EXPECT_EQ(client.state().handCount[4], 5);
}

TEST(LanGame, OnlyPeopleWhoMayJoinGetASeat) {
    Network network(4, 6);
    HostTable& host = *network[0].host;
    network.join();
    // A second greeting from a seated client changes nothing; a fifth person and anyone after
    // the start are turned away.
    EXPECT_TRUE(host.receive(1, encodeGreeting("Again")).empty());
    // After joining has closed, a greeting from an unknown connection gets a RefusedPeer event for
    // that connection.
    EXPECT_EQ(host.receive(9, encodeGreeting("Late")),
              (LanEvents{{.kind = LanEvent::Kind::RefusedPeer, .connection = 9}}));
    EXPECT_EQ(host.joinedPlayers(), 2);
    // The first client keeps its original name.
    EXPECT_EQ(host.names()[1], "Bea ");
    // Bytes before a greeting are no greeting.
    Network early(2, 7);
    // Bytes that are not a greeting leave the connection unjoined, and a count of -1 means no
    // client has joined.
    EXPECT_TRUE(early[0].host->receive(1, "garbage" + encodeStep({}, 2)).empty());
    EXPECT_EQ(early[0].host->joinedPlayers(), -1);
}

// A two-person table whose first deal has just arrived on the client.
struct DealtPair {
    // Two people with seed 900; the host's initial score of 25 is the one the client plays with.
    DealtPair() : network(2, 900, 25) {
        network.join();
        // The delivery after join carries the deal to the client.
        network.deliverAll(1000);
    }
    Machine& host() { return network[0]; }
    Machine& client() { return network[1]; }
    Network network;
};

TEST(LanGame, AClientWaitingForItsFirstDealCannotBegin) {
    // Player 2 opens deal 4; on deal 1 player 3's computer seat opens. Check the waiting table
    // with the own seat opening by giving the client a table whose opener is itself.
    Network network(2, 11);
    Machine& client = network[1];
    network[0].inbox.emplace_back(1, client.client->greeting());
    // The host never starts a game here, so the client is seated but still waiting for its first
    // deal.
    network.deliverAll(1000);
    ASSERT_TRUE(client.state().AwaitFirstDeal);
    EXPECT_FALSE(client.engine.actionButton().enabled);
    client.engine.pressAction();
    // The client's inbox is never read, so an empty host inbox shows that pressing the button sent
    // no step.
    EXPECT_TRUE(network[0].inbox.empty()) << "nothing was sent for an empty hand";
    EXPECT_EQ(client.state().Started, DealStart::NotDealt);
}

TEST(LanGame, TwoMessagesInOneReadAreBothAppliedInOrder) {
    DealtPair pair;
    Machine& client = pair.client();
    // The client waits at the opening seat's decision, just as the host waits at seat 1.
    ASSERT_EQ(client.state().Phase, Phase::decision(client.state().OpeningSeat));
    ASSERT_EQ(pair.host().state().Phase, Phase::decision(1)) << "deal 1 is opened by player 3, a computer seat";
    // Two decisions, both sent by player 1 and concatenated, are handed to the client as one read.
    const std::string run = encodeStep({.kind = StepMessage::Kind::Decision, .choice = Choice::Pass}, 1) +
                            encodeStep({.kind = StepMessage::Kind::Decision, .mover = Mover::Human, .choice = Choice::Play}, 1);
    client.client->receive(run);
    // Two steps counted show that the second step was not dropped after the first.
    EXPECT_EQ(client.state().StepCount, 2);
    EXPECT_EQ(client.state().Phase, Phase::decision(1));
    EXPECT_EQ(client.state().Started, DealStart::Begun) << "the first received decision starts the deal";
    // Seat 4 is marked as playing after the second decision, a play.
    EXPECT_EQ(client.state().Plays[4], 1);
}

TEST(LanGame, TheHostRelaysAndAppliesOnlyStepsTheSenderOwns) {
    Network network(4, 1000);
    network.join();
    network.deliverAll(1000);
    Machine& host = network[0];
    // The host ticks and presses until player 3 is to decide; the limit of four tries stops the
    // loop if that turn never comes.
    for (int people = 0; host.state().Phase.seat() != seatOfPlayer(3, 1) && people < 4; ++people) {
        host.engine.tick();
        host.engine.pressAction();
        network.deliverAll(1000);
    }
    ASSERT_EQ(host.state().Phase, Phase::decision(seatOfPlayer(3, 1))) << "player 3 is to decide";
    const StepMessage pass{.kind = StepMessage::Kind::Decision, .mover = Mover::Human, .choice = Choice::Pass};
    const int stepsBefore = host.state().StepCount;
    // Player 2 speaking for player 3, and player 3 claiming to be player 4: neither goes anywhere.
    host.host->receive(1, encodeStep(pass, 2));
    host.host->receive(2, encodeStep(pass, 4));
    EXPECT_EQ(host.state().StepCount, stepsBefore);
    // A refused step is neither applied nor relayed to any client.
    EXPECT_TRUE(network[1].inbox.empty() && network[3].inbox.empty());
    // Player 3's own step is relayed once to players 2 and 4, never back, and applied.
    host.host->receive(2, encodeStep(pass, 3));
    EXPECT_EQ(host.state().StepCount, stepsBefore + 1);
    // The relayed step goes to the clients at indexes 0 and 2 (players 2 and 4) and never back to
    // player 3's inbox.
    EXPECT_EQ(network[1].inbox.size(), 1U);
    EXPECT_TRUE(network[2].inbox.empty());
    EXPECT_EQ(network[3].inbox.size(), 1U);
}

TEST(LanGame, AStepTheSendersOwnTableWouldRefuseIsRefused) {
    DealtPair pair;
    GameState position = pair.host().state();
    const int seat = seatOfPlayer(2, 1);
    position.Phase = Phase::trickTurn(seat);
    position.Started = DealStart::Begun;
    position.TrickPos = 2;
    position.LedSuit = position.hands[seat].cards[1].suit;
    position.Plays[seat] = 1;
    pair.host().engine.loadPosition(position);
    // Slots 0 and 6 lie outside the hand and are always refused; slots 1 to 5 are accepted exactly
    // when the table would allow that play.
    for (int slot = 0; slot <= 6; ++slot) {
        const bool allowed = slot >= 1 && slot <= 5 && isPlayAllowed(position, seat, slot);
        EXPECT_EQ(acceptsClientStep(position, 2, {.kind = StepMessage::Kind::Card, .slot = slot}), allowed) << slot;
    }
    for (const auto kind : {StepMessage::Kind::TrickCleared, StepMessage::Kind::SumUp, StepMessage::Kind::Draw}) {
        // Clearing a trick, summing up and drawing are steps only the host sends, so a client's
        // copy of them is refused.
        EXPECT_FALSE(acceptsClientStep(position, 2, {.kind = kind})) << "the table's own steps are the host's";
    }
    position.Phase = Phase::exchange(seat);
    const std::array<int, 4> twice{1, 1, 0, 0};
    // An exchange that names the same slot twice is refused.
    EXPECT_FALSE(acceptsClientStep(position, 2, {.kind = StepMessage::Kind::Exchange, .mover = Mover::Human, .slots = twice}));
}

TEST(LanGame, AChatLineReachesEveryOtherPlayerOnceWithItsAuthorsNumber) {
    Network network(4, 12);
    network.join();
    network.deliverAll(1000);
    // Player 3 claims to be player 2: the host passes it on as player 3's.
    const LanEvents shown = network[0].host->receive(2, "s2hello");
    EXPECT_EQ(shown, (LanEvents{{LanEvent::Kind::Chat, 3, "hello"}}));
    ASSERT_EQ(network[1].inbox.size(), 1U);
    EXPECT_EQ(network[1].inbox.front().second, "s3hello");
    // The line goes to players 2 and 4 but not back to its author.
    EXPECT_TRUE(network[2].inbox.empty());
    EXPECT_EQ(network[3].inbox.size(), 1U);
    EXPECT_EQ(network[1].client->receive("s3hello"), (LanEvents{{LanEvent::Kind::Chat, 3, "hello"}}));
    // sendChat returns the text it shows; the line it sends carries the host's number, 1.
    EXPECT_EQ(network[0].host->sendChat("hi all"), "hi all");
    EXPECT_EQ(network[2].inbox.back().second, "s1hi all");
}

TEST(LanGame, CardMessageWithSlotZeroSkipsTheSeatToAct) {
    DealtPair pair;
    Machine& client = pair.client();
    GameState position = client.state();
    // Seat 2 is marked as not playing and is next to act.
    position.Phase = Phase::trickTurn(2);
    position.Started = DealStart::Begun;
    position.TrickPos = 2;
    position.Plays[2] = 0;
    client.engine.loadPosition(position);
    // A card with slot 0 from player 1 plays nothing, so the turn moves on to seat 3 and the trick
    // stays empty at seat 2.
    client.client->receive("h90#10000");
    const GameState& state = client.state();
    EXPECT_EQ(state.Phase, Phase::trickTurn(3));
    EXPECT_EQ(state.TrickPos, 3);
    EXPECT_EQ(state.trick.cards[2], EmptyCard);
    // The skipped seat is then treated as a seat without trumps.
    EXPECT_TRUE(state.isNoTrumpSeat(2));
}

// Whatever arrives, reading never crashes and leaves a table whose hands still add up.
TEST(LanGame, RandomBytesNeverBreakATable) {
    std::mt19937 random(5);
    // The alphabet mixes message letters, digits, placeholder characters and high bytes, so random
    // text often comes close to real messages.
    const std::string alphabet = std::string("hbsqcao0123456789#xm+") + '\xD2' + '\xEF' + '\xF7' + '\xC2';
    for (int trial = 0; trial < 2000; ++trial) {
        DealtPair pair;
        // Even trials feed the host on connection 1 and odd trials feed the client, each time on a
        // fresh dealt table.
        Machine& target = trial % 2 == 0 ? pair.host() : pair.client();
        const int length = std::uniform_int_distribution<int>(0, 130)(random);
        std::string text;
        for (int i = 0; i < length; ++i) {
            text += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
        }
        // One trial in three starts with 'h', the first letter of a step, so the step decoder gets
        // more of the input.
        if (trial % 3 == 0 && !text.empty()) text[0] = 'h';
        if (target.isHost()) {
            target.host->receive(1, text);
        } else {
            target.client->receive(text);
        }
        const GameState& state = target.state();
        for (int seat = 1; seat <= 4; ++seat) {
            ASSERT_EQ(state.handCount[seat], state.hands[seat].cardCount()) << text;
        }
    }
}

}  // namespace
