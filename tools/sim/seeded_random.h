#pragma once

#include "engine/random_source.h"

#include <cstdint>
#include <vector>

namespace torlin::sim {

// wyrand: one multiply per number, passes BigCrush, and the same seed gives the same games.
class SeededRandom final : public engine::RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed);
    int uniform(int low, int high) override;

private:
    std::uint64_t next();
    std::uint64_t state_;
};

// Hands out the numbers it was given, so the shuffle lays out exactly that deck.
class ScriptedRandom final : public engine::RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> numbers) : numbers_(std::move(numbers)) {}
    int uniform(int low, int high) override;

private:
    std::vector<int> numbers_;
    std::size_t next_ = 0;
};

}  // namespace torlin::sim
