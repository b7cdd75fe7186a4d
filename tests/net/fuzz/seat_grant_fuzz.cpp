// parseSeatGrant, and grants made from any names.
#include "fuzz_support.h"
#include "net/lan_message.h"

using namespace torlin;
using fuzz::check;

// Checks both directions: any bytes that parse as a grant must hold up, and a grant built from the
// same bytes must read back exactly.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::bytesOf(data, size);
    if (const auto grant = net::parseSeatGrant(text)) {
        check(grant->player >= 2 && grant->player <= 4, "a grant seats player 2, 3 or 4");
        // Parsing may leave bytes after the grant, so only its first SeatGrantLength characters
        // are compared.
        check(net::encodeSeatGrant(grant->player, grant->names) == text.substr(0, net::SeatGrantLength),
              "a grant encodes back to its characters");
        check(!net::parseRosterUpdate(text), "a grant is never a roster update");
    }

    // The first byte modulo 3 picks player 2, 3 or 4; byte 7, for one, gives 2 + 1 = 3, and empty
    // input gives 2.
    const int player = 2 + (size == 0 ? 0 : data[0] % 3);
    // min(1, size) skips the byte spent on the player without running past an empty input.
    const net::PlayerNames names = fuzz::namesFrom(text.substr(std::min<std::size_t>(1, size)));
    const std::string grant = net::encodeSeatGrant(player, names);
    const auto parsed = net::parseSeatGrant(grant);
    check(grant.size() == net::SeatGrantLength && parsed && parsed->player == player && parsed->names == names,
          "any grant reads back");
    check(!net::parseRosterUpdate(grant), "a grant is never a roster update");
    check(fuzz::streamedWhole(grant), "a grant alone in a read is one message");
    return 0;
}
