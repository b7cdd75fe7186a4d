/*
 * Supplies the engine's random numbers in two ways: a seeded 64-bit generator whose uniform draws
 * use the top 32 bits of each step, and a scripted source that replays a fixed list in order,
 * throwing a logic_error when the list runs out or a number falls outside the requested range.
 */
#include "sim/seeded_random.h"

#include <stdexcept>

namespace torlin::sim {

SeededRandom::SeededRandom(std::uint64_t seed) : state_(seed) {}

std::uint64_t SeededRandom::next() {
    state_ += 0xA0761D6478BD642FULL;
    const __uint128_t product = static_cast<__uint128_t>(state_) * (state_ ^ 0xE7037ED1A0B428DBULL);
    return static_cast<std::uint64_t>(product >> 64) ^ static_cast<std::uint64_t>(product);
}

// Lemire's multiply-and-reject on 32 bits: unbiased for every range the game asks for.
int SeededRandom::uniform(int low, int high) {
    const auto range = static_cast<std::uint32_t>(high - low) + 1;
    auto product = static_cast<std::uint64_t>(static_cast<std::uint32_t>(next() >> 32)) * range;
    // The low word of the product is compared with the threshold only when it is below range,
    // because a value at or above range is never below the threshold.
    if (static_cast<std::uint32_t>(product) < range) {
        // In unsigned 32-bit arithmetic -range % range is 2^32 mod range, the count of low
        // products that would bias the result; only those draws are repeated.
        const std::uint32_t threshold = -range % range;
        while (static_cast<std::uint32_t>(product) < threshold) {
            product = static_cast<std::uint64_t>(static_cast<std::uint32_t>(next() >> 32)) * range;
        }
    }
    // The high 32 bits of the product lie in 0..range-1, e.g. range 6 maps the draw onto 0..5
    // before low is added.
    return low + static_cast<int>(product >> 32);
}

int ScriptedRandom::uniform(int low, int high) {
    if (next_ >= numbers_.size()) throw std::logic_error("scripted numbers used up");
    const int number = numbers_[next_++];
    if (number < low || number > high) throw std::logic_error("scripted number out of range");
    return number;
}

}  // namespace torlin::sim
