// decodeStep on nine or more bytes.
#include "fuzz_support.h"
#include "net/game_message.h"

using namespace torlin;
using fuzz::check;

namespace {

// Compares status, message and origin only, the parts the checks below depend on.
bool sameResult(const net::DecodeResult& a, const net::DecodeResult& b) {
    return a.status == b.status && a.step.message == b.step.message && a.step.origin == b.step.origin;
}

bool isDigit(int value) { return value >= 0 && value <= 9; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Shorter inputs are skipped, so every input has the full GameMessageLength characters.
    if (size < net::GameMessageLength) return 0;
    const std::string_view text = fuzz::bytesOf(data, size);
    const net::DecodeResult result = net::decodeStep(text);
    // Bytes past GameMessageLength must change nothing in the result.
    check(sameResult(result, net::decodeStep(text.substr(0, net::GameMessageLength))),
          "only the first nine characters count");
    // A known kind is 'h' followed by one of the eight listed characters; every other start must
    // give Unknown.
    const bool knownKind = text[0] == 'h' && std::string_view("034589ab").find(text[1]) != std::string_view::npos;
    check((result.status == net::DecodeStatus::Unknown) == !knownKind, "only an unknown kind is Unknown");
    // Only an Ok result carries a step worth checking.
    if (result.status != net::DecodeStatus::Ok) return 0;

    const engine::StepMessage& message = result.step.message;
    check(isDigit(result.step.origin) && isDigit(message.slot), "numbers come from single digits");
    for (const int slot : message.slots) check(isDigit(slot), "exchange slots come from single digits");
    const bool mayBeHuman = message.kind == engine::StepMessage::Kind::Decision ||
                            message.kind == engine::StepMessage::Kind::Exchange;
    // Every kind except Decision and Exchange must come out as a Computer move.
    check(mayBeHuman || message.mover == engine::Mover::Computer, "only decisions and exchanges are a person's");

    // What was read goes out again as the same step from the same player.
    const std::string again = net::encodeStep(message, result.step.origin);
    // The re-encoded step keeps the first two characters, the kind, and the fifth character, the
    // sender, of the input.
    check(again.size() == net::GameMessageLength && again[0] == 'h' && again[1] == text[1] && again[4] == text[4],
          "a decoded step encodes to its kind and sender");
    // Decoding the re-encoded text must give the same status, message and origin, so the round
    // trip loses nothing these checks see.
    check(sameResult(net::decodeStep(again), result), "a decoded step encodes back to the same step");
    return 0;
}
