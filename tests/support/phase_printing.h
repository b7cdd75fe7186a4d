#pragma once

#include "engine/phase.h"

#include <ostream>

namespace torlin::engine {

// Failed expectations show the phase code, as the tables and logs speak of it.
inline void PrintTo(const Phase& phase, std::ostream* out) { *out << "phase " << phase.code(); }
inline void PrintTo(Stage stage, std::ostream* out) { *out << "phase " << Phase(stage).code(); }

}  // namespace torlin::engine
