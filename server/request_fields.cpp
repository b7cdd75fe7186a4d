#include "server/request_fields.h"

namespace torlin::server {

namespace {

bool isNameCharacter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9');
}

int hexValue(char character) {
    if (character >= '0' && character <= '9') return character - '0';
    if (character >= 'a' && character <= 'f') return character - 'a' + 10;
    if (character >= 'A' && character <= 'F') return character - 'A' + 10;
    return -1;
}

}  // namespace

const std::string* RequestFields::find(std::string_view name) const {
    for (const Field& field : fields_) {
        if (field.name == name) return &field.value;
    }
    return nullptr;
}

std::string RequestFields::value(std::string_view name) const {
    const std::string* found = find(name);
    return found ? *found : std::string{};
}

const Field* RequestFields::findPrefix(std::string_view prefix) const {
    for (const Field& field : fields_) {
        if (field.name.starts_with(prefix)) return &field;
    }
    return nullptr;
}

RequestFields RequestFields::formDecoded() const {
    std::vector<Field> decoded = fields_;
    for (Field& field : decoded) field.value = percentDecoded(field.value);
    return RequestFields(std::move(decoded));
}

std::optional<RequestFields> parseFields(std::string_view body) {
    std::vector<Field> fields;
    std::size_t start = 0;
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string_view::npos) end = body.size();
        const std::string_view piece = body.substr(start, end - start);
        const std::size_t equals = piece.find('=');
        if (equals == std::string_view::npos) {
            // Trailing "&" or a value that held "&": never a field of its own.
            if (!piece.empty()) {
                if (fields.empty()) return std::nullopt;
                fields.back().value += '&';
                fields.back().value += piece;
            } else if (!fields.empty() && end < body.size()) {
                fields.back().value += '&';
            }
        } else {
            const std::string_view name = piece.substr(0, equals);
            if (name.empty() || name.size() > MaxNameLength) return std::nullopt;
            for (char character : name) {
                if (!isNameCharacter(character)) return std::nullopt;
            }
            if (fields.size() == MaxFieldCount) return std::nullopt;
            fields.push_back({std::string(name), std::string(piece.substr(equals + 1))});
        }
        start = end + 1;
    }
    return RequestFields(std::move(fields));
}

std::string percentDecoded(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char character = text[index];
        if (character == '+') {
            result += ' ';
        } else if (character == '%' && index + 2 < text.size() && hexValue(text[index + 1]) >= 0 &&
                   hexValue(text[index + 2]) >= 0) {
            result += static_cast<char>(hexValue(text[index + 1]) * 16 + hexValue(text[index + 2]));
            index += 2;
        } else {
            result += character;
        }
    }
    return result;
}

}  // namespace torlin::server
