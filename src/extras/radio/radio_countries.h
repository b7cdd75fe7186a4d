#pragma once

#include <span>
#include <string_view>

namespace torlin::radio {

// One entry of the radio window's country list.
struct RadioCountry {
    std::string_view code;         // the three letters that start a station line
    std::string_view name;         // as the list shows it
    std::string_view countryCode;  // "continent-number", for the country's flag
};

// The 28 countries in list order: position p of the list is entry p.
std::span<const RadioCountry> radioCountries();

// The entry at a list position; the first country for a position outside the list.
const RadioCountry& radioCountryAt(int position);

}  // namespace torlin::radio
