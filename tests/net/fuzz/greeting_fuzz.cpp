// parseGreeting, and greetings made from any name.
#include "fuzz_support.h"
#include "net/lan_message.h"

using namespace torlin;
using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::bytesOf(data, size);
    // Encoding an empty name and dropping its last four characters leaves the head every greeting
    // shares, with four characters left for a name.
    const std::string head = net::encodeGreeting("").substr(0, net::GreetingLength - 4);
    const auto name = net::parseGreeting(text);
    // Parsing succeeds exactly when the input begins with that head, whatever follows, even
    // nothing.
    check(name.has_value() == text.starts_with(head), "a greeting is known by its whole head");
    if (name) {
        check(*name == text.substr(head.size()), "the name is what follows the head");
        // Only an input of exactly GreetingLength can equal an encoding; longer inputs parse but
        // carry extra characters.
        if (text.size() == net::GreetingLength) check(net::encodeGreeting(*name) == text, "a greeting encodes back");
    }

    const std::string greeting = net::encodeGreeting(text);
    check(greeting.size() == net::GreetingLength, "a greeting has a fixed length");
    // Any input, empty or long, yields a greeting that parses back to fourCharacters of it.
    check(net::parseGreeting(greeting) == net::fourCharacters(text), "a greeting carries four characters of the name");
    check(fuzz::streamedWhole(greeting), "a greeting alone in a read is one message");
    return 0;
}
