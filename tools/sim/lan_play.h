#pragma once

#include "sim/sim_options.h"

namespace torlin::sim {

// Plays one local-network game over real sockets, the computer at the own seat pressing this
// machine's buttons as soon as they are enabled. Prints one JSON line per deal; returns the
// exit code (1 with a line on stderr when the game could not be played to its end). Needs a
// running Qt application object.
int playLanGame(const LanOptions& options, int initialScore, std::uint64_t seed);

}  // namespace torlin::sim
