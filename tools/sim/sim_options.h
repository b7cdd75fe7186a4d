#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace torlin::sim {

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
