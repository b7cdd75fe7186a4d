#pragma once

#include "engine/random_source.h"

#include <QRandomGenerator>

namespace torlin::app {

// The game's shuffles and back choices, seeded by the system.
class SystemRandom final : public engine::RandomSource {
public:
    int uniform(int low, int high) override { return static_cast<int>(generator_.bounded(low, high + 1)); }

private:
    QRandomGenerator generator_{QRandomGenerator::securelySeeded()};
};

}  // namespace torlin::app
