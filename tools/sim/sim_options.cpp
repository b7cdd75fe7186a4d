/*
 * Turns command-line words into SimOptions by means of a Qt parser held by the program's
 * command-line helper, then checks each value by hand. A help or version request comes back as
 * output, any problem as one error line, and only a fully checked set of values as options.
 * Numbers are read with from_chars, so spaces, a plus sign or trailing text make them fail, and
 * lists are comma-separated numbers. Options that only make sense together are cross-checked: the
 * network options against each other and against --deck and --games, and the deal-position options
 * against --deck.
 */
#include "sim/sim_options.h"

#include "cli/command_line.h"

#include <QCommandLineParser>
#include <algorithm>
#include <charconv>

namespace torlin::sim {

namespace {

// The whole text must be one number: at has to reach the end, so "12a" and " 12" fail, and empty
// text fails as well. A value outside the type's range fails through the error code.
template <typename Number>
std::optional<Number> parseNumber(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || text.empty()) return std::nullopt;
    return value;
}

// At the last piece comma is npos, so substr takes the rest of the text. An empty piece, as in
// "1,,2" or with a trailing comma, makes the whole list fail.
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

// Sorting a copy and comparing each entry with its index plus one rejects duplicates and gaps; the
// size check then demands exactly 36, so 1..35 passes the loop but fails here.
bool isDeckPermutation(std::vector<int> numbers) {
    std::sort(numbers.begin(), numbers.end());
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        if (numbers[index] != static_cast<int>(index) + 1) return false;
    }
    return numbers.size() == 36;
}

ParsedOptions fail(std::string message) { return {std::nullopt, {}, std::move(message)}; }

// The range is checked on an int before narrowing, so 70000 is refused rather than wrapped.
std::optional<std::uint16_t> parsePort(const std::string& text) {
    const auto number = parseNumber<int>(text);
    if (!number || *number < 1 || *number > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(*number);
}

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
    const QCommandLineOption lanHost("lan-host", "Host one local-network game on this port; the computer plays the own seat.",
                                     "PORT");
    const QCommandLineOption players("players", "With --lan-host: people at the table, 2 to 4 (default 2).", "N");
    const QCommandLineOption lanJoin("lan-join", "Join the local-network game at this address; the computer plays the own seat.",
                                     "ADDR:PORT");
    const QCommandLineOption playerName("name", "The own player's name in a local-network game.", "NAME");
    const QCommandLineOption connectTimeout("connect-timeout",
                                            "With --lan-join: seconds to keep trying to reach the host (default 10).",
                                            "SECONDS");
    cli::ProgramCommandLine commandLine("torlin-sim",
                                        "The computer plays every seat, game after game; each deal is one JSON line.");
    QCommandLineParser& parser = commandLine.parser();
    parser.addOptions({games, seed, initialScore, firstGameNo, deck, gameNo, dealNo, scores, quiet, readable, lanHost,
                       players, lanJoin, playerName, connectTimeout});

    QStringList words;
    for (const std::string& argument : arguments) words.append(QString::fromStdString(argument));
    // A parse error becomes the error line; a help or version answer returns its text with no
    // options.
    if (!commandLine.parse(words)) return fail(commandLine.error());
    if (const auto answer = commandLine.answer()) return {std::nullopt, *answer, {}};
    if (!parser.positionalArguments().isEmpty()) {
        return fail("unexpected argument " + parser.positionalArguments().constFirst().toStdString());
    }

    SimOptions options;
    options.quiet = parser.isSet(quiet);
    options.readable = parser.isSet(readable);
    // The four counting options share one check, each needing at least 1, and the message names
    // the option by its first name, e.g. "--games needs a whole number of at least 1".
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
        // Parsed as an unsigned 64-bit number, so 0 is a valid seed and a minus sign fails.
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
        // The list is already known to hold exactly 36 numbers, so it fills the array exactly.
        std::copy(numbers->begin(), numbers->end(), options.deck->begin());
    }
    if (parser.isSet(scores)) {
        const auto numbers = parseList(parser.value(scores).toStdString());
        // The four scores are not range-checked.
        if (!numbers || numbers->size() != 4) return fail("--scores needs four whole numbers");
        options.scores = std::array<int, 4>{(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
    }
    if (parser.isSet(lanHost) && parser.isSet(lanJoin)) return fail("--lan-host and --lan-join exclude each other");
    if (parser.isSet(lanHost) || parser.isSet(lanJoin)) {
        // A network game refuses --deck and --games, while --seed and --initial-score still pass
        // through to it.
        if (options.deck || parser.isSet(games)) return fail("a local-network game is one game from shuffled deals");
        LanOptions lan;
        lan.host = parser.isSet(lanHost);
        if (lan.host) {
            const auto port = parsePort(parser.value(lanHost).toStdString());
            if (!port) return fail("--lan-host needs a port from 1 to 65535");
            lan.port = *port;
            // A host without --name plays as "Host"; a joining player must name itself.
            lan.name = "Host";
        } else {
            const std::string target = parser.value(lanJoin).toStdString();
            // Only the last colon separates address and port, so any earlier colons stay in the
            // address; an empty address (colon first) or a bad port fails.
            const std::size_t colon = target.rfind(':');
            const auto port = colon == std::string::npos ? std::nullopt : parsePort(target.substr(colon + 1));
            if (!port || colon == 0) return fail("--lan-join needs ADDR:PORT");
            lan.address = target.substr(0, colon);
            lan.port = *port;
            if (!parser.isSet(playerName)) return fail("--lan-join needs --name");
        }
        if (parser.isSet(players)) {
            const auto number = parseNumber<int>(parser.value(players).toStdString());
            // --players fails for a joining player as well as for a count outside 2..4.
            if (!lan.host || !number || *number < 2 || *number > 4) return fail("--players goes with --lan-host: 2, 3 or 4");
            lan.players = *number;
        }
        if (parser.isSet(connectTimeout)) {
            const auto seconds = parseNumber<int>(parser.value(connectTimeout).toStdString());
            // Zero seconds is accepted; a negative count, or a host giving the option, fails.
            if (lan.host || !seconds || *seconds < 0) return fail("--connect-timeout goes with --lan-join: whole seconds");
            lan.connectTimeoutSeconds = *seconds;
        }
        if (parser.isSet(playerName)) lan.name = parser.value(playerName).toStdString();
        // Catches a --name given with empty text.
        if (lan.name.empty()) return fail("--name must not be empty");
        options.lan = lan;
    } else if (parser.isSet(players) || parser.isSet(playerName) || parser.isSet(connectTimeout)) {
        return fail("--players, --name and --connect-timeout go with --lan-host or --lan-join");
    }
    // Any deal-position option without --deck fails, checked after the network options.
    const bool dealPositionGiven = parser.isSet(gameNo) || parser.isSet(dealNo) || parser.isSet(scores);
    if (!options.deck && dealPositionGiven) {
        return fail("--game-no, --deal-no and --scores go with --deck");
    }
    return {options, {}, {}};
}

}  // namespace torlin::sim
