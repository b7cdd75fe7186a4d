/*
 * Tests the country tables and the text form of country codes. A code is a continent number with
 * an index into that continent's list, and index 0 of every list is an "Unknown" entry.
 * countriesOn gives a continent's list, and countryNames looks up one entry, falling back to
 * "Unknown" outside the lists. continentName gives a continent's name, or an empty string outside
 * the range. parseCountryCode, formatCountryCode and isValidCountry must agree on which codes
 * exist and must round-trip every listed one.
 */
#include "settings/countries.h"
#include "settings/country_code.h"

#include <gtest/gtest.h>

using namespace torlin::settings;

namespace {

TEST(Countries, ContinentsHoldTheirCountriesInNumberOrder) {
    // Counts per continent, indexed by continent minus firstContinent, each including the
    // "Unknown" entry, so Europe's 49 entries run from number 0 to 48; their sum 49+52+36+15+24+55
    // = 231 is checked after the loop.
    const std::size_t expected[] = {49, 52, 36, 15, 24, 55};
    std::size_t total = 0;
    for (int continent = firstContinent; continent <= lastContinent; ++continent) {
        const auto countries = countriesOn(continent);
        EXPECT_EQ(countries.size(), expected[continent - firstContinent])
            << continentName(continent);
        // ASSERT rather than EXPECT ends the test before countries[0] would be read from an empty
        // list.
        ASSERT_FALSE(countries.empty());
        EXPECT_EQ(countries[0].english, "Unknown");
        EXPECT_EQ(countries[0].russian, "Неизвестная");
        EXPECT_EQ(countries[0].shortName, "Unknown");
        total += countries.size();
    }
    EXPECT_EQ(total, 231u);
    // Continent numbers outside the range give an empty list rather than a failure, just as
    // continentName gives an empty string for them below.
    EXPECT_TRUE(countriesOn(0).empty());
    EXPECT_TRUE(countriesOn(7).empty());
}

TEST(Countries, ContinentNamesAreWordTableTexts) {
    EXPECT_EQ(continentName(1), "Europe");
    EXPECT_EQ(continentName(2), "Asia");
    EXPECT_EQ(continentName(3), "North America");
    EXPECT_EQ(continentName(4), "South America");
    EXPECT_EQ(continentName(5), "Oceania");
    EXPECT_EQ(continentName(6), "Africa");
    EXPECT_EQ(continentName(0), "");
    EXPECT_EQ(continentName(7), "");
}

TEST(Countries, NamesByContinentAndNumber) {
    struct Case {
        int continent, number;
        std::string_view english, russian, shortName;
    };
    // Numbers are list indices: {1, 48} is Europe's last entry, and {4, 15} is one past South
    // America's 15 entries, so it reads as "Unknown", as do a negative number and continent 7;
    // short names use underscores for spaces and may be empty.
    const Case cases[] = {
        {1, 1, "Russia", "Россия", "Russia"},
        {1, 48, "United Kingdom", "Великобритания", "United_Kingdom"},
        {2, 10, "China", "Китай", "China"},
        {2, 40, "South Korea", "Южная Корея", "South_Korea"},
        {2, 48, "United Arab Emirates", "Объединённые Арабские Эмираты", "UAE"},
        {3, 34, "USA", "США", "USA"},
        {3, 31, "Saint Vincent and the Grenadines", "Сент-Винсент и Гренадины", "S.V._Grenadines"},
        {4, 14, "Venezuela", "Венесуэла", "Venezuela"},
        {5, 2, "Australia", "Австралия", "Australia"},
        {6, 12, "Congo Republic", "Республика Конго", ""},
        {6, 54, "Zimbabwe", "Зимбабве", "Zimbabwe"},
        // Outside the lists.
        {4, 15, "Unknown", "Неизвестная", "Unknown"},
        {2, -1, "Unknown", "Неизвестная", "Unknown"},
        {7, 1, "Unknown", "Неизвестная", "Unknown"},
    };
    for (const Case& c : cases) {
        const CountryNames names = countryNames(c.continent, c.number);
        EXPECT_EQ(names.english, c.english) << c.continent << "-" << c.number;
        EXPECT_EQ(names.russian, c.russian) << c.continent << "-" << c.number;
        EXPECT_EQ(names.shortName, c.shortName) << c.continent << "-" << c.number;
    }
}

TEST(Countries, EveryCountryHasUsableNamesAndAValidCode) {
    for (int continent = firstContinent; continent <= lastContinent; ++continent) {
        const auto countries = countriesOn(continent);
        // Starts at 0, so the "Unknown" entry of each continent must also have names and a code
        // that round-trips.
        for (std::size_t number = 0; number < countries.size(); ++number) {
            const CountryNames& country = countries[number];
            const CountryCode code{continent, static_cast<int>(number)};
            const std::string text = formatCountryCode(code);
            SCOPED_TRACE(text);
            EXPECT_FALSE(country.english.empty());
            EXPECT_FALSE(country.russian.empty());
            // Every short name fits in 15 bytes and has no space, which the cases above keep by
            // writing underscores.
            EXPECT_LE(country.shortName.size(), 15u);
            EXPECT_EQ(country.shortName.find(' '), std::string_view::npos);
            EXPECT_EQ(parseCountryCode(text), code);
        }
        // One past the last index is invalid, matching the rejected "2-052" and "4-015" in the
        // next test.
        EXPECT_FALSE(isValidCountry({continent, static_cast<int>(countries.size())}));
    }
}

TEST(CountryCode, AcceptsOnlyFiveCharactersInTheContinentsRange) {
    // Exactly one continent digit, a hyphen and a three-digit number are accepted: "2-051" gives
    // {2, 51}, Asia's last entry, while "1-049" fails because Europe ends at 48; wrong length,
    // another separator, a letter, a leading space and the empty string are all rejected.
    const std::pair<std::string_view, std::optional<CountryCode>> cases[] = {
        {"1-001", CountryCode{1, 1}},
        {"1-000", CountryCode{1, 0}},
        {"2-051", CountryCode{2, 51}},
        {"6-054", CountryCode{6, 54}},
        {"4-014", CountryCode{4, 14}},
        {"2-052", std::nullopt},
        {"4-015", std::nullopt},
        {"1-049", std::nullopt},
        {"0-000", std::nullopt},
        {"7-000", std::nullopt},
        {"1-01", std::nullopt},
        {"1-0010", std::nullopt},
        {"1_001", std::nullopt},
        {"1-0a1", std::nullopt},
        {" 1-001", std::nullopt},
        {"1--01", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(parseCountryCode(text), expected) << '"' << text << '"';
    }
}

TEST(CountryCode, FormatsTheNumberWithLeadingZeros) {
    // The number is padded with zeros to three digits, so 1 becomes "001" and 0 becomes "000".
    EXPECT_EQ(formatCountryCode({1, 1}), "1-001");
    EXPECT_EQ(formatCountryCode({2, 51}), "2-051");
    EXPECT_EQ(formatCountryCode({6, 0}), "6-000");
}

}  // namespace
