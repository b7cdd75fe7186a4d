#pragma once

namespace torlin::engine {

// The engine's only source of chance; the caller decides how it is seeded.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniformly distributed integer in [low, high].
    virtual int uniform(int low, int high) = 0;
};

}  // namespace torlin::engine
