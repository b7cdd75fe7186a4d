// parseRosterUpdate, and updates made from any names.
#include "fuzz_support.h"
#include "net/lan_message.h"

using namespace torlin;
using fuzz::check;

// Checks both directions: any bytes that parse as a roster update must hold up, and an update
// built from the same bytes must read back exactly.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::bytesOf(data, size);
    if (const auto update = net::parseRosterUpdate(text)) {
        // Player 2 joins with a grant of its own; an update only tells of players 3 and 4.
        check(update->player == 3 || update->player == 4, "an update tells of player 3 or 4");
        // Parsing may leave bytes after the update, so only its first RosterUpdateLength
        // characters are compared.
        check(net::encodeRosterUpdate(update->player, update->names) == text.substr(0, net::RosterUpdateLength),
              "an update encodes back to its characters");
        check(!net::parseSeatGrant(text), "an update is never a grant");
    }

    // The first byte picks the player: an even byte gives 3, an odd one 4, and empty input gives
    // 3.
    const int player = 3 + (size == 0 ? 0 : data[0] % 2);
    // min(1, size) skips the byte spent on the player without running past an empty input.
    const net::PlayerNames names = fuzz::namesFrom(text.substr(std::min<std::size_t>(1, size)));
    const std::string update = net::encodeRosterUpdate(player, names);
    const auto parsed = net::parseRosterUpdate(update);
    check(update.size() == net::RosterUpdateLength && parsed && parsed->player == player && parsed->names == names,
          "any update reads back");
    check(!net::parseSeatGrant(update), "an update is never a grant");
    check(fuzz::streamedWhole(update), "an update alone in a read is one message");
    return 0;
}
