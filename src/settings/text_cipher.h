#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace torlin::settings {

// The one reversible routine for every text the program keeps enciphered
// (service addresses, the remembered password, payment accounts). The result
// is plain text over a 64-character alphabet, so it fits a line of any record file.
std::string encipher(std::string_view plain, std::uint16_t key);

// Nothing when the text holds a character outside the alphabet; a single
// left-over character at the end carries no whole byte and is dropped.
std::optional<std::string> decipher(std::string_view enciphered, std::uint16_t key);

// One key per kind of data, so a text of one kind never deciphers under another.
namespace cipherKeys {
// Service addresses: the settings file and the remote configuration.
inline constexpr std::uint16_t serviceAddress = 0x5E2B;
// Account data and the remembered password.
inline constexpr std::uint16_t account = 0xB49D;
// The support window's payment accounts and the about window's e-mail address.
inline constexpr std::uint16_t payment = 0x7C31;
}  // namespace cipherKeys

}  // namespace torlin::settings
