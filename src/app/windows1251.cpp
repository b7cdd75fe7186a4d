/*
 * Converts between Windows-1251 bytes and UTF-16 text, one byte per character. Bytes below 0x80
 * and the 0xC0..0xFF block map by arithmetic; only 0x80..0xBF go through the lookup table. The
 * reverse direction uses the same two ranges and then searches the table linearly.
 */
#include "app/windows1251.h"

#include <array>

namespace torlin::app {

namespace {

// Bytes 0x80..0xBF; 0xC0..0xFF are the Cyrillic letters U+0410..U+044F in order.
constexpr std::array<char16_t, 64> UpperHalf{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

constexpr char16_t CyrillicA = 0x0410;

char16_t unicodeOf(unsigned char byte) {
    // ASCII bytes keep their value.
    if (byte < 0x80) return byte;
    // For example byte 0xC5 gives CyrillicA + 5.
    if (byte >= 0xC0) return static_cast<char16_t>(CyrillicA + (byte - 0xC0));
    return UpperHalf[byte - 0x80];
}

// Inverse of unicodeOf, trying the same ranges in the same order.
char byteOf(char16_t unicode) {
    if (unicode < 0x80) return static_cast<char>(unicode);
    if (unicode >= CyrillicA && unicode < CyrillicA + 64) return static_cast<char>(0xC0 + (unicode - CyrillicA));
    for (std::size_t index = 0; index < UpperHalf.size(); ++index) {
        // The table's 0xFFFD entry is skipped, so U+FFFD becomes '?' rather than a byte.
        if (UpperHalf[index] == unicode && unicode != 0xFFFD) return static_cast<char>(0x80 + index);
    }
    return '?';
}

}  // namespace

QString fromWindows1251(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    // Casting to unsigned char first keeps bytes from 0x80 up from indexing as negative values.
    for (char byte : bytes) text.append(QChar(unicodeOf(static_cast<unsigned char>(byte))));
    return text;
}

std::string toWindows1251(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    // Each UTF-16 unit is converted alone, so each half of a surrogate pair becomes '?'.
    for (QChar character : text) bytes.push_back(byteOf(character.unicode()));
    return bytes;
}

}  // namespace torlin::app
