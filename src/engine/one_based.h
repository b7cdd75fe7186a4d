/*
 * Wraps a std::array of N items so callers index it 1..N, as seats, slots and deck positions are
 * counted; index 1 maps to the array's first element.
 */
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace torlin::engine {

// A fixed-size table indexed 1..N, as seats, slots and deck positions are counted.
template <typename T, int N>
class OneBased {
public:
    constexpr T& operator[](int index) {
        // Index 0 or anything above N trips the assert in debug builds; with NDEBUG there is no
        // check.
        assert(index >= 1 && index <= N);
        return items_[static_cast<std::size_t>(index - 1)];
    }
    constexpr const T& operator[](int index) const {
        assert(index >= 1 && index <= N);
        return items_[static_cast<std::size_t>(index - 1)];
    }
    constexpr void fill(const T& value) { items_.fill(value); }
    static constexpr int size() { return N; }
    constexpr auto begin() { return items_.begin(); }
    constexpr auto end() { return items_.end(); }
    constexpr auto begin() const { return items_.begin(); }
    constexpr auto end() const { return items_.end(); }
    // Equality compares the items element by element.
    friend constexpr bool operator==(const OneBased&, const OneBased&) = default;

private:
    std::array<T, N> items_{};
};

}  // namespace torlin::engine
