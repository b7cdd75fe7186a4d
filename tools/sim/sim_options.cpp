#include "sim/sim_options.h"

#include "cli/command_line.h"

#include <QCommandLineParser>
#include <algorithm>
#include <charconv>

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

ParsedOptions fail(std::string message) { return {std::nullopt, {}, std::move(message)}; }

}  // namespace

ParsedOptions parseSimOptions(const std::vector<std::string>& arguments) {
    const QCommandLineOption games("games", "Games to play (default 1).", "N");
    const QCommandLineOption seed("seed", "Seed of the random deals (default 1).", "N");
    const QCommandLineOption initialScore("initial-score", "Score a game starts from: 20, 25 or 30 (default 25).",
                                          "SCORE");
    const QCommandLineOption firstGameNo("first-game-no", "Game number of the first game (default 1).", "N");
    const QCommandLineOption deck("deck", "Play one deal from this deck, cards 1..36 in order.", "N,...");
    const QCommandLineOption gameNo("game-no", "With --deck: the deal's game number (default 1).", "N");
    const QCommandLineOption dealNo("deal-no", "With --deck: the deal's number (default 1).", "N");
    const QCommandLineOption scores("scores", "With --deck: seats 1 to 4's scores before the deal.", "A,B,C,D");
    const QCommandLineOption quiet("quiet", "Print no deals, only one summary line at the end.");
    const QCommandLineOption readable("readable", "Tell each deal in plain text instead of JSON.");
    cli::ProgramCommandLine commandLine("torlin-sim",
                                        "The computer plays every seat, game after game; each deal is one JSON line.");
    QCommandLineParser& parser = commandLine.parser();
    parser.addOptions({games, seed, initialScore, firstGameNo, deck, gameNo, dealNo, scores, quiet, readable});

    QStringList words;
    for (const std::string& argument : arguments) words.append(QString::fromStdString(argument));
    if (!commandLine.parse(words)) return fail(commandLine.error());
    if (const auto answer = commandLine.answer()) return {std::nullopt, *answer, {}};
    if (!parser.positionalArguments().isEmpty()) {
        return fail("unexpected argument " + parser.positionalArguments().constFirst().toStdString());
    }

    SimOptions options;
    options.quiet = parser.isSet(quiet);
    options.readable = parser.isSet(readable);
    const std::pair<const QCommandLineOption*, int*> counts[] = {
        {&games, &options.games}, {&firstGameNo, &options.firstGameNo},
        {&gameNo, &options.gameNo}, {&dealNo, &options.dealNo}};
    for (const auto& [option, field] : counts) {
        if (!parser.isSet(*option)) continue;
        const auto number = parseNumber<int>(parser.value(*option).toStdString());
        const std::string name = "--" + option->names().constFirst().toStdString();
        if (!number || *number < 1) return fail(name + " needs a whole number of at least 1");
        *field = *number;
    }
    if (parser.isSet(seed)) {
        const auto number = parseNumber<std::uint64_t>(parser.value(seed).toStdString());
        if (!number) return fail("--seed needs a whole number from 0 to 18446744073709551615");
        options.seed = *number;
    }
    if (parser.isSet(initialScore)) {
        const auto number = parseNumber<int>(parser.value(initialScore).toStdString());
        if (!number || (*number != 20 && *number != 25 && *number != 30)) {
            return fail("--initial-score must be 20, 25 or 30");
        }
        options.initialScore = *number;
    }
    if (parser.isSet(deck)) {
        const auto numbers = parseList(parser.value(deck).toStdString());
        if (!numbers || !isDeckPermutation(*numbers)) {
            return fail("--deck must list each card number 1..36 exactly once");
        }
        options.deck.emplace();
        std::copy(numbers->begin(), numbers->end(), options.deck->begin());
    }
    if (parser.isSet(scores)) {
        const auto numbers = parseList(parser.value(scores).toStdString());
        if (!numbers || numbers->size() != 4) return fail("--scores needs four whole numbers");
        options.scores = std::array<int, 4>{(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
    }
    const bool dealPositionGiven = parser.isSet(gameNo) || parser.isSet(dealNo) || parser.isSet(scores);
    if (!options.deck && dealPositionGiven) {
        return fail("--game-no, --deal-no and --scores go with --deck");
    }
    return {options, {}, {}};
}

}  // namespace torlin::sim
