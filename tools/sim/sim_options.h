#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace torlin::sim {

// One seat of a local-network game, played by the computer over real sockets.
struct LanOptions {
    bool host = true;
    std::string address;  // join: the host's address
    std::uint16_t port = 0;
    int players = 2;      // host: people at the table, 2..4
    std::string name;
    int connectTimeoutSeconds = 10;  // join: how long to keep trying
};

struct SimOptions {
    int games = 1;
    std::uint64_t seed = 1;
    int initialScore = 25;
    int firstGameNo = 1;
    std::optional<std::array<int, 36>> deck;  // one deal from this deck: card numbers in deck order
    int gameNo = 1;
    int dealNo = 1;
    std::optional<std::array<int, 4>> scores;
    bool quiet = false;
    bool readable = false;
    std::optional<LanOptions> lan;
};

// Either options to run with, or an answer: `output` (help, version) for stdout and exit code 0,
// or `error`, one line for stderr and exit code 2.
struct ParsedOptions {
    std::optional<SimOptions> options;
    std::string output;
    std::string error;
};

// `arguments` without the program name.
ParsedOptions parseSimOptions(const std::vector<std::string>& arguments);

}  // namespace torlin::sim
