#pragma once

#include <cstdint>
#include <string_view>

namespace torlin::records {

// The three sums that protect the club and history files against editing: all bytes,
// the bytes at even positions and the bytes at positions divisible by three
// (positions counted from 1, bytes unsigned).
struct CheckSums {
    std::int64_t total = 0;
    std::int64_t even = 0;
    std::int64_t third = 0;

    CheckSums& operator+=(const CheckSums& other);
};

CheckSums checkSums(std::string_view bytes);

}  // namespace torlin::records
