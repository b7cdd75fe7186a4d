/*
 * Parses, checks and formats country codes such as "1-048". Validity is decided against the
 * country lists, so these calls trigger the one-time parse of those lists.
 */
#include "settings/country_code.h"

#include "settings/countries.h"

namespace torlin::settings {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int digitValue(char c) { return c - '0'; }

}  // namespace

bool isValidCountry(CountryCode code) {
    return code.number >= 0 &&
           static_cast<std::size_t>(code.number) < countriesOn(code.continent).size();
}

std::optional<CountryCode> parseCountryCode(std::string_view text) {
    if (text.size() != 5 || text[1] != '-') return std::nullopt;
    for (const std::size_t i : {0u, 2u, 3u, 4u}) {
        if (!isDigit(text[i])) return std::nullopt;
    }
    // Example: "1-048" gives continent 1 and number 48, which is accepted only if continent 1
    // lists more than 48 countries. A continent digit of 0 or 7-9 finds an empty list and fails.
    const CountryCode code{digitValue(text[0]), digitValue(text[2]) * 100 +
                                                    digitValue(text[3]) * 10 + digitValue(text[4])};
    if (!isValidCountry(code)) return std::nullopt;
    return code;
}

std::string formatCountryCode(CountryCode code) {
    std::string text = "0-000";
    text[0] = static_cast<char>('0' + code.continent);
    text[2] = static_cast<char>('0' + code.number / 100);
    text[3] = static_cast<char>('0' + code.number / 10 % 10);
    text[4] = static_cast<char>('0' + code.number % 10);
    return text;
}

}  // namespace torlin::settings
