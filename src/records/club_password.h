#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace torlin::records {

inline constexpr std::size_t PasswordLength = 5;
inline constexpr std::size_t EncodedPasswordLength = 15;

// The password cut or padded with blanks to five characters, each byte + 465 written as
// three digits.
std::string encodePassword(std::string_view password);

// The five stored characters; nothing when the field is not five groups of 465..720.
std::optional<std::string> decodePassword(std::string_view encoded);

// A typed password is right when, padded with blanks to five characters, it equals the
// stored one.
bool passwordMatches(std::string_view typed, std::string_view encoded);

}  // namespace torlin::records
