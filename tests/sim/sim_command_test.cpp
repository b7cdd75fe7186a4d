#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <sys/wait.h>

namespace {

struct SimRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

SimRun runSim(const std::string& arguments) {
    const std::string errFile = ::testing::TempDir() + "sim-stderr.txt";
    const std::string command = std::string(TORLIN_SIM) + " " + arguments + " 2>" + errFile;
    SimRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer{};
    for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
        run.out.append(buffer.data(), got);
    }
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (FILE* err = std::fopen(errFile.c_str(), "r")) {
        for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), err)) > 0;) {
            run.err.append(buffer.data(), got);
        }
        std::fclose(err);
    }
    return run;
}

std::string deckList(int first, int last, const std::string& tail = "") {
    std::string list;
    for (int n = first; n <= last; ++n) {
        if (!list.empty()) list += ',';
        list += std::to_string(n);
    }
    return list + tail;
}

TEST(SimCommand, BadOptionsGetOneLineAndExitCodeTwo) {
    const std::string bad[] = {
        "--deck 1,2,3",
        "--deck " + deckList(1, 35, ",35"),
        "--games 0",
        "--initial-score 22",
        "--seed -1",
        "--frobnicate",
        "--games",
        "--scores 1,2,3,4",
    };
    for (const std::string& arguments : bad) {
        const SimRun run = runSim(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_TRUE(run.out.empty()) << arguments;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << arguments << ": " << run.err;
    }
}

TEST(SimCommand, EveryDealIsOneJsonLineWithTheKeysInOrder) {
    const SimRun run = runSim("--games 3 --seed 11 --initial-score 20 --first-game-no 7");
    ASSERT_EQ(run.exitCode, 0) << run.err;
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
    const SimRun run = runSim("--deck " + deck + " --game-no 2 --deal-no 3 --scores 10,11,12,13");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1);
    EXPECT_NE(run.out.find("\"deal\":3,\"game_no\":2,\"opening\":4,"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"deck\":[" + deck + "]"), std::string::npos);
    EXPECT_NE(run.out.find("\"trump\":\"Ch\""), std::string::npos) << "card 1 is the six of hearts";
    EXPECT_NE(run.out.find(R"re("hands":[["Pi2J","Kr2J","Bu2J","Bu3Q","Ch3Q"],)re"), std::string::npos);
    EXPECT_NE(run.out.find(R"re(["Pi4K","Pi5A","Kr5A","Bu5A","Ch5A"]],"decisions")re"), std::string::npos);
}

TEST(SimCommand, QuietPrintsOneSummaryLine) {
    const SimRun run = runSim("--games 5 --quiet");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_TRUE(std::regex_match(run.out, std::regex(R"re(games 5, deals \d+, deals per second \d+\n)re"))) << run.out;
}

}  // namespace
