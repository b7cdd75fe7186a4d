/*
 * Checks the text cipher. encipher turns bytes into letters, digits, '+' and '/' under a 16-bit
 * key, with no padding. decipher reverses it, and returns an empty optional when it meets a
 * character outside that alphabet. Fixed vectors pin the exact output, a seeded random run checks
 * round trips, and the other cases cover output length, key separation and bad input.
 */
#include "settings/text_cipher.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace torlin::settings;

namespace {

TEST(TextCipher, MatchesVectorsWorkedOutByHand) {
    // Key 0: "A" (0x41) stays 0x41, written as digits 1, 1; the key then becomes
    // (0x41 * 28003 + 36091) mod 65536 = 0x531E, so "B" (0x42) turns into 0x42 ^ 0x53 = 0x11,
    // and 0x1141 is written as digits 1, 5, 1.
    EXPECT_EQ(encipher("A", 0), "BB");
    EXPECT_EQ(encipher("AB", 0), "BFB");
    EXPECT_EQ(encipher("Torlin", 0x5E2B), "KMuoxftZ");
    EXPECT_EQ(decipher("BFB", 0), "AB");
    EXPECT_EQ(decipher("KMuoxftZ", 0x5E2B), "Torlin");
}

TEST(TextCipher, EncipheredLengthHasNoPadding) {
    // Each full group of three bytes gives four characters, and a remainder of one or two bytes
    // gives two or three: 4 bytes give 4 + 2 = 6, and 0 bytes give an empty text.
    const std::pair<std::size_t, std::size_t> cases[] = {{0, 0}, {1, 2}, {2, 3}, {3, 4},
                                                         {4, 6}, {5, 7}, {6, 8}};
    for (const auto& [plainLength, cipherLength] : cases) {
        EXPECT_EQ(encipher(std::string(plainLength, 'x'), 0x1234).size(), cipherLength)
            << "plain length " << plainLength;
    }
}

TEST(TextCipher, RoundTripsEveryByteUnderAnyKey) {
    // A fixed seed makes every run draw the same texts and keys, so a failure can be repeated.
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<int> key(0, 65535);
    std::string allBytes;
    for (int b = 0; b < 256; ++b) allBytes += static_cast<char>(b);
    // One text holding all 256 byte values covers zero bytes and high bytes in a single round
    // trip.
    EXPECT_EQ(decipher(encipher(allBytes, cipherKeys::account), cipherKeys::account), allBytes);
    for (int round = 0; round < 2000; ++round) {
        std::string plain(static_cast<std::size_t>(length(random)), '\0');
        for (char& c : plain) c = static_cast<char>(byte(random));
        const auto k = static_cast<std::uint16_t>(key(random));
        const std::string enciphered = encipher(plain, k);
        // Every enciphered character must belong to the 64-character alphabet, whatever the bytes
        // and the key.
        ASSERT_EQ(enciphered.find_first_not_of(
                      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"),
                  std::string::npos);
        ASSERT_EQ(decipher(enciphered, k), plain) << "key " << k;
    }
}

TEST(TextCipher, KindsOfDataDoNotShareAKey) {
    ASSERT_NE(cipherKeys::serviceAddress, cipherKeys::account);
    const std::string address = "http://example.org/stat";
    // Text enciphered under the service-address key must not come back unchanged when deciphered
    // under the account key.
    EXPECT_NE(decipher(encipher(address, cipherKeys::serviceAddress), cipherKeys::account),
              address);
}

TEST(TextCipher, DecipheringDropsASingleLeftOverCharacter) {
    // Nine characters are eight plus one left over; a lone character cannot carry a whole byte, so
    // it is dropped rather than refused.
    EXPECT_EQ(decipher("KMuoxftZQ", 0x5E2B), "Torlin");
    EXPECT_EQ(decipher("Q", 0x5E2B), "");
}

TEST(TextCipher, DecipheringRefusesCharactersOutsideTheAlphabet) {
    // The last text is built with an explicit length so that its embedded NUL stays in the string
    // and is refused like '=', a blank or a high byte.
    const std::string texts[] = {"KMuo=ftZ", "KMuo ftZ", "KMuoxft\xE8", std::string("KM\0o", 4)};
    for (const std::string& text : texts) {
        EXPECT_EQ(decipher(text, 0x5E2B), std::nullopt) << text;
    }
}

}  // namespace
