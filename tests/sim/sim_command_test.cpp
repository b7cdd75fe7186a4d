/*
 * Runs the command-line simulator, whose path comes from TORLIN_SIM, through the shell and checks
 * what it prints and how it exits. runSim collects stdout from the pipe, stderr from a temporary
 * file and the exit code into a SimRun. The cases cover refused options, version and help output,
 * the JSON line written for each deal, a single deal from a given deck, and quiet mode.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <vector>
#include <sys/wait.h>

namespace {

// An exit code of -1 means the pipe could not be opened or the process did not exit normally.
struct SimRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

SimRun runSim(const std::string& arguments) {
    // popen reads only stdout, so stderr goes to a file; each run reuses the name, and the shell's
    // "2>" overwrites it.
    const std::string errFile = ::testing::TempDir() + "sim-stderr.txt";
    // The arguments are pasted in without quoting, so the shell splits them at blanks.
    const std::string command = std::string(TORLIN_SIM) + " " + arguments + " 2>" + errFile;
    SimRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer{};
    for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
        run.out.append(buffer.data(), got);
    }
    // pclose waits for the process and gives its wait status; a process ended by a signal yields
    // -1.
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // If the file cannot be opened, err stays empty.
    if (FILE* err = std::fopen(errFile.c_str(), "r")) {
        for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), err)) > 0;) {
            run.err.append(buffer.data(), got);
        }
        std::fclose(err);
    }
    return run;
}

// Gives the numbers first..last joined by commas, then the tail: deckList(1, 35, ",35") lists 36
// numbers in which 35 appears twice and 36 is missing.
std::string deckList(int first, int last, const std::string& tail = "") {
    std::string list;
    for (int n = first; n <= last; ++n) {
        if (!list.empty()) list += ',';
        list += std::to_string(n);
    }
    return list + tail;
}

TEST(SimCommand, BadOptionsGetOneLineAndExitCodeTwo) {
    struct Case {
        std::string arguments;
        std::string says;  // the line names what is wrong
    };
    // An unknown option is refused even when --help follows it, while the version and help tests
    // below show that a bad value does not stop --version or --help.
    const Case bad[] = {
        {"--deck 1,2,3", "--deck must list each card number 1..36 exactly once"},
        {"--deck " + deckList(1, 35, ",35"), "--deck must list"},
        {"--games 0", "--games needs a whole number of at least 1"},
        {"--deal-no 1x --deck " + deckList(1, 36), "--deal-no needs a whole number"},
        {"--initial-score 22", "--initial-score must be 20, 25 or 30"},
        {"--seed -1", "--seed needs a whole number from 0"},
        {"--scores 1,2,3,4", "go with --deck"},
        {"--game-no 2", "go with --deck"},
        {"--deck " + deckList(1, 36) + " --scores 1,2,3", "--scores needs four whole numbers"},
        {"--frobnicate", "frobnicate"},
        {"-x --games 2", "'x'"},
        {"--quiet=yes", "--quiet"},
        {"5", "unexpected argument 5"},
        {"--games", "Missing value after '--games'"},
        {"--quiet --deck", "Missing value after '--deck'"},
        {"--frobnicate --help", "frobnicate"},
        {"--lan-host 0", "--lan-host needs a port from 1 to 65535"},
        {"--lan-host 70000", "--lan-host needs a port"},
        {"--lan-host 5000 --players 5", "--players goes with --lan-host: 2, 3 or 4"},
        {"--lan-join 127.0.0.1 --name Bea", "--lan-join needs ADDR:PORT"},
        {"--lan-join 127.0.0.1:5000", "--lan-join needs --name"},
        {"--lan-join 127.0.0.1:5000 --name Bea --players 3", "--players goes with --lan-host"},
        {"--lan-host 5000 --lan-join 127.0.0.1:5000", "exclude each other"},
        {"--lan-host 5000 --games 2", "one game"},
        {"--name Bea", "go with --lan-host or --lan-join"},
    };
    for (const Case& test : bad) {
        const SimRun run = runSim(test.arguments);
        EXPECT_EQ(run.exitCode, 2) << test.arguments;
        EXPECT_TRUE(run.out.empty()) << test.arguments;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << test.arguments << ": " << run.err;
        // rfind starting at position 0 succeeds only at 0, so this checks that the line begins
        // with the prefix.
        EXPECT_EQ(run.err.rfind("torlin-sim: ", 0), 0U) << run.err;
        EXPECT_NE(run.err.find(test.says), std::string::npos) << test.arguments << ": " << run.err;
    }
}

TEST(SimCommand, VersionIsTheProgramAndTheBuildVersion) {
    for (const char* arguments : {"--version", "-v", "--games 0 --version"}) {
        const SimRun run = runSim(arguments);
        EXPECT_EQ(run.exitCode, 0) << arguments;
        EXPECT_EQ(run.out, "torlin-sim " TORLIN_VERSION "\n") << arguments;
        EXPECT_TRUE(run.err.empty()) << run.err;
    }
    // The build version must be three dot-separated numbers.
    EXPECT_TRUE(std::regex_match(TORLIN_VERSION, std::regex(R"(\d+\.\d+\.\d+)")));
}

TEST(SimCommand, HelpListsEveryOptionOnOneLine) {
    for (const char* arguments : {"--help", "-h", "--seed -1 --help"}) {
        const SimRun run = runSim(arguments);
        EXPECT_EQ(run.exitCode, 0) << arguments;
        EXPECT_TRUE(run.err.empty()) << run.err;
        EXPECT_EQ(run.out.rfind("Usage: torlin-sim [options]\n", 0), 0U) << run.out;
        // Adding 10 skips the ten characters of "\nOptions:\n" to reach the first option line.
        const std::size_t options = run.out.find("\nOptions:\n");
        ASSERT_NE(options, std::string::npos) << run.out;
        // Each line names an option and says what it does; a description too long wraps onto a
        // line of its own.
        const std::regex optionLine(R"re(  (-\w, )?--[a-z-]+( <[^>]+>)?  +\S.*)re");
        // A continuation line is indented by twenty or more blanks.
        const std::regex wrappedLine(R"re( {20,}\S.*)re");
        std::vector<std::string> named;
        std::istringstream lines(run.out.substr(options + 10));
        for (std::string line; std::getline(lines, line);) {
            if (std::regex_match(line, wrappedLine)) continue;
            if (!std::regex_match(line, optionLine)) {
                ADD_FAILURE() << "not an option with its description: " << line;
                continue;
            }
            const std::size_t dashes = line.find("--");
            // Takes the text from the first "--" up to the next blank: "  -h, --help  Show..."
            // gives "--help".
            named.push_back(line.substr(dashes, line.find(' ', dashes) - dashes));
        }
        // Vectors compare element by element, so help must list exactly these options in exactly
        // this order.
        const std::vector<std::string> every = {"--help", "--version", "--games", "--seed", "--initial-score",
            "--first-game-no", "--deck", "--game-no", "--deal-no", "--scores", "--quiet", "--readable", "--lan-host",
            "--players", "--lan-join", "--name", "--connect-timeout"};
        EXPECT_EQ(named, every);
    }
}

TEST(SimCommand, EveryDealIsOneJsonLineWithTheKeysInOrder) {
    // Three games starting at game number 7 can only carry game_no 7, 8 or 9.
    const SimRun run = runSim("--games 3 --seed 11 --initial-score 20 --first-game-no 7");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Keys must appear in this order: the deck holds 36 numbers, there are four hands of five
    // four-character cards, and each of the four decisions is a pair.
    const std::regex shape(
        R"re(\{"game":[1-3],"deal":\d+,"game_no":(7|8|9),"opening":[1-4],"initial_score":20,)re"
        R"re("deck":\[(\d+,){35}\d+\],"trump":"(Ch|Bu|Kr|Pi)","hands":\[(\[("\w{4}",){4}"\w{4}"\],?){4}\],)re"
        R"re("decisions":\[(\[[1-4],[01]\],?){4}\],"solo":(true|false),"exchanges":\[.*\],"draws":\[.*\],)re"
        R"re("tricks":\[.*\],"tally":\[.*\],"penalty":\[.*\],"scores":\[-?\d+,-?\d+,-?\d+,-?\d+\],)re"
        R"re("game_over":(true,"results":\[-?\d+,-?\d+,-?\d+,-?\d+\]|false,"results":null)\})re");
    std::size_t lines = 0;
    int gameOvers = 0;
    for (std::size_t start = 0; start < run.out.size();) {
        const std::size_t end = run.out.find('\n', start);
        const std::string line = run.out.substr(start, end - start);
        EXPECT_TRUE(std::regex_match(line, shape)) << line;
        gameOvers += line.find("\"game_over\":true") != std::string::npos;
        ++lines;
        start = end + 1;
    }
    // Each game takes at least one deal, so there are more lines than games, and exactly one line
    // per game ends it.
    EXPECT_GT(lines, 3U);
    EXPECT_EQ(gameOvers, 3);
}

TEST(SimCommand, OneDealFromAGivenDeck) {
    // Deck positions 1..36 hold card numbers 36, 35, ..., 1: seat 4 gets the four aces and a king;
    // cards of equal value keep their deck order.
    std::string deck;
    for (int n = 36; n >= 1; --n) {
        if (!deck.empty()) deck += ',';
        deck += std::to_string(n);
    }
    // A given deck plays a single deal, so exactly one line is expected.
    const SimRun run = runSim("--deck " + deck + " --game-no 2 --deal-no 3 --scores 10,11,12,13");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1);
    EXPECT_NE(run.out.find("\"deal\":3,\"game_no\":2,\"opening\":4,"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"deck\":[" + deck + "]"), std::string::npos);
    EXPECT_NE(run.out.find("\"trump\":\"Ch\""), std::string::npos) << "card 1 is the six of hearts";
    EXPECT_NE(run.out.find(R"re("hands":[["Pi2J","Kr2J","Bu2J","Bu3Q","Ch3Q"],)re"), std::string::npos);
    // The last hand is seat 4's, with the four aces and the king named in the comment above.
    EXPECT_NE(run.out.find(R"re(["Pi4K","Pi5A","Kr5A","Bu5A","Ch5A"]],"decisions")re"), std::string::npos);
}

TEST(SimCommand, QuietPrintsOneSummaryLine) {
    const SimRun run = runSim("--games 5 --quiet");
    ASSERT_EQ(run.exitCode, 0);
    // Quiet mode prints nothing per deal, only this summary line.
    EXPECT_TRUE(std::regex_match(run.out, std::regex(R"re(games 5, deals \d+, deals per second \d+\n)re"))) << run.out;
}

}  // namespace
