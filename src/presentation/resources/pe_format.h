#pragma once

#include <cstdint>

// Offsets and sizes of the parts of a PE/COFF image that a resource-only library uses.
namespace torlin::presentation::pe {

inline constexpr std::uint16_t dosMagic = 0x5A4D;  // "MZ"
inline constexpr std::uint32_t newHeaderPointerOffset = 0x3C;
inline constexpr std::uint32_t dosHeaderSize = 0x40;
inline constexpr std::uint32_t signature = 0x00004550;  // "PE\0\0"
inline constexpr std::uint32_t signatureSize = 4;

inline constexpr std::uint32_t coffHeaderSize = 20;
inline constexpr std::uint32_t coffSectionCountOffset = 2;
inline constexpr std::uint32_t coffOptionalHeaderSizeOffset = 16;

inline constexpr std::uint16_t pe32Magic = 0x10B;
inline constexpr std::uint16_t pe32PlusMagic = 0x20B;
// Where the data directory count and the data directories start in each optional header.
inline constexpr std::uint32_t pe32DirectoryCountOffset = 92;
inline constexpr std::uint32_t pe32PlusDirectoryCountOffset = 108;
inline constexpr std::uint32_t dataDirectorySize = 8;
inline constexpr std::uint32_t standardDirectoryCount = 16;
inline constexpr std::uint32_t resourceDirectoryIndex = 2;

inline constexpr std::uint32_t sectionHeaderSize = 40;
inline constexpr std::uint32_t sectionVirtualAddressOffset = 12;
inline constexpr std::uint32_t sectionRawSizeOffset = 16;
inline constexpr std::uint32_t sectionRawPointerOffset = 20;

// The resource tree: a table header, then its named entries, then its numbered entries.
inline constexpr std::uint32_t resourceTableSize = 16;
inline constexpr std::uint32_t resourceTableNamedCountOffset = 12;
inline constexpr std::uint32_t resourceTableIdCountOffset = 14;
inline constexpr std::uint32_t resourceEntrySize = 8;
inline constexpr std::uint32_t resourceDataEntrySize = 16;
// In an entry's first word the high bit marks a name (offset of a counted UTF-16 string);
// in its second word it marks a subtable rather than a data entry.
inline constexpr std::uint32_t resourceHighBit = 0x80000000;

}  // namespace torlin::presentation::pe
