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

// Lemire's multiply-and-reject on 32 bits: unbiased for every range the game asks for.
int SeededRandom::uniform(int low, int high) {
    const auto range = static_cast<std::uint32_t>(high - low) + 1;
    auto product = static_cast<std::uint64_t>(static_cast<std::uint32_t>(next() >> 32)) * range;
    if (static_cast<std::uint32_t>(product) < range) {
        const std::uint32_t threshold = -range % range;
        while (static_cast<std::uint32_t>(product) < threshold) {
            product = static_cast<std::uint64_t>(static_cast<std::uint32_t>(next() >> 32)) * range;
        }
    }
    return low + static_cast<int>(product >> 32);
}

int ScriptedRandom::uniform(int low, int high) {
    if (next_ >= numbers_.size()) throw std::logic_error("scripted numbers used up");
    const int number = numbers_[next_++];
    if (number < low || number > high) throw std::logic_error("scripted number out of range");
    return number;
}

}  // namespace torlin::sim
