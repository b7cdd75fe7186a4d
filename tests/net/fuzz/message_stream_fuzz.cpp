// MessageStream over reads cut where the input says.
//
// Byte 0: bit 0 picks the mode, the next bits how many cut bytes follow (1 to 8). A cut byte is
// a read's length; 0 is an empty read followed by a one-byte read. Mode 0 feeds the rest of the
// input as it is and checks what the stream returns, keeps and drops. Mode 1 reads the rest as
// a list of messages, sends them with reads that never split a chat line and always end one
// (the one place the wire cannot tell where a message ends), and expects them back exactly.
#include "fuzz_support.h"
#include "net/game_message.h"
#include "net/lan_message.h"

#include <vector>

using namespace torlin;
using fuzz::check;

namespace {

constexpr std::string_view ConnectHead = "connect";
constexpr std::size_t ChatLimit = 2 + net::ChatTextLimit;

class Cuts {
public:
    explicit Cuts(std::string_view sizes) : sizes_(sizes) {}
    // The next read's length, 0 for an empty read.
    std::size_t next() {
        if (sizes_.empty()) return 1;
        return static_cast<unsigned char>(sizes_[index_++ % sizes_.size()]);
    }

private:
    std::string_view sizes_;
    std::size_t index_ = 0;
};

// The length a message of this kind has, when its first characters tell it; 0 for a chat line
// or a text that starts no message.
std::size_t fixedLength(std::string_view text) {
    switch (text.front()) {
        case 'h': return net::GameMessageLength;
        case 'b': return net::DealMessageLength;
        case 'a': return net::AbortMessage.size();
        case 'q': return net::GreetingLength;
        case 'c': return text.size() > ConnectHead.size() && text[ConnectHead.size()] == '2' ? net::SeatGrantLength
                                                                                             : net::RosterUpdateLength;
        default: return 0;
    }
}

// Whether `text` agrees with `head` as far as both go.
bool agrees(std::string_view text, std::string_view head) {
    const std::size_t length = std::min(text.size(), head.size());
    return text.substr(0, length) == head.substr(0, length);
}

// A whole message as the stream may return it.
bool isWhole(std::string_view message) {
    switch (message.front()) {
        case 's': return message.size() >= 2 && message.size() <= ChatLimit;
        case 'a': return message == net::AbortMessage;
        case 'q': return message.size() == net::GreetingLength && message.starts_with("qim");
        case 'c':
            return message.size() == fixedLength(message) && message.starts_with(ConnectHead) &&
                   message[7] >= '2' && message[7] <= '4' && message[8] == '+';
        default: return fixedLength(message) != 0 && message.size() == fixedLength(message);
    }
}

// The start of a message that more bytes could still complete.
bool isPartial(std::string_view text) {
    switch (text.front()) {
        case 's': return text.size() == 1;
        case 'a': return text.size() < net::AbortMessage.size() && agrees(text, net::AbortMessage);
        case 'q': return text.size() < net::GreetingLength && agrees(text, "qim");
        case 'c':
            if (!agrees(text, ConnectHead)) return false;
            if (text.size() > 7 && (text[7] < '2' || text[7] > '4')) return false;
            if (text.size() > 8 && text[8] != '+') return false;
            return text.size() < fixedLength(text);
        default: return fixedLength(text) != 0 && text.size() < fixedLength(text);
    }
}

// Takes every message the stream has, checking each against `pending`: the bytes appended and
// neither returned nor dropped yet.
void drain(net::MessageStream& stream, std::string& pending, std::vector<std::string>& returned) {
    while (const auto message = stream.next()) {
        check(!message->empty(), "a message is never empty");
        check(std::string_view(pending).starts_with(*message), "a message is the next bytes of the connection");
        check(isWhole(*message), "a message has its kind's length and head");
        pending.erase(0, message->size());
        returned.push_back(*message);
        // A chat line ends at the end of what was received or where a whole message begins.
        if (message->front() == 's' && message->size() < ChatLimit && !pending.empty()) {
            check(pending.front() != 's' && fixedLength(pending) != 0 && pending.size() >= fixedLength(pending),
                  "a short chat line is followed by a whole message");
        }
    }
    if (stream.buffered() == 0) {
        // Steps, deals and chat lines are framed by their first character alone: they wait, never drop.
        check(pending.empty() || std::string_view("hbs").find(pending.front()) == std::string_view::npos,
              "only bytes that start no message are dropped");
        pending.clear();
    } else {
        check(stream.buffered() == pending.size(), "the stream keeps exactly what it has not returned");
        check(pending.size() < net::DealMessageLength, "nothing waits that no message could complete");
        check(isPartial(pending), "what waits is the start of a message");
    }
    check(!stream.next() && stream.buffered() == pending.size(), "asking again changes nothing");
}

// One read: the bytes arrive and every message they complete is taken.
void readInto(net::MessageStream& stream, std::string& pending, std::vector<std::string>& returned,
              std::string_view bytes) {
    stream.append(bytes);
    pending.append(bytes);
    drain(stream, pending, returned);
}

void feedAsItIs(Cuts cuts, std::string_view bytes) {
    net::MessageStream stream;
    std::string pending;
    std::vector<std::string> returned;
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t size = cuts.next();
        if (size == 0) {
            readInto(stream, pending, returned, {});
            size = 1;
        }
        const std::string_view read = bytes.substr(at, size);
        at += read.size();
        readInto(stream, pending, returned, read);
    }
}

struct Message {
    std::string text;
    bool chat = false;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}
    bool empty() const { return rest_.empty(); }
    // The next `count` bytes, padded with '0' when the input runs out.
    std::string take(std::size_t count) {
        std::string bytes(rest_.substr(0, count));
        rest_.remove_prefix(bytes.size());
        bytes.resize(count, '0');
        return bytes;
    }
    unsigned char byte() { return static_cast<unsigned char>(take(1)[0]); }

private:
    std::string_view rest_;
};

// A chat text that holds no message: the letters that start one are swapped for capitals.
std::string chatText(std::string text) {
    for (char& c : text) {
        if (std::string_view("hbaqc").find(c) != std::string_view::npos) c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

std::vector<Message> messagesFrom(std::string_view description) {
    std::vector<Message> messages;
    Reader reader(description);
    while (!reader.empty()) {
        switch (reader.byte() % 7) {
            case 0: messages.push_back({"h" + reader.take(8)}); break;
            case 1: messages.push_back({"b" + reader.take(net::DealMessageLength - 1)}); break;
            case 2: messages.push_back({std::string(net::AbortMessage)}); break;
            case 3: messages.push_back({"qim" + reader.take(net::GreetingLength - 3)}); break;
            case 4: messages.push_back({"connect2+" + reader.take(net::SeatGrantLength - 9)}); break;
            case 5: {
                const char player = reader.byte() % 2 == 0 ? '3' : '4';
                messages.push_back({"connect" + std::string{player, '+'} + reader.take(net::RosterUpdateLength - 9)});
                break;
            }
            default: {
                const std::size_t length = reader.byte() % (net::ChatTextLimit + 1);
                const std::string author = reader.take(1);
                messages.push_back({"s" + author + chatText(reader.take(length)), true});
                break;
            }
        }
    }
    return messages;
}

void sendAndExpectBack(Cuts cuts, std::string_view description) {
    const std::vector<Message> messages = messagesFrom(description);
    std::string bytes;
    std::vector<std::size_t> chatEnds;  // where each chat line ends in `bytes`, with its start before
    std::vector<std::size_t> chatStarts;
    for (const Message& message : messages) {
        if (message.chat) chatStarts.push_back(bytes.size());
        bytes += message.text;
        if (message.chat) chatEnds.push_back(bytes.size());
    }
    net::MessageStream stream;
    std::string pending;
    std::vector<std::string> returned;
    std::size_t chat = 0;  // the first chat line not yet sent
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t size = cuts.next();
        if (size == 0) {
            readInto(stream, pending, returned, {});
            size = 1;
        }
        std::size_t end = std::min(bytes.size(), at + size);
        if (chat < chatStarts.size() && chatStarts[chat] < end) end = chatEnds[chat++];
        readInto(stream, pending, returned, std::string_view(bytes).substr(at, end - at));
        at = end;
    }
    check(returned.size() == messages.size(), "every message sent comes back");
    for (std::size_t index = 0; index < returned.size(); ++index) {
        check(returned[index] == messages[index].text, "messages come back whole and in order");
    }
    check(stream.buffered() == 0, "nothing is left over");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::bytesOf(data, size);
    if (input.empty()) return 0;
    const auto control = static_cast<unsigned char>(input[0]);
    const std::size_t cutCount = std::min<std::size_t>((control >> 1) % 8 + 1, input.size() - 1);
    const Cuts cuts(input.substr(1, cutCount));
    const std::string_view rest = input.substr(1 + cutCount);
    if (control % 2 == 0) {
        feedAsItIs(cuts, rest);
    } else {
        sendAndExpectBack(cuts, rest);
    }
    return 0;
}
