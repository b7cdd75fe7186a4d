/*
 * Adds up a byte string in three ways, and += combines the sums of separate parts.
 */
#include "records/check_sums.h"

namespace torlin::records {

CheckSums& CheckSums::operator+=(const CheckSums& other) {
    total += other.total;
    even += other.even;
    third += other.third;
    return *this;
}

CheckSums checkSums(std::string_view bytes) {
    CheckSums sums;
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        const std::size_t position = index + 1;
        const int value = static_cast<unsigned char>(bytes[index]);
        sums.total += value;
        // Position 6 counts in both even and third; for example, "abc" gives total 294, even 98
        // and third 99.
        if (position % 2 == 0) sums.even += value;
        if (position % 3 == 0) sums.third += value;
    }
    return sums;
}

}  // namespace torlin::records
