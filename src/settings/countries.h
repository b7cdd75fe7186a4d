#pragma once

#include <span>
#include <string_view>

namespace torlin::settings {

// The three names of a country. Names are UTF-8 for display; the short name
// (at most 15 characters, no blanks) is plain ASCII and is what the account
// service stores beside the country code.
struct CountryNames {
    std::string_view english;
    std::string_view russian;
    std::string_view shortName;
};

// The word-table text naming a continent 1..6 ("Europe" ... "Africa"); empty for any other.
std::string_view continentName(int continent);

// A continent's countries in list order: the position is the country number,
// which is also the index of the country's flag in the continent's flag list.
// Empty for a continent outside 1..6.
std::span<const CountryNames> countriesOn(int continent);

// The names of a country; a continent or number outside the lists gives "Unknown".
CountryNames countryNames(int continent, int number);

}  // namespace torlin::settings
