#include "sim/sim_options.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace torlin::sim {

namespace {

template <typename Number>
std::optional<Number> parseNumber(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || text.empty()) return std::nullopt;
    return value;
}

std::optional<std::vector<int>> parseList(const std::string& text) {
    std::vector<int> numbers;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const auto number = parseNumber<int>(text.substr(start, comma - start));
        if (!number) return std::nullopt;
        numbers.push_back(*number);
        if (comma == std::string::npos) return numbers;
        start = comma + 1;
    }
}

bool isDeckPermutation(std::vector<int> numbers) {
    std::sort(numbers.begin(), numbers.end());
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        if (numbers[index] != static_cast<int>(index) + 1) return false;
    }
    return numbers.size() == 36;
}

}  // namespace

ParsedOptions parseSimOptions(const std::vector<std::string>& arguments) {
    SimOptions options;
    bool dealPositionGiven = false;
    const auto fail = [](std::string message) { return ParsedOptions{std::nullopt, std::move(message)}; };
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& name = arguments[index];
        if (name == "--quiet") {
            options.quiet = true;
            continue;
        }
        if (name == "--readable") {
            options.readable = true;
            continue;
        }
        if (index + 1 >= arguments.size()) return fail("option " + name + " needs a value");
        const std::string& value = arguments[++index];
        const auto positive = parseNumber<int>(value);
        if (name == "--games" || name == "--first-game-no" || name == "--game-no" ||
            name == "--deal-no") {
            if (!positive || *positive < 1) return fail(name + " needs a whole number of at least 1");
            if (name == "--games") options.games = *positive;
            if (name == "--first-game-no") options.firstGameNo = *positive;
            if (name == "--game-no") options.gameNo = *positive;
            if (name == "--deal-no") options.dealNo = *positive;
            dealPositionGiven = dealPositionGiven || name == "--game-no" || name == "--deal-no";
        } else if (name == "--seed") {
            const auto seed = parseNumber<std::uint64_t>(value);
            if (!seed) return fail("--seed needs a whole number from 0 to 18446744073709551615");
            options.seed = *seed;
        } else if (name == "--initial-score") {
            if (!positive || (*positive != 20 && *positive != 25 && *positive != 30)) {
                return fail("--initial-score must be 20, 25 or 30");
            }
            options.initialScore = *positive;
        } else if (name == "--deck") {
            const auto numbers = parseList(value);
            if (!numbers || !isDeckPermutation(*numbers)) {
                return fail("--deck must list each card number 1..36 exactly once");
            }
            options.deck = *numbers;
        } else if (name == "--scores") {
            const auto numbers = parseList(value);
            if (!numbers || numbers->size() != 4) return fail("--scores needs four whole numbers");
            options.scores = std::array<int, 4>{(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
            dealPositionGiven = true;
        } else {
            return fail("unknown option " + name);
        }
    }
    if (!options.deck && dealPositionGiven) {
        return fail("--game-no, --deal-no and --scores go with --deck");
    }
    return {options, {}};
}

}  // namespace torlin::sim
