// parseChat, and chat lines made from any text.
#include "fuzz_support.h"
#include "net/lan_message.h"

using namespace torlin;
using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::bytesOf(data, size);
    // A parsed line carries its author in front and its text from the third character on, cut to
    // ChatTextLimit.
    if (const auto chat = net::parseChat(text)) {
        check(chat->author >= 1 && chat->author <= 4, "a line is written by player 1 to 4");
        check(chat->text == text.substr(2, net::ChatTextLimit), "a line is what follows the author, fifteen at most");
        check(net::encodeChat(chat->author, chat->text) == text.substr(0, 2 + net::ChatTextLimit),
              "a line encodes back to its characters");
    }

    // The first byte picks author 1 to 4 by its remainder mod 4; an empty input uses author 1.
    const int author = 1 + (size == 0 ? 0 : data[0] % 4);
    // The author byte is skipped, and min keeps the start at 0 for an empty input, where substr(1)
    // would throw.
    const std::string_view written = text.substr(std::min<std::size_t>(1, size));
    const std::string line = net::encodeChat(author, written);
    const auto parsed = net::parseChat(line);
    // Encoding any text must cut it to ChatTextLimit, so the line never exceeds the author's two
    // characters plus the limit.
    check(line.size() <= 2 + net::ChatTextLimit && parsed && parsed->author == author &&
              parsed->text == written.substr(0, net::ChatTextLimit),
          "any line reads back, cut to fifteen characters");
    return 0;
}
