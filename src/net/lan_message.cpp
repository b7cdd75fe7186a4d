/*
 * Builds, parses and splits the local-network text messages. The first character picks the kind.
 * Steps, deals, the abort, greetings and connect messages have fixed lengths or heads, while a
 * chat line carries no length. A chat line ends where the next whole, well-formed message of
 * another kind starts, or at its size limit. MessageStream buffers raw bytes and hands out one
 * framed message per call, waiting when a fixed-length message is incomplete and dropping the
 * buffer when its head is unknown.
 */
#include "net/lan_message.h"

#include "net/game_message.h"

#include <algorithm>

namespace torlin::net {

namespace {

constexpr std::string_view GreetingHead = "qim5325connect1";
constexpr std::string_view SeatGrantHead = "connect2+";
constexpr std::string_view ConnectHead = "connect";
constexpr std::size_t NamesLength = 16;
constexpr std::size_t ChatLimit = 2 + ChatTextLimit;

char digit(int value) { return static_cast<char>('0' + value); }

// Four characters per name, 16 in all (NamesLength), in player order.
std::string joined(const PlayerNames& names) {
    std::string text;
    for (const std::string& name : names) text += fourCharacters(name);
    return text;
}

// Player index p is read at from+4p. The names are not trimmed, so padding spaces stay.
std::optional<PlayerNames> namesAt(std::string_view message, std::size_t from) {
    if (message.size() < from + NamesLength) return std::nullopt;
    PlayerNames names;
    for (std::size_t player = 0; player < names.size(); ++player) {
        names[player] = std::string(message.substr(from + 4 * player, 4));
    }
    return names;
}

// Whether `text` agrees with `head` as far as both go.
bool agreesWith(std::string_view text, std::string_view head) {
    // A prefix comparison that also lets an incomplete message agree: "con" agrees with "connect",
    // so framing waits for more bytes.
    const std::size_t length = std::min(text.size(), head.size());
    return text.substr(0, length) == head.substr(0, length);
}

enum class Frame { Whole, NeedMore, Unknown };

struct Framing {
    Frame frame = Frame::Unknown;
    std::size_t length = 0;
};

Framing fixedLength(std::string_view text, std::size_t length) {
    if (text.size() < length) return {Frame::NeedMore, 0};
    return {Frame::Whole, length};
}

// After "connect", '2' starts a seat grant (head "connect2+" then the granted player's digit),
// while '3' or '4' starts a roster update. The grant carries that one extra digit, so the two
// lengths differ.
Framing connectFrame(std::string_view text) {
    if (!agreesWith(text, ConnectHead)) return {};
    if (text.size() > ConnectHead.size()) {
        const char player = text[ConnectHead.size()];
        if (player < '2' || player > '4') return {};
        if (text.size() > ConnectHead.size() + 1 && text[ConnectHead.size() + 1] != '+') return {};
        if (text.size() > ConnectHead.size() + 1) {
            return fixedLength(text, player == '2' ? SeatGrantLength : RosterUpdateLength);
        }
    }
    // Until the character after the player digit is in, the kind cannot be told, so more bytes are
    // needed.
    return {Frame::NeedMore, 0};
}

// The frame of a message of any kind but a chat line.
Framing fixedFrame(std::string_view text) {
    // Any first character not listed here frames as Unknown, which makes MessageStream drop the
    // buffer.
    switch (text.front()) {
        case 'h': return fixedLength(text, GameMessageLength);
        case 'b': return fixedLength(text, DealMessageLength);
        case 'a': return agreesWith(text, AbortMessage) ? fixedLength(text, AbortMessage.size()) : Framing{};
        case 'q': return agreesWith(text, "qim") ? fixedLength(text, GreetingLength) : Framing{};
        case 'c': return connectFrame(text);
        default: return {};
    }
}

// A whole, well-formed message of a kind other than chat starts `text`.
bool startsWholeMessage(std::string_view text) {
    // Used only to find where a chat line ends, so a merely framed but malformed message does not
    // cut the chat.
    const Framing framing = fixedFrame(text);
    if (framing.frame != Frame::Whole) return false;
    const std::string_view message = text.substr(0, framing.length);
    switch (message.front()) {
        case 'h': return decodeStep(message).status == DecodeStatus::Ok;
        case 'b': return decodeDeal(message, true).has_value();
        case 'a': return true;
        case 'q': return parseGreeting(message).has_value();
        // Only 'c' messages remain here: a grant or a roster update.
        default: return parseSeatGrant(message) || parseRosterUpdate(message);
    }
}

// From the third character on, the first position where a whole, valid message starts ends the
// chat. For example, "s2hi" followed by a nine-character step gives the chat line "s2hi". With no
// such position the line takes everything buffered, up to ChatLimit.
Framing chatFrame(std::string_view text) {
    if (text.size() < 2) return {Frame::NeedMore, 0};
    const std::size_t end = std::min(text.size(), ChatLimit);
    for (std::size_t length = 2; length < end; ++length) {
        if (startsWholeMessage(text.substr(length))) return {Frame::Whole, length};
    }
    return {Frame::Whole, end};
}

Framing frameOf(std::string_view text) {
    return text.front() == 's' ? chatFrame(text) : fixedFrame(text);
}

}  // namespace

// Cuts or pads with spaces to exactly four: "abcdef" gives "abcd" and "ab" gives "ab  ".
std::string fourCharacters(std::string_view name) {
    std::string four(name.substr(0, 4));
    four.resize(4, ' ');
    return four;
}

std::string encodeGreeting(std::string_view playerName) {
    return std::string(GreetingHead) + fourCharacters(playerName);
}

std::optional<std::string> parseGreeting(std::string_view message) {
    if (message.size() < GreetingHead.size() || message.substr(0, GreetingHead.size()) != GreetingHead) {
        return std::nullopt;
    }
    // The rest after the head is returned unchanged; the caller passes it through fourCharacters.
    return std::string(message.substr(GreetingHead.size()));
}

std::string encodeSeatGrant(int player, const PlayerNames& names) {
    return std::string(SeatGrantHead) + digit(player) + joined(names);
}

std::string encodeRosterUpdate(int joinedPlayer, const PlayerNames& names) {
    return std::string(ConnectHead) + digit(joinedPlayer) + '+' + joined(names);
}

std::optional<Roster> parseSeatGrant(std::string_view message) {
    if (message.size() < SeatGrantLength || message.substr(0, SeatGrantHead.size()) != SeatGrantHead) {
        return std::nullopt;
    }
    const char player = message[SeatGrantHead.size()];
    if (player < '2' || player > '4') return std::nullopt;
    // namesAt cannot fail here because the size check above already covers SeatGrantLength.
    return Roster{player - '0', *namesAt(message, SeatGrantHead.size() + 1)};
}

std::optional<Roster> parseRosterUpdate(std::string_view message) {
    if (message.size() < RosterUpdateLength || message.substr(0, ConnectHead.size()) != ConnectHead) {
        return std::nullopt;
    }
    const char player = message[ConnectHead.size()];
    // Only players 3 and 4 can arrive by roster update; player 2 is always the first grant.
    if ((player != '3' && player != '4') || message[ConnectHead.size() + 1] != '+') return std::nullopt;
    return Roster{player - '0', *namesAt(message, ConnectHead.size() + 2)};
}

std::string encodeChat(int author, std::string_view text) {
    // The author digit is followed by at most ChatTextLimit characters of text.
    return std::string{'s', digit(author)} + std::string(text.substr(0, ChatTextLimit));
}

std::optional<ChatLine> parseChat(std::string_view message) {
    // Authors are 1 to 4. parseChat reads at most ChatTextLimit characters of text.
    if (message.size() < 2 || message[0] != 's' || message[1] < '1' || message[1] > '4') return std::nullopt;
    return ChatLine{message[1] - '0', std::string(message.substr(2, ChatTextLimit))};
}

void MessageStream::append(std::string_view bytes) { buffer_.append(bytes); }

std::optional<std::string> MessageStream::next() {
    if (buffer_.empty()) return std::nullopt;
    const Framing framing = frameOf(buffer_);
    switch (framing.frame) {
        // An unknown head clears the whole buffer, including any messages behind it.
        case Frame::Unknown: buffer_.clear(); return std::nullopt;
        case Frame::NeedMore: return std::nullopt;
        case Frame::Whole: break;
    }
    std::string message = buffer_.substr(0, framing.length);
    // The consumed bytes are removed so the next call starts at the following message.
    buffer_.erase(0, framing.length);
    return message;
}

}  // namespace torlin::net
