// Writes the seed inputs of every fuzz target into <corpus>/<target>/: real messages of each
// kind, runs of them, cut pieces and near misses, and for the tables whole games played
// through the same sessions the targets use. Usage: fuzz_seeds <corpus folder>.
#include "net/game_message.h"
#include "net/lan_message.h"
#include "table_fixture.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <numeric>

using namespace torlin;
using engine::Choice;
using engine::Mover;
using engine::StepMessage;
using Kind = engine::StepMessage::Kind;

namespace {

// Root folder of the corpus, set by main from its one argument before any seed function runs; each
// target gets its own folder under it.
std::filesystem::path corpus;

// Creates the target's folder if needed and writes the bytes unchanged in binary mode; a second
// write under the same name replaces the first file.
void write(const std::string& target, const std::string& name, std::string_view bytes) {
    const std::filesystem::path folder = corpus / target;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary) << bytes;
}

std::string step(const StepMessage& message, int player) { return net::encodeStep(message, player); }

// Builds a deck from the card numbers 1 to CardCount in an order fixed by the seed, so the same
// seed gives the same deal in every run of this program.
engine::Deck shuffledDeck(std::uint64_t seed) {
    std::vector<int> numbers(engine::CardCount);
    std::iota(numbers.begin(), numbers.end(), 1);
    fuzz::Random random(seed);
    // Walks from the last position down to the second and swaps each with a position drawn from 0
    // to itself, so no card is lost or repeated.
    for (int last = engine::CardCount - 1; last > 0; --last) {
        std::swap(numbers[static_cast<std::size_t>(last)], numbers[static_cast<std::size_t>(random.uniform(0, last))]);
    }
    // Positions run from 1 to CardCount, so entry 0 keeps its value-initialised state; each card
    // gets its rank's value and 0 as its third field.
    engine::Deck deck{};
    for (int position = 1; position <= engine::CardCount; ++position) {
        const engine::CardCode card = engine::cardFromNumber(numbers[static_cast<std::size_t>(position - 1)]);
        deck[position] = {card, engine::rankValue(card.rank), 0};
    }
    return deck;
}

// Each name is four characters, shorter ones padded with spaces, matching the fixed name fields of
// the seat-grant and roster-update encodings.
const net::PlayerNames Names{"Host", "Bea ", "Cyru", "Dee "};
const net::PlayerNames TwoPeople{"Host", "Bea ", "PC  ", "PC  "};
// Same four-character layout but with bytes above 127, used for the windows-1251 seeds of every
// handshake target.
const net::PlayerNames Windows1251Names{"\xC0\xED\xFF ", "\xC1\xEE\xF0\xE8", "PC  ", "PC  "};

// Deal seeds differ only by the shuffle seed and score; 25 is the score when none is given.
std::string deal(std::uint64_t seed, int score = 25) { return net::encodeDeal(shuffledDeck(seed), score); }

// One encoded step per kind, with person and computer variants of decisions and exchanges, then
// hand-written strings and joined steps for the decode_step target.
void stepSeeds() {
    const std::string t = "decode_step";
    write(t, "decision-computer", step({.kind = Kind::Decision}, 3));
    write(t, "decision-person-plays", step({.kind = Kind::Decision, .mover = Mover::Human, .choice = Choice::Play}, 2));
    write(t, "decision-person-passes", step({.kind = Kind::Decision, .mover = Mover::Human}, 4));
    write(t, "exchange-start", step({.kind = Kind::ExchangeStart}, 1));
    write(t, "exchange-computer", step({.kind = Kind::Exchange}, 1));
    write(t, "exchange-person-two", step({.kind = Kind::Exchange, .mover = Mover::Human, .slots = {1, 3, 0, 0}}, 2));
    write(t, "exchange-person-four", step({.kind = Kind::Exchange, .mover = Mover::Human, .slots = {2, 3, 4, 5}}, 3));
    write(t, "exchange-person-none", step({.kind = Kind::Exchange, .mover = Mover::Human}, 4));
    write(t, "draw", step({.kind = Kind::Draw}, 1));
    write(t, "play-start", step({.kind = Kind::PlayStart}, 1));
    // Slots 0 to 5 with origins cycling through 1 to 4: slot 0 comes from player 1, slot 3 from
    // player 4, slot 4 from player 1 again, slot 5 from player 2.
    for (int slot = 0; slot <= 5; ++slot) {
        write(t, "card-" + std::to_string(slot), step({.kind = Kind::Card, .slot = slot}, 1 + slot % 4));
    }
    write(t, "trick-cleared", step({.kind = Kind::TrickCleared}, 1));
    write(t, "sum-up", step({.kind = Kind::SumUp}, 1));
    // Origin 0 is given to the encoder directly, a value outside the players 1 to 4 used above.
    write(t, "online-origin-0", step({.kind = Kind::Card, .slot = 2}, 0));
    // Written as literal strings so the decoder sees inputs no call to encodeStep produces.
    write(t, "bad-origin", "h01#x000m");
    write(t, "bad-choice", "h0x#20000");
    write(t, "bad-exchange-slot", "h40#2a00m");
    write(t, "bad-fourth-slot", "h40x21 3m");
    write(t, "card-slot-9", "h99#10000");
    write(t, "unknown-kind", "h71#20000");
    write(t, "not-a-step", "x01#20000");
    // A valid step followed by extra bytes, and two steps back to back, give the decoder inputs
    // longer than one step.
    write(t, "trailing", step({.kind = Kind::Decision, .choice = Choice::Play}, 2) + "EXTRA");
    write(t, "two-steps", step({.kind = Kind::Draw}, 1) + step({.kind = Kind::PlayStart}, 1));
}

void dealSeeds() {
    const std::string t = "decode_deal";
    // Deck in card-number order, position n holding cardFromNumber(n), next to the shuffled ones.
    engine::Deck sorted{};
    for (int position = 1; position <= engine::CardCount; ++position) {
        const engine::CardCode card = engine::cardFromNumber(position);
        sorted[position] = {card, engine::rankValue(card.rank), 0};
    }
    write(t, "sorted-25", net::encodeDeal(sorted, 25));
    write(t, "shuffled-30", deal(1, 30));
    write(t, "shuffled-99", deal(2, 99));
    write(t, "shuffled-00", deal(3, 0));
    write(t, "shuffled-05", deal(4, 5));
    // The first OnlineDealLength characters of a deal; one-short below is one character fewer, and
    // online-and-more adds a step after them.
    write(t, "online", deal(5).substr(0, net::OnlineDealLength));
    write(t, "online-and-more", deal(6).substr(0, net::OnlineDealLength) + "h01#20000");
    write(t, "one-short", deal(7).substr(0, net::OnlineDealLength - 1));
    // Copies the characters at indexes 1 and 2 over those at 3 and 4 of an otherwise valid deal.
    std::string repeated = deal(8);
    repeated[3] = repeated[1];
    repeated[4] = repeated[2];
    write(t, "repeated-card", repeated);
    std::string unknown = deal(9);
    unknown[1] = '5';
    write(t, "unknown-card", unknown);
    std::string badValue = deal(10);
    // One character of a valid deal overwritten, here and in bad-score below, so the rest of the
    // message stays well formed.
    badValue[80] = 'x';
    write(t, "bad-value", badValue);
    std::string badScore = deal(11);
    badScore[110] = ' ';
    write(t, "bad-score", badScore);
    write(t, "then-a-step", deal(12) + step({.kind = Kind::Decision}, 1));
    // A whole deal whose first character is replaced by 'c'.
    write(t, "not-a-deal", "c" + deal(13).substr(1));
    // What a host really sends.
    fuzz::Network network(14, 1);
    network.host.table.closeJoining();
    net::seatPlayers(network.host.engine, 1, 0, network.host.table.names());
    network.host.engine.startNewGame({.playerSlot = 1, .initialScore = 30, .playerName = "Host"});
    // Takes the last message queued for the first client; back() needs that list to be non-empty
    // when the game starts.
    write(t, "from-a-host", network.host.sent.toClient[0].back());
}

// t is reassigned for each of the four handshake targets, so it is not const here.
void handshakeSeeds() {
    std::string t = "greeting";
    write(t, "bea", net::encodeGreeting("Bea"));
    // A name longer than four characters, whose greeting carries only fourCharacters of it.
    write(t, "long-name", net::encodeGreeting("Alexander"));
    write(t, "no-name", net::encodeGreeting(""));
    write(t, "windows-1251", net::encodeGreeting("\xC0\xED\xFF"));
    // Hand-written strings close to a real greeting: a changed head character, a cut head, and the
    // head alone.
    write(t, "other-game", "qim5425connect1Bea ");
    write(t, "other-version", "qim5326connect1Bea ");
    write(t, "cut", "qim5325conn");
    write(t, "head-only", "qim5325connect1");
    write(t, "then-a-step", net::encodeGreeting("Dee") + step({.kind = Kind::Decision}, 2));
    // A message of another kind, so the greeting target also sees a seat grant.
    write(t, "a-grant", net::encodeSeatGrant(2, TwoPeople));
    write(t, "empty", "");

    t = "seat_grant";
    // One grant for each seat from 2 to 4 with the same names.
    for (int player = 2; player <= 4; ++player) {
        write(t, "player-" + std::to_string(player), net::encodeSeatGrant(player, Names));
    }
    write(t, "two-people", net::encodeSeatGrant(2, TwoPeople));
    write(t, "windows-1251", net::encodeSeatGrant(3, Windows1251Names));
    // Literal grants naming seats 5 and 1, outside the 2 to 4 the loop above encodes.
    write(t, "player-5", "connect2+5HostBea PC  PC  ");
    write(t, "player-1", "connect2+1HostBea PC  PC  ");
    write(t, "one-short", net::encodeSeatGrant(2, Names).substr(0, net::SeatGrantLength - 1));
    write(t, "no-plus", "connect2-2HostBea PC  PC  ");
    write(t, "head-only", "connect2+");
    write(t, "an-update", net::encodeRosterUpdate(3, Names));
    write(t, "then-a-deal", net::encodeSeatGrant(2, TwoPeople) + deal(20));

    t = "roster_update";
    write(t, "player-3", net::encodeRosterUpdate(3, Names));
    write(t, "player-4", net::encodeRosterUpdate(4, Names));
    write(t, "windows-1251", net::encodeRosterUpdate(3, Windows1251Names));
    // Literal updates naming seat 2 and 5, outside the 3 and 4 encoded above.
    write(t, "player-2", "connect2+HostBea PC  PC  ");
    write(t, "player-5", "connect5+HostBea PC  PC  ");
    write(t, "no-plus", "connect3HostBea PC  PC  x");
    write(t, "one-short", net::encodeRosterUpdate(4, Names).substr(0, net::RosterUpdateLength - 1));
    write(t, "a-grant", net::encodeSeatGrant(3, Names));
    write(t, "then-abort", net::encodeRosterUpdate(4, Names) + "abort");

    // One chat line per author 1 to 4, then edge lengths, a non-ASCII text and inputs that are not
    // chat lines.
    t = "chat";
    for (int author = 1; author <= 4; ++author) write(t, "author-" + std::to_string(author), net::encodeChat(author, "hello"));
    write(t, "empty-line", net::encodeChat(2, ""));
    // The text is fifteen characters, one fewer than too-long's twenty-six.
    write(t, "longest", net::encodeChat(3, "fifteen letters"));
    write(t, "too-long", "s2a line longer than fifteen");
    write(t, "windows-1251", net::encodeChat(4, "\xCF\xF0\xE8\xE2\xE5\xF2"));
    write(t, "author-0", "s0hi");
    write(t, "author-9", "s9hi");
    write(t, "lone-s", "s");
    write(t, "a-step-inside", "s2" + step({.kind = Kind::Decision}, 2));
    write(t, "abort-inside", "s3abort");
}

// Mode 0 of the stream target: the cuts, then the bytes as they are.
std::string asItIs(std::vector<unsigned char> cuts, std::string_view bytes) {
    // Byte 0 carries the cut count minus one shifted past bit 0, with bit 0 clear for mode 0; the
    // stream target reads it back as (byte >> 1) % 8 + 1, so {50, 50, 255} writes 4 and is read as
    // 3 cuts. Calls pass one to eight cuts so the count survives that round trip.
    std::string input(1, static_cast<char>((cuts.size() - 1) << 1));
    for (const unsigned char cut : cuts) input += static_cast<char>(cut);
    return input + std::string(bytes);
}

// Mode 1: the cuts, then each message described by its kind and the characters after its head.
std::string describe(std::vector<unsigned char> cuts, const std::vector<std::string>& messages) {
    // Same count encoding as asItIs, with bit 0 set so the stream target builds the messages
    // itself from the description that follows.
    std::string input(1, static_cast<char>(((cuts.size() - 1) << 1) | 1));
    for (const unsigned char cut : cuts) input += static_cast<char>(cut);
    for (const std::string& message : messages) {
        // Each message becomes the selector byte the stream target reads modulo 7, followed by the
        // characters it takes after its own fixed head, so the rebuilt message equals the
        // original.
        switch (message.front()) {
            case 'h': input += '\0' + message.substr(1); break;
            case 'b': input += '\1' + message.substr(1); break;
            case 'a': input += '\2'; break;
            // The target re-adds the three-character head, so only the characters after it are
            // written.
            case 'q': input += '\3' + message.substr(3); break;
            // Index 7 tells a grant ('2' → selector 4) from an update (selector 5, then 0 for '3'
            // or 1 for '4'); both drop the nine-character head, which the target rebuilds.
            case 'c':
                if (message[7] == '2') {
                    input += '\4' + message.substr(9);
                } else {
                    input += std::string{'\5', message[7] == '3' ? '\0' : '\1'} + message.substr(9);
                }
                break;
            // Chat: selector 6, then the text length (size minus 's' and author), then author and
            // text; "s2hi" becomes 6, 2, '2', 'h', 'i'. The target capitalises h, b, a, q and c in
            // chat text, so that line comes back as "s2Hi".
            default: input += std::string{'\6', static_cast<char>(message.size() - 2)} + message.substr(1); break;
        }
    }
    return input;
}

// Seeds for the message_stream target; a cut list cycles over the reads, 255 is the largest cut
// one byte can hold.
void streamSeeds() {
    const std::string t = "message_stream";
    const std::string a = step({.kind = Kind::Decision, .mover = Mover::Human, .choice = Choice::Play}, 2);
    const std::string b = step({.kind = Kind::Card, .slot = 3}, 1);
    const std::string d = deal(30, 25);
    const std::string grant = net::encodeSeatGrant(3, Names);
    const std::string update = net::encodeRosterUpdate(4, Names);
    const std::string greeting = net::encodeGreeting("Bea");
    // a, b, d, grant, update and greeting are real encoded messages, so only the cuts and the
    // joining differ between seeds.
    write(t, "two-steps", asItIs({255}, a + b));
    write(t, "step-cut", asItIs({4, 255}, a));
    write(t, "deal-in-three", asItIs({50, 50, 255}, d));
    // A single cut of 1 repeats, so the deal arrives one byte per read.
    write(t, "deal-byte-by-byte", asItIs({1}, d));
    write(t, "deal-then-step", asItIs({255}, d + a));
    write(t, "grant-update-deal", asItIs({200}, grant + update + d));
    write(t, "grant-update-deal-cut", asItIs({20, 7, 90}, grant + update + d));
    write(t, "chat-then-step", asItIs({255}, "s2hi" + a));
    write(t, "chat-cut", asItIs({3, 255}, "s2hello there"));
    write(t, "chat-too-long", asItIs({255}, "s2" + std::string(20, 'x')));
    write(t, "chat-then-abort", asItIs({255}, "s3bye" + std::string(net::AbortMessage)));
    write(t, "garbage-then-step", asItIs({255}, "zzz" + a));
    write(t, "garbage-between", asItIs({255}, a + "x" + b));
    write(t, "garbage-own-read", asItIs({3, 255}, "zzz" + a));
    write(t, "abort", asItIs({255}, net::AbortMessage));
    write(t, "abort-cut", asItIs({2, 255}, net::AbortMessage));
    write(t, "greeting-cut", asItIs({11, 255}, greeting));
    // A cut of 0 is an empty read followed by a one-byte read, then reads of 3, repeating.
    write(t, "empty-reads", asItIs({0, 3}, a + b));
    write(t, "not-quite-connect", asItIs({255}, "connectX+"));
    write(t, "connect-cut-at-player", asItIs({8, 255}, grant));
    write(t, "lone-s", asItIs({255}, "s"));
    write(t, "half-step", asItIs({255}, a.substr(0, 5)));
    write(t, "abor-then-step", asItIs({255}, "abor" + a));
    // Mode 1 seeds; in that mode a read that reaches a chat line is stretched to the end of that
    // line.
    write(t, "messages-whole", describe({255}, {a, d, std::string(net::AbortMessage), greeting, grant, update}));
    write(t, "messages-cut", describe({1, 7, 30}, {grant, update, d, a, b}));
    // "s4fifteen letter" has fourteen characters of text, written as length 14.
    write(t, "messages-chat", describe({255}, {"s2hi", a, "s3", b, "s4fifteen letter"}));
    write(t, "messages-chat-cut", describe({2, 5}, {a, "s1well done", d, "s4x"}));
    write(t, "messages-empty-reads", describe({0, 9}, {a, b, a}));
}

// Whole games in the host target's sessions: the host's own moves and the real client's are
// actions, the first client's bytes are reads (played by a real table here).
void hostGame(std::uint8_t setup, int rounds, const std::string& name) {
    // Uses the same setup byte for the session and the record writer, so the target, which takes
    // its setup from byte 0, rebuilds the same table before replaying the records.
    fuzz::HostSession session(setup);
    fuzz::RecordWriter writer(setup);
    fuzz::ClientMachine& first = *session.network.clients[0];
    // Hands the first client everything the host queued for it, emptying that queue through
    // std::exchange, then drops what other connections got, as the target does after each record.
    const auto hearHost = [&] {
        for (const std::string& text : std::exchange(session.network.host.sent.toClient[0], {})) first.table.receive(text);
        session.network.host.sent.clear();
    };
    for (int round = 0; round < rounds; ++round) {
        // rounds is only a limit; a game that reaches its result screen stops early.
        if (session.network.host.engine.state().Phase.is(engine::Stage::GameResultShown)) break;
        session.act(fuzz::HostSession::HostMoves, 1);
        writer.action(fuzz::HostSession::HostMoves);
        session.checkInvariants();
        hearHost();
        // Only when the session has a mirror are its moves taken and recorded as a separate
        // action, followed by the same check and delivery.
        if (session.mirror() != nullptr) {
            session.act(fuzz::HostSession::MirrorMoves, 1);
            writer.action(fuzz::HostSession::MirrorMoves);
            session.checkInvariants();
            hearHost();
        }
        // The first client plays with a real engine; each message it sends becomes a read record,
        // replayed into the session at once so the recording holds exactly the bytes the target
        // will see.
        fuzz::moveOwnSeat(first.engine);
        for (const std::string& text : std::exchange(first.sent.toHost, {})) {
            session.receive(text);
            writer.read(text);
            session.checkInvariants();
            hearHost();
        }
    }
    // The recording is written even when the game stopped early.
    write("host_table", name, writer.text());
}

void hostSeeds() {
    // Setup % 3: one joined client, two, an open table; setup / 3 % 16 + 5: the initial score.
    for (const std::uint8_t setup : {0, 3, 42, 45}) hostGame(setup, 4000, "game-one-client-" + std::to_string(setup));
    // Setups 1, 4, 43 and 46 all give 1 modulo 3 (two clients), with scores 5, 6, 19 and 20.
    for (const std::uint8_t setup : {1, 4, 43, 46}) hostGame(setup, 4000, "game-two-clients-" + std::to_string(setup));
    // Short recordings of a game's start, next to the long ones.
    hostGame(0, 12, "opening-one-client");
    hostGame(1, 40, "first-tricks-two-clients");

    using Action = fuzz::HostSession::Action;
    const std::string t = "host_table";
    {
        // Setup 2 gives 2 modulo 3 and a score of 0 + 5 = 5.
        fuzz::RecordWriter open(2);  // an open table
        open.read(net::encodeGreeting("Bea"));
        open.action(Action::NextConnection);
        open.read("garbage" + net::encodeGreeting("Cyrus"));
        open.read(net::encodeGreeting("Cyrus"));
        open.action(Action::NextConnection);
        open.read(net::encodeGreeting("Dee"));
        open.read(net::encodeGreeting("Dee"));  // a second greeting changes nothing
        open.action(Action::NextConnection);
        open.read(net::encodeGreeting("Eve"));  // a fifth person
        open.action(Action::StartGame);
        open.action(Action::HostMoves, 4);
        write(t, "open-four-greet-then-start", open.text());
    }
    {
        // Setup 5: 5 % 3 = 2, again an open table, with score 5 / 3 % 16 + 5 = 6.
        fuzz::RecordWriter open(5);
        open.read("s2early");  // a line before a greeting
        open.read(net::encodeGreeting("Bea").substr(0, 8));
        open.read(net::encodeGreeting("Bea").substr(8) + "s2hello");
        open.action(Action::CloseConnection);
        open.action(Action::StartGame);
        open.read(net::encodeGreeting("Late"));
        open.action(Action::HostMoves, 4);
        write(t, "open-join-leave-start", open.text());
    }
    {
        // Setup 0: one joined client and score 5; the reads claim seats, send other message kinds
        // in one read, and come from new connections.
        fuzz::RecordWriter one(0);
        one.action(Action::HostMoves, 3);
        one.read("s3claims to be 3");
        one.read(step({.kind = Kind::Decision, .mover = Mover::Human, .choice = Choice::Play}, 3));
        one.read(step({.kind = Kind::Decision, .mover = Mover::Human, .choice = Choice::Play}, 2));
        one.read(step({.kind = Kind::Draw}, 2) + step({.kind = Kind::SumUp}, 2));
        one.read(deal(40) + net::encodeSeatGrant(2, Names) + "abort");
        one.action(Action::NextConnection);
        one.read(net::encodeGreeting("Stranger"));
        one.read(step({.kind = Kind::Decision}, 2));
        one.action(Action::NextConnection);
        one.action(Action::CloseConnection);
        one.read(step({.kind = Kind::Decision}, 2));
        one.action(Action::HostMoves, 4);
        write(t, "one-client-claims-and-strangers", one.text());
    }
    {
        // Setup 1: two clients, score 5; the reads carry a repeated exchange slot, card slot 9 and
        // a step inside a chat line.
        fuzz::RecordWriter two(1);
        two.action(Action::MirrorMoves, 2);
        two.read(step({.kind = Kind::Exchange, .mover = Mover::Human, .slots = {1, 1, 5, 0}}, 2));
        two.read(step({.kind = Kind::Card, .slot = 9}, 2));
        two.read("s2" + step({.kind = Kind::Decision}, 2));
        two.action(Action::HostMoves, 4);
        two.action(Action::MirrorMoves, 4);
        write(t, "two-clients-bad-steps", two.text());
    }
}

// Whole games in the client target's sessions: the host's bytes to the client are reads, the
// client's own moves actions; the host and the other clients are real tables.
void clientGame(std::uint8_t setup, int rounds, const std::string& name) {
    // Reads here are only the host's bytes to this client; the other clients and the host are
    // played by real tables.
    fuzz::ClientSession session(setup);
    fuzz::RecordWriter writer(setup);
    fuzz::Network& network = session.network;
    // Index of this client among network.clients; player 2 is index 0, player 4 index 2.
    const auto me = static_cast<std::size_t>(session.player - 2);
    for (int round = 0; round < rounds; ++round) {
        if (network.host.engine.state().Phase.is(engine::Stage::GameResultShown)) break;
        fuzz::moveOwnSeat(network.host.engine);
        // Each client's queue is emptied in turn, so what reaches this client is recorded in the
        // order the host sent it.
        for (std::size_t index = 0; index < network.clients.size(); ++index) {
            for (const std::string& text : std::exchange(network.host.sent.toClient[index], {})) {
                if (index == me) {
                    session.receive(text);
                    writer.read(text);
                    session.checkInvariants();
                } else {
                    network.clients[index]->table.receive(text);
                }
            }
            if (index != me) fuzz::moveOwnSeat(network.clients[index]->engine);
        }
        // This client's own moves come after the others have heard the host and moved, then every
        // client's messages are delivered to the host.
        session.act(fuzz::ClientSession::OwnMoves, 1);
        writer.action(fuzz::ClientSession::OwnMoves);
        session.checkInvariants();
        for (std::size_t index = 0; index < network.clients.size(); ++index) network.deliverToHost(index);
    }
    // Written even when the game ended before rounds ran out.
    write("client_table", name, writer.text());
}

void clientSeeds() {
    // Setup % 4: seated as player 2, 3 or 4, or only greeted; setup / 4 % 16 + 5: the score.
    for (const std::uint8_t setup : {0, 1, 2, 40, 41, 42}) {
        // Setups 0, 1, 2 and 40, 41, 42 seat players 2, 3 and 4 with scores 5 and 15 (40 / 4 % 16
        // + 5); setup 41 is named game-player-3-41.
        clientGame(setup, 4000, "game-player-" + std::to_string(2 + setup % 4) + "-" + std::to_string(setup));
    }
    // Short recordings of a game's start, next to the long games.
    clientGame(0, 15, "opening-player-2");
    clientGame(2, 60, "first-tricks-player-4");

    using Action = fuzz::ClientSession::Action;
    const std::string t = "client_table";
    // Steps from player 1, the host, playing and passing in the decision round.
    const std::string play = step({.kind = Kind::Decision, .mover = Mover::Human, .choice = Choice::Play}, 1);
    const std::string pass = step({.kind = Kind::Decision}, 1);
    {
        // Setup 3: 3 % 4 = 3 and score 5.
        fuzz::RecordWriter lone(3);  // only greeted
        lone.read(net::encodeSeatGrant(2, TwoPeople));
        lone.read(deal(50, 20));
        lone.read(play + pass + pass + play);
        lone.read(step({.kind = Kind::ExchangeStart}, 1));
        lone.action(Action::OwnMoves, 4);
        write(t, "greeted-grant-deal-steps", lone.text());
    }
    {
        // Setup 7: greeted only, score 6; the first read arrives before any grant.
        fuzz::RecordWriter lone(7);
        lone.read(play + deal(51) + net::encodeRosterUpdate(3, Names));  // before the grant: nothing
        lone.read(net::encodeSeatGrant(2, TwoPeople) + deal(51));
        lone.read(net::encodeRosterUpdate(3, Names));
        lone.read(net::encodeRosterUpdate(4, Names) + "s3hi");
        lone.read(net::encodeSeatGrant(4, Names));  // seated already
        lone.action(Action::OwnMoves, 2);
        lone.read("abort" + play);
        lone.read(play);
        write(t, "greeted-roster-abort", lone.text());
    }
    {
        // Setup 11: greeted only, score 7; a step is cut into two reads after four bytes.
        fuzz::RecordWriter waiting(11);
        waiting.read(net::encodeSeatGrant(3, Names));
        waiting.action(Action::OwnMoves, 2);
        waiting.read(play.substr(0, 4));
        waiting.read(play.substr(4) + pass);
        write(t, "greeted-steps-before-deal", waiting.text());
    }
    {
        // Setup 0: seated as player 2; the exchange slots 1 to 4 repeat for all four players, and
        // the cards use slot 9.
        fuzz::RecordWriter seated(0);
        seated.read(play + play + play + play);
        seated.read(step({.kind = Kind::ExchangeStart}, 1));
        for (int exchange = 0; exchange < 4; ++exchange) {
            seated.read(step({.kind = Kind::Exchange, .mover = Mover::Human, .slots = {1, 2, 3, 4}}, 1));
        }
        seated.read(step({.kind = Kind::Draw}, 1) + step({.kind = Kind::PlayStart}, 1));
        // Four card steps with slot 9, the same value the decode_step seed card-slot-9 uses.
        for (int card = 0; card < 4; ++card) seated.read(step({.kind = Kind::Card, .slot = 9}, 1));
        seated.read(step({.kind = Kind::TrickCleared}, 1));
        seated.action(Action::OwnMoves, 4);
        write(t, "seated-everyone-exchanges-four", seated.text());
    }
    {
        // Setup 4: seated as player 2 with score 6.
        fuzz::RecordWriter seated(4);
        seated.read(pass + pass);
        seated.read(deal(52, 7));  // a new deal mid-deal
        seated.read("s1hi" + pass);
        seated.read(net::encodeRosterUpdate(4, Names));
        seated.action(Action::OwnMoves, 3);
        seated.read(step({.kind = Kind::SumUp}, 1));
        write(t, "seated-deal-again-and-roster", seated.text());
    }
}

}  // namespace

// Exit code 2 on wrong usage; the seed functions write into separate target folders.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_seeds <corpus folder>\n";
        return 2;
    }
    // Set before any seed function runs, since write builds every path from it.
    corpus = argv[1];
    stepSeeds();
    dealSeeds();
    handshakeSeeds();
    streamSeeds();
    hostSeeds();
    clientSeeds();
    return 0;
}
