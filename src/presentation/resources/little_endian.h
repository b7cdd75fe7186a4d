#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace torlin::presentation {

// Bounds-checked little-endian reads: offsets come from untrusted files, so a read that
// would leave the buffer gives nothing instead of touching memory past its end.
template <typename Unsigned>
std::optional<Unsigned> readLittleEndian(std::string_view bytes, std::uint64_t offset) {
    if (offset > bytes.size() || bytes.size() - offset < sizeof(Unsigned)) {
        return std::nullopt;
    }
    Unsigned value = 0;
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
        value |= static_cast<Unsigned>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    }
    return value;
}

inline std::optional<std::uint16_t> readU16(std::string_view bytes, std::uint64_t offset) {
    return readLittleEndian<std::uint16_t>(bytes, offset);
}

inline std::optional<std::uint32_t> readU32(std::string_view bytes, std::uint64_t offset) {
    return readLittleEndian<std::uint32_t>(bytes, offset);
}

template <typename Unsigned>
void appendLittleEndian(std::string& out, Unsigned value) {
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace torlin::presentation
