/*
 * Checks the LAN text messages. The handshake, seat-grant, roster-update and chat formats must
 * round-trip through their encoders and parsers. MessageStream must cut whole messages out of
 * reads split anywhere. Each stream case feeds its reads in order and drains every complete
 * message after each read. It then compares the messages and the number of bytes still buffered.
 * The last test feeds a four-message run one byte at a time, so no split point may lose or merge a
 * message.
 */
#include "net/game_message.h"
#include "net/lan_message.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace torlin::net;

const std::string Step = "h01#2000m";

// Builds a deal whose position n holds card number n, so its encoding is fixed and known in
// advance; 25 is passed as the second value.
std::string sortedDeal() {
    torlin::engine::Deck deck{};
    for (int position = 1; position <= torlin::engine::CardCount; ++position) {
        const auto card = torlin::engine::cardFromNumber(position);
        deck[position] = {card, torlin::engine::rankValue(card.rank), 0};
    }
    return encodeDeal(deck, 25);
}
const std::string Deal = sortedDeal();

// next() yields messages until none is complete; a partial tail stays buffered for the following
// append.
std::vector<std::string> splitAll(MessageStream& stream) {
    std::vector<std::string> messages;
    while (auto message = stream.next()) messages.push_back(*message);
    return messages;
}

TEST(LanMessages, HandshakeAndChatTextsRoundTrip) {
    // The greeting has a fixed length: "Bea" is padded to four characters, a nine-letter name
    // still gives GreetingLength characters, and a greeting differing in one prefix character is
    // refused.
    EXPECT_EQ(encodeGreeting("Bea"), "qim5325connect1Bea ");
    EXPECT_EQ(encodeGreeting("Alexander").size(), GreetingLength);
    EXPECT_EQ(parseGreeting("qim5325connect1Bea "), "Bea ");
    EXPECT_FALSE(parseGreeting("qim5425connect1Bea "));

    const PlayerNames names{"Host", "Bea ", "PC  ", "PC  "};
    const std::string grant = encodeSeatGrant(2, names);
    EXPECT_EQ(grant, "connect2+2HostBea PC  PC  ");
    ASSERT_TRUE(parseSeatGrant(grant));
    EXPECT_EQ(parseSeatGrant(grant)->player, 2);
    EXPECT_EQ(parseSeatGrant(grant)->names, names);
    // A grant whose number after the plus is 5 instead of 2 is refused.
    EXPECT_FALSE(parseSeatGrant("connect2+5HostBea PC  PC  "));

    const std::string update = encodeRosterUpdate(3, names);
    EXPECT_EQ(update, "connect3+HostBea PC  PC  ");
    EXPECT_EQ(parseRosterUpdate(update)->player, 3);
    EXPECT_FALSE(parseRosterUpdate("connect2+HostBea PC  PC  "));

    // Chat text is cut to 15 characters after the two-character header; author 9 is refused.
    EXPECT_EQ(encodeChat(3, "a line longer than fifteen"), "s3a line longer t");
    EXPECT_EQ(parseChat("s4hello")->author, 4);
    EXPECT_EQ(parseChat("s4hello")->text, "hello");
    EXPECT_FALSE(parseChat("s9hello"));
}

struct StreamCase {
    const char* what;
    std::vector<std::string> reads;
    std::vector<std::string> expected;
    // Bytes that must remain in the stream after all reads; only cases ending on a partial message
    // set it.
    std::size_t leftOver = 0;
};

TEST(LanMessages, TheStreamCutsWholeMessagesWhateverTheReads) {
    const std::string grant = encodeSeatGrant(3, {"Host", "Bea ", "Cy  ", "PC  "});
    // A chat line has no terminator, so it takes the rest of its read, up to 15 text characters,
    // or stops where a step begins. Unrecognised bytes discard everything buffered after them, but
    // messages already cut before them survive.
    const std::vector<StreamCase> cases = {
        {"two steps in one read", {Step + Step}, {Step, Step}},
        {"a step cut by the network", {"h01#", "2000m"}, {Step}},
        {"a deal cut in three", {Deal.substr(0, 50), Deal.substr(50, 50), Deal.substr(100)}, {Deal}},
        {"what follows a deal", {Deal + Step}, {Deal, Step}},
        {"what follows a grant", {grant + Deal}, {grant, Deal}},
        {"a roster update, then abort", {"connect4+HostBea Cy  Dee abort"}, {"connect4+HostBea Cy  Dee ", "abort"}},
        {"a chat line is the rest of its read", {"s2hi there"}, {"s2hi there"}},
        {"a step after a chat line", {"s2hi" + Step}, {"s2hi", Step}},
        {"a chat line ends at its longest", {"s2" + std::string(20, 'x')}, {"s2" + std::string(15, 'x')}},
        {"half a step waits", {"h01#2"}, {}, 5},
        {"a lone chat letter waits", {"s"}, {}, 1},
        {"garbage is dropped with its read", {"zzz" + Step}, {}},
        {"garbage after a message", {Step + "x" + Step}, {Step}},
        {"a greeting", {"qim5325conn", "ect1Bea "}, {"qim5325connect1Bea "}},
        {"a word that only starts like a grant", {"connectX+"}, {}},
    };
    for (const StreamCase& test : cases) {
        MessageStream stream;
        std::vector<std::string> messages;
        for (const std::string& read : test.reads) {
            stream.append(read);
            for (const std::string& message : splitAll(stream)) messages.push_back(message);
        }
        EXPECT_EQ(messages, test.expected) << test.what;
        EXPECT_EQ(stream.buffered(), test.leftOver) << test.what;
    }
}

TEST(LanMessages, AMessageRunSplitAtEveryByteComesOutWhole) {
    // Grant, deal, step and abort are framed differently, and splitting at every byte must still
    // yield exactly these four.
    const std::string run = encodeSeatGrant(2, {"Host", "Bea ", "PC  ", "PC  "}) + Deal + Step + "abort";
    MessageStream stream;
    std::vector<std::string> messages;
    for (const char byte : run) {
        stream.append(std::string_view(&byte, 1));
        for (const std::string& message : splitAll(stream)) messages.push_back(message);
    }
    ASSERT_EQ(messages.size(), 4U);
    EXPECT_EQ(messages[1], Deal);
    EXPECT_TRUE(decodeDeal(messages[1], true));
    EXPECT_EQ(messages[2], Step);
    EXPECT_EQ(stream.buffered(), 0U);
}

}  // namespace
