/*
 * Enciphers text with a 16-bit key that changes after every byte, then writes the resulting bytes
 * as digits of a 64-character alphabet; decipher undoes both steps in reverse order. Each output
 * byte is the input byte XOR the key's high byte. The next key is derived from the enciphered
 * byte, so encipher and decipher advance the key in the same way. toDigits and fromDigits pack
 * bytes three at a time into four 6-bit digits, lowest bits first.
 */
#include "settings/text_cipher.h"

#include <algorithm>
#include <array>

namespace torlin::settings {

namespace {

constexpr std::string_view alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr int noDigit = -1;

constexpr std::array<int, 256> makeDigitTable() {
    // Maps each byte value to its alphabet index and every other byte to noDigit; it is built at
    // compile time, so fromDigits needs no search.
    std::array<int, 256> table{};
    table.fill(noDigit);
    for (std::size_t digit = 0; digit < alphabet.size(); ++digit) {
        table[static_cast<unsigned char>(alphabet[digit])] = static_cast<int>(digit);
    }
    return table;
}

constexpr std::array<int, 256> digitOf = makeDigitTable();

std::uint16_t nextKey(unsigned char cipherByte, std::uint16_t key) {
    // Computed in 32 bits and cut to 16: byte 1 with key 1 gives (2 * 28003 + 36091) mod 65536 =
    // 26561.
    return static_cast<std::uint16_t>((cipherByte + std::uint32_t{key}) * 28003u + 36091u);
}

// The high byte of the key: 26561 >> 8 gives 103.
unsigned char keyByte(std::uint16_t key) { return static_cast<unsigned char>(key >> 8); }

// Three bytes make a 24-bit number, first byte lowest, written as four
// 6-bit digits lowest first; a short last group gives one digit more than bytes.
std::string toDigits(std::string_view bytes) {
    std::string text;
    // Two bytes need three digits, (2 * 4 + 2) / 3 = 3; three bytes need four.
    text.reserve((bytes.size() * 4 + 2) / 3);
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - start);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < count; ++i) {
            group |= std::uint32_t{static_cast<unsigned char>(bytes[start + i])} << (8 * i);
        }
        // Writes count + 1 digits: a single byte of 8 bits needs two 6-bit digits.
        for (std::size_t i = 0; i <= count; ++i) {
            text += alphabet[(group >> (6 * i)) & 63u];
        }
    }
    return text;
}

std::optional<std::string> fromDigits(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() * 3 / 4);
    for (std::size_t start = 0; start < text.size(); start += 4) {
        const std::size_t count = std::min<std::size_t>(4, text.size() - start);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const int digit = digitOf[static_cast<unsigned char>(text[start + i])];
            if (digit == noDigit) return std::nullopt;
            group |= static_cast<std::uint32_t>(digit) << (6 * i);
        }
        // Yields count - 1 bytes: three digits give two bytes, and a lone last digit gives none.
        for (std::size_t i = 0; i + 1 < count; ++i) {
            bytes += static_cast<char>((group >> (8 * i)) & 0xFFu);
        }
    }
    return bytes;
}

}  // namespace

std::string encipher(std::string_view plain, std::uint16_t key) {
    std::string bytes(plain.size(), '\0');
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const auto out =
            static_cast<unsigned char>(static_cast<unsigned char>(plain[i]) ^ keyByte(key));
        bytes[i] = static_cast<char>(out);
        // The key advances with the enciphered byte, the same value decipher sees as its input.
        key = nextKey(out, key);
    }
    return toDigits(bytes);
}

std::optional<std::string> decipher(std::string_view enciphered, std::uint16_t key) {
    std::optional<std::string> bytes = fromDigits(enciphered);
    if (!bytes) return std::nullopt;
    for (char& byte : *bytes) {
        const auto in = static_cast<unsigned char>(byte);
        byte = static_cast<char>(in ^ keyByte(key));
        // Uses the incoming enciphered byte, not the deciphered one, so the key stays in step with
        // encipher.
        key = nextKey(in, key);
    }
    return bytes;
}

}  // namespace torlin::settings
