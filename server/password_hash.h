#pragma once

#include <string>
#include <string_view>

namespace torlin::server {

// Passwords are kept as "pbkdf2-sha256$<iterations>$<salt>$<key>" (salt and key in base64):
// a fresh 16-byte salt from the system's cryptographic source for every account.
inline constexpr int DefaultPasswordIterations = 60000;

std::string hashPassword(std::string_view password, int iterations = DefaultPasswordIterations);

// Compares in constant time; false for a stored text of any other form.
bool verifyPassword(std::string_view password, std::string_view stored);

}  // namespace torlin::server
