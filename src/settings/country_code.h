#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace torlin::settings {

// A country as stored: continent digit 1..6, "-", three-digit country number ("1-001").
// The number is also the index of the country's flag in its continent's flag list.
struct CountryCode {
    int continent = 1;
    int number = 1;
    friend bool operator==(const CountryCode&, const CountryCode&) = default;
};

inline constexpr int firstContinent = 1;
inline constexpr int lastContinent = 6;

// Valid when the continent is 1..6 and the number lies in that continent's country list.
bool isValidCountry(CountryCode code);

// Nothing unless the text is exactly a valid five-character code.
std::optional<CountryCode> parseCountryCode(std::string_view text);

// The five-character text of a valid code.
std::string formatCountryCode(CountryCode code);

}  // namespace torlin::settings
