/*
 * Stores a password as fifteen digits. After the password is cut or padded to five characters,
 * each byte value is offset by CodeOffset and written in decimal, which gives exactly three digits
 * for every byte from 0 to 255. Decoding reverses this group by group, and matching compares the
 * typed text with the decoded form.
 */
#include "records/club_password.h"

#include "records/fixed_width.h"

#include <algorithm>

namespace torlin::records {

namespace {

constexpr int CodeOffset = 465;
constexpr std::size_t GroupLength = 3;

}  // namespace

std::string encodePassword(std::string_view password) {
    std::string encoded;
    for (const char c : padRight(password, PasswordLength)) {
        encoded += std::to_string(static_cast<unsigned char>(c) + CodeOffset);
    }
    return encoded;
}

std::optional<std::string> decodePassword(std::string_view encoded) {
    // Any other length is rejected before grouping, so every group below is exactly three
    // characters.
    if (encoded.size() != EncodedPasswordLength) return std::nullopt;
    std::string password;
    for (std::size_t start = 0; start < encoded.size(); start += GroupLength) {
        const std::string_view group = encoded.substr(start, GroupLength);
        // Checked before parsing because parseInteger accepts blanks around a number, so a group
        // like " 99" would otherwise be read.
        const bool digits = std::all_of(group.begin(), group.end(), [](char c) { return c >= '0' && c <= '9'; });
        const std::int64_t code = digits ? *parseInteger(group) - CodeOffset : -1;
        // Only 465..720 map back to a byte; for example "497" gives 32, a blank.
        if (code < 0 || code > 255) return std::nullopt;
        password += static_cast<char>(code);
    }
    return password;
}

bool passwordMatches(std::string_view typed, std::string_view encoded) {
    const auto stored = decodePassword(encoded);
    // Typed text longer than five characters fails instead of being cut as encodePassword cuts it,
    // so "abcdef" never matches a stored "abcde".
    if (!stored || typed.size() > PasswordLength) return false;
    return padRight(typed, PasswordLength) == *stored;
}

}  // namespace torlin::records
