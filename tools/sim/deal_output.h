#pragma once

#include "sim/self_play.h"

#include <ostream>

namespace torlin::sim {

// One JSON object on one line; card names are the art resource names ("Pi5A").
void writeDealJson(std::ostream& out, const DealRecord& deal);

// The same deal told in plain text for a person.
void writeDealText(std::ostream& out, const DealRecord& deal);

}  // namespace torlin::sim
