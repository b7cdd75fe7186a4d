#include "sim/seeded_random.h"

#include <stdexcept>

namespace torlin::sim {

namespace {

std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t rotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
    for (std::uint64_t& word : state_) word = splitMix(seed);
}

std::uint64_t SeededRandom::next() {
    const std::uint64_t result = rotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotateLeft(state_[3], 45);
    return result;
}

// Lemire's multiply-and-reject: unbiased for every range.
int SeededRandom::uniform(int low, int high) {
    const auto range = static_cast<std::uint64_t>(high - low) + 1;
    __uint128_t product = static_cast<__uint128_t>(next()) * range;
    auto fraction = static_cast<std::uint64_t>(product);
    if (fraction < range) {
        const std::uint64_t threshold = -range % range;
        while (fraction < threshold) {
            product = static_cast<__uint128_t>(next()) * range;
            fraction = static_cast<std::uint64_t>(product);
        }
    }
    return low + static_cast<int>(product >> 64);
}

int ScriptedRandom::uniform(int low, int high) {
    if (next_ >= numbers_.size()) throw std::logic_error("scripted numbers used up");
    const int number = numbers_[next_++];
    if (number < low || number > high) throw std::logic_error("scripted number out of range");
    return number;
}

}  // namespace torlin::sim
