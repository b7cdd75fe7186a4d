/*
 * Holds the country lists of the six continents, parsed from a tab-separated table built into the
 * program. The table is parsed on the first call that needs it, into one list per continent whose
 * positions are the country numbers. The names stay views into the table text. Lookups outside
 * 1..6 or past the end of a list give empty results, or country 0 of the first continent.
 */
#include "settings/countries.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "settings/country_code.h"

namespace torlin::embedded {
extern const std::string_view countriesTable;
}

namespace torlin::settings {

namespace {

constexpr std::array<std::string_view, lastContinent> continentNames = {
    "Europe", "Asia", "North America", "South America", "Oceania", "Africa"};

using CountryLists = std::array<std::vector<CountryNames>, lastContinent>;

std::vector<std::string_view> splitFields(std::string_view row) {
    std::vector<std::string_view> fields;
    while (true) {
        const std::size_t tab = row.find('\t');
        // A trailing tab yields one more, empty field, so the field count counts every tab in the
        // row.
        fields.push_back(row.substr(0, tab));
        if (tab == std::string_view::npos) return fields;
        row.remove_prefix(tab + 1);
    }
}

// Rows "continent, number, English, Russian, short name"; "#" starts a comment line.
// The table is built into the program, so a row out of order is a build fault.
void addRow(std::string_view row, CountryLists& lists) {
    const std::vector<std::string_view> fields = splitFields(row);
    if (fields.size() != 5) throw std::logic_error("countries table: a row needs 5 fields");
    // std::stoi throws on a field that does not start with a number; like the logic_error, this
    // surfaces at the first lookup.
    const int continent = std::stoi(std::string(fields[0]));
    const int number = std::stoi(std::string(fields[1]));
    if (continent < firstContinent || continent > lastContinent) {
        throw std::logic_error("countries table: no such continent");
    }
    std::vector<CountryNames>& list = lists[static_cast<std::size_t>(continent - firstContinent)];
    // Each number must equal the list's current size, which makes the list position equal the
    // country number: the third row of a continent must be numbered 2.
    if (number != static_cast<int>(list.size())) {
        throw std::logic_error("countries table: numbers must run 0, 1, 2, ... per continent");
    }
    list.push_back({fields[2], fields[3], fields[4]});
}

CountryLists parseTable(std::string_view table) {
    CountryLists lists;
    while (!table.empty()) {
        const std::size_t end = table.find('\n');
        const std::string_view row = table.substr(0, end);
        if (!row.empty() && row.front() != '#') addRow(row, lists);
        if (end == std::string_view::npos) break;
        table.remove_prefix(end + 1);
    }
    return lists;
}

const CountryLists& lists() {
    // The function-local static is initialized once, and C++ makes that first initialization
    // thread-safe. A throw during parsing leaves it uninitialized, so the next call tries again.
    static const CountryLists parsed = parseTable(embedded::countriesTable);
    return parsed;
}

}  // namespace

std::string_view continentName(int continent) {
    if (continent < firstContinent || continent > lastContinent) return {};
    // Continents count from 1 and the array from 0: continent 3 gives index 2, "North America".
    return continentNames[static_cast<std::size_t>(continent - firstContinent)];
}

std::span<const CountryNames> countriesOn(int continent) {
    if (continent < firstContinent || continent > lastContinent) return {};
    return lists()[static_cast<std::size_t>(continent - firstContinent)];
}

CountryNames countryNames(int continent, int number) {
    const std::span<const CountryNames> countries = countriesOn(continent);
    // Number 0 of every continent is "Unknown".
    if (number < 0 || static_cast<std::size_t>(number) >= countries.size())
        return lists().front().front();
    return countries[static_cast<std::size_t>(number)];
}

}  // namespace torlin::settings
