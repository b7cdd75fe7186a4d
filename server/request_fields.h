#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torlin::server {

struct Field {
    std::string name;
    std::string value;
};

// A request's name=value pairs in the order the client sent them. Names are compared
// exactly; values are bytes (Windows-1251).
class RequestFields {
public:
    RequestFields() = default;
    explicit RequestFields(std::vector<Field> fields) : fields_(std::move(fields)) {}

    const std::vector<Field>& all() const { return fields_; }
    std::size_t size() const { return fields_.size(); }
    bool has(std::string_view name) const { return find(name) != nullptr; }
    // The first field of that name, or null.
    const std::string* find(std::string_view name) const;
    // The value, or empty when the field is missing.
    std::string value(std::string_view name) const;
    // A name that starts with `prefix`, or null.
    const Field* findPrefix(std::string_view prefix) const;

    // Form bodies arrive percent-encoded; the services that expect them decode first.
    RequestFields formDecoded() const;

private:
    std::vector<Field> fields_;
};

inline constexpr std::size_t MaxFieldCount = 40;
inline constexpr std::size_t MaxNameLength = 32;

// Splits a body at "&" into name=value pairs without decoding anything: raw bodies carry
// their values unescaped, so a piece without "=" belongs to the value before it
// ("a&b" inside a value). Nothing when the body has too many fields, a name is empty or
// too long, or a name holds anything but letters and digits.
std::optional<RequestFields> parseFields(std::string_view body);

// "+" is a blank and "%XX" a byte; a "%" without two hex digits stays as it is.
std::string percentDecoded(std::string_view text);

}  // namespace torlin::server
