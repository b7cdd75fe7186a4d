#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace torlin::net {

// The handshake, chat and abort texts of a local-network table, and the splitting of the byte
// stream into whole messages. Texts are Windows-1251 bytes.

inline constexpr int GameNumber = 53;
inline constexpr std::size_t GreetingLength = 19;
inline constexpr std::size_t SeatGrantLength = 26;
inline constexpr std::size_t RosterUpdateLength = 25;
inline constexpr std::size_t ChatTextLimit = 15;
inline constexpr std::string_view AbortMessage = "abort";

// The four players' names, player 1 (the host) first; four characters each, "PC  " for a
// seat no person holds.
using PlayerNames = std::array<std::string, 4>;
inline constexpr std::string_view ComputerName = "PC  ";

// The first four characters of a name, padded with blanks.
std::string fourCharacters(std::string_view name);

// "qim" + "53" + "25" + "connect1" + the first four characters of the name.
std::string encodeGreeting(std::string_view playerName);
// The joiner's name (what follows "connect1"), when the text is a greeting.
std::optional<std::string> parseGreeting(std::string_view message);

// "connect2+" + the new player's number, then the four names.
std::string encodeSeatGrant(int player, const PlayerNames& names);
// "connect3+" or "connect4+" (the player who joined), then the four names.
std::string encodeRosterUpdate(int joinedPlayer, const PlayerNames& names);

struct Roster {
    int player = 0;  // grant: the receiver's player number; update: the player who joined
    PlayerNames names;
};
std::optional<Roster> parseSeatGrant(std::string_view message);
std::optional<Roster> parseRosterUpdate(std::string_view message);

// "s" + the author's player number + at most fifteen characters of text.
std::string encodeChat(int author, std::string_view text);
struct ChatLine {
    int author = 0;
    std::string text;
};
std::optional<ChatLine> parseChat(std::string_view message);

// Cuts a connection's bytes into whole messages. The wire has no frames: a message is known
// by its first characters and has a fixed length, except a chat line, which ends where the
// bytes received so far end or where a whole message of another kind follows it. A message cut
// by the network waits for its rest; bytes that start no message are dropped with what
// follows them in the buffer.
class MessageStream {
public:
    void append(std::string_view bytes);
    // The next whole message; nothing while the buffer holds none.
    std::optional<std::string> next();
    std::size_t buffered() const { return buffer_.size(); }

private:
    std::string buffer_;
};

}  // namespace torlin::net
