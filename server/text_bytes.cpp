#include "server/text_bytes.h"

#include <cmath>
#include <charconv>

namespace torlin::server {

namespace {

constexpr unsigned char CapitalIo = 0xA8;
constexpr unsigned char SmallIo = 0xB8;
constexpr unsigned char FirstCyrillic = 0xC0;  // А; 0xC0..0xFF are А..я in order

bool isCyrillicLetter(unsigned char byte) {
    return byte >= FirstCyrillic || byte == CapitalIo || byte == SmallIo;
}

}  // namespace

QString toStored(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string fromStored(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

std::string nickKey(std::string_view nick) {
    std::string key(nick);
    for (char& character : key) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte >= 'A' && byte <= 'Z') character = static_cast<char>(byte + 32);
        else if (byte >= FirstCyrillic && byte < FirstCyrillic + 32) character = static_cast<char>(byte + 32);
        else if (byte == CapitalIo) character = static_cast<char>(SmallIo);
    }
    return key;
}

bool isPassportCharacter(char character) {
    const auto byte = static_cast<unsigned char>(character);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9')) return true;
    if (isCyrillicLetter(byte)) return true;
    switch (byte) {
    case '!': case '(': case ')': case ',': case '-': case '.': case '@': case '_': return true;
    default: return false;
    }
}

bool isPassportText(std::string_view text) {
    for (char character : text) {
        if (!isPassportCharacter(character)) return false;
    }
    return true;
}

std::string toPassportCharacters(std::string_view text) {
    std::string result(text);
    for (char& character : result) {
        if (!isPassportCharacter(character)) character = '_';
    }
    return result;
}

bool parseInteger(std::string_view text, long long low, long long high, long long& value) {
    std::size_t position = 0;
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        position = 1;
    }
    // Eighteen digits cannot overflow a 64-bit integer.
    if (position == text.size() || text.size() - position > 18) return false;
    long long result = 0;
    for (; position < text.size(); ++position) {
        const char digit = text[position];
        if (digit < '0' || digit > '9') return false;
        result = result * 10 + (digit - '0');
    }
    if (negative) result = -result;
    if (result < low || result > high) return false;
    value = result;
    return true;
}

bool parseDecimal(std::string_view text, double& value) {
    if (text.empty() || text.size() > 32) return false;
    std::size_t position = text.front() == '-' ? 1 : 0;
    bool digits = false;
    bool point = false;
    for (; position < text.size(); ++position) {
        const char character = text[position];
        if (character >= '0' && character <= '9') digits = true;
        else if (character == '.' && !point) point = true;
        else return false;
    }
    if (!digits) return false;
    // from_chars ignores the locale that Qt sets for the process.
    double result = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(result)) return false;
    value = result;
    return true;
}

}  // namespace torlin::server
