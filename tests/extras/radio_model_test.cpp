/*
 * Tests the radio model. Station lines split at "#" into six fields, and blank or "#"-led lines
 * are dropped. The parsed list is then filtered by country, searched by id and matched against a
 * remembered name. radioCountries lists the 28 country filters, each tied to an entry of the
 * settings country table. RadioState is read from and written to seven text lines, withStation
 * copies a chosen Station into it, and radioAvailable decides availability from the library, the
 * chosen list source and two list flags.
 */
#include "extras/radio/radio_countries.h"
#include "extras/radio/radio_state.h"
#include "extras/radio/station_list.h"
#include "settings/country_code.h"
#include "settings/countries.h"

#include <gtest/gtest.h>

#include <set>

namespace torlin::radio {
namespace {

TEST(StationListTest, LinesSplitIntoTheirFields) {
    struct Case {
        const char* line;
        std::optional<Station> station;
    };
    // The six fields in order are country code, id, name, country name, address and logo. A
    // leading "#" drops a line even when the rest would be a complete station, and a line of
    // spaces counts as blank.
    const Case cases[] = {
        {"RUS#RUS0001#Europa Plus#Russian Federation#http://host/ep128#RRADIO_LOGO_EUROPAPLUS",
         Station{"RUS", "RUS0001", "Europa Plus", "Russian Federation", "http://host/ep128", "RRADIO_LOGO_EUROPAPLUS"}},
        // Anything after a sixth "#" is ignored.
        {"FRA#FRA0002#FIP#France#https://h/fip.mp3#RRADIO_LOGO_FIP#old#older",
         Station{"FRA", "FRA0002", "FIP", "France", "https://h/fip.mp3", "RRADIO_LOGO_FIP"}},
        // A line without a logo shows the unknown station's logo.
        {"USA#USA0009#KEXP#USA#https://h/kexp.mp3",
         Station{"USA", "USA0009", "KEXP", "USA", "https://h/kexp.mp3", "RRADIO_LOGO_RADIOUN"}},
        {"USA#USA0009#KEXP#USA#https://h/kexp.mp3#",
         Station{"USA", "USA0009", "KEXP", "USA", "https://h/kexp.mp3", "RRADIO_LOGO_RADIOUN"}},
        // A cut line keeps what it has instead of reading past its end.
        {"UK0#UK", Station{"UK0", "UK", "", "", "", "RRADIO_LOGO_RADIOUN"}},
        {"#RUS#RUS0001#Commented out#Russian Federation#http://h/x#L", std::nullopt},
        {"# a comment", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Comparing optionals means a rejected line must give nullopt, not an empty Station.
        EXPECT_EQ(parseStationLine(c.line), c.station);
    }
}

TEST(StationListTest, CommentLinesAreNeverShownAndCountriesKeepTheirOrder) {
    // The endings mix "\r\n" and "\n" and the last line has none. Only three stations remain once
    // the heading and the commented RUS0002 line are dropped.
    const std::string list =
        "# Stations\r\n"
        "RUS#RUS0001#One#Russian Federation#http://h/1#L1\r\n"
        "#RUS#RUS0002#Hidden#Russian Federation#http://h/2#L2\r\n"
        "FRA#FRA0001#Inter#France#http://h/3#L3\n"
        "RUS#RUS0003#Three#Russian Federation#http://h/4#L4";
    const std::vector<Station> stations = parseStationList(list);
    ASSERT_EQ(stations.size(), 3U);
    // stationsOf keeps list order within a country, so "One" precedes "Three" although a French
    // station lies between them.
    const std::vector<Station> russian = stationsOf(stations, "RUS");
    ASSERT_EQ(russian.size(), 2U);
    EXPECT_EQ(russian[0].name, "One");
    EXPECT_EQ(russian[1].name, "Three");
    // A code with no stations gives an empty vector, not an error.
    EXPECT_TRUE(stationsOf(stations, "UA0").empty());
    ASSERT_NE(findStation(stations, "FRA0001"), nullptr);
    EXPECT_EQ(findStation(stations, "FRA0001")->address, "http://h/3");
    // A commented-out station never enters the parsed list, so it cannot be found by id either.
    EXPECT_EQ(findStation(stations, "RUS0002"), nullptr);
}

TEST(StationListTest, TheRememberedStationOrElseTheFirstIsSelected) {
    const std::vector<Station> shown = {{"RUS", "RUS0001", "One", "", "", ""}, {"RUS", "RUS0002", "Two", "", "", ""}};
    // The match is by station name, not id: "Two" gives index 1, and changed is false because the
    // remembered station is still listed.
    const auto kept = selectRemembered(shown, "Two");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->index, 1U);
    EXPECT_FALSE(kept->changed);
    // A station no longer in the list: the country's first one replaces it.
    const auto replaced = selectRemembered(shown, "Gone FM");
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->index, 0U);
    EXPECT_TRUE(replaced->changed);
    // With nothing to choose from, the result is empty rather than index 0.
    EXPECT_FALSE(selectRemembered({}, "One"));
}

TEST(RadioCountriesTest, TwentyEightCountriesWithUniqueCodesAndRealFlags) {
    const auto countries = radioCountries();
    ASSERT_EQ(countries.size(), 28U);
    EXPECT_EQ(countries.front().code, "RUS");
    EXPECT_EQ(countries[14].name, "United Kingdom");
    EXPECT_EQ(countries.back().code, "SK0");
    std::set<std::string_view> codes;
    for (const RadioCountry& country : countries) {
        SCOPED_TRACE(std::string(country.name));
        // insert's second member is false for a code already in the set, so each code must occur
        // once.
        EXPECT_TRUE(codes.insert(country.code).second);
        // The flag code names a country of the country table whose name matches.
        const auto parsed = settings::parseCountryCode(country.countryCode);
        ASSERT_TRUE(parsed);
        const std::string english(settings::countryNames(parsed->continent, parsed->number).english);
        const std::string shownName(country.name);
        // Two shown names differ from the table's English names, so they are accepted by name.
        const bool matches = english == shownName || (shownName == "Russian Federation" && english == "Russia") ||
                             (shownName == "Deutschland" && english == "Germany");
        EXPECT_TRUE(matches) << english;
    }
    // Indices outside 0..27, both -1 and 28, fall back to the first country instead of failing.
    EXPECT_EQ(radioCountryAt(-1).code, "RUS");
    EXPECT_EQ(radioCountryAt(28).code, "RUS");
    EXPECT_EQ(radioCountryAt(27).code, "SK0");
}

TEST(RadioStateTest, SevenLinesOverTheDefaults) {
    const RadioState defaults;
    EXPECT_EQ(defaults.countryName, "Russian Federation");
    EXPECT_FALSE(defaults.playing);
    EXPECT_EQ(defaults.volume, 30);
    EXPECT_EQ(defaults.countryFilter, 0);

    // The lines in order are station name, address, country name, logo, playing flag, volume and
    // country filter.
    const RadioState read = parseRadioState("FIP\r\nhttps://h/fip.mp3\r\nFrance\r\nRRADIO_LOGO_FIP\r\n1\r\n70\r\n17\r\n");
    EXPECT_EQ(read, (RadioState{"FIP", "https://h/fip.mp3", "France", "RRADIO_LOGO_FIP", true, 70, 17}));
    // Written and read back unchanged.
    EXPECT_EQ(parseRadioState(radioStateText(read)), read);
    // Each of the seven lines is written with "\r\n", the last included.
    EXPECT_EQ(radioStateText(read), "FIP\r\nhttps://h/fip.mp3\r\nFrance\r\nRRADIO_LOGO_FIP\r\n1\r\n70\r\n17\r\n");

    struct Case {
        const char* text;
        bool playing;
        int volume;
        int filter;
    };
    // Spaces around a number are ignored (" 60 " gives 60). Filters 28 and -1 both fall back to 0,
    // and a volume that is no number keeps 30.
    const Case cases[] = {
        {"", false, 30, 0},
        {"a\nb\nc\nd\n1\n", true, 30, 0},          // short file: the rest stays default
        {"a\nb\nc\nd\nyes\n40\n2\n", false, 40, 2},  // only "1" is playing
        {"a\nb\nc\nd\n1\n150\n2\n", true, 30, 2},   // a volume out of range keeps the default
        {"a\nb\nc\nd\n1\nloud\n28\n", true, 30, 0},  // no 29th country
        {"a\nb\nc\nd\n0\n 60 \n-1\n", false, 60, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const RadioState state = parseRadioState(c.text);
        EXPECT_EQ(state.playing, c.playing);
        EXPECT_EQ(state.volume, c.volume);
        EXPECT_EQ(state.countryFilter, c.filter);
    }
}

TEST(RadioStateTest, AnEmptyNameAddressCountryOrLogoSavesTheDefaults) {
    const RadioState full{"FIP", "https://h/fip.mp3", "France", "RRADIO_LOGO_FIP", true, 70, 17};
    // A pointer to member lets one loop blank each of the four string fields in turn.
    for (std::string RadioState::*field :
         {&RadioState::stationName, &RadioState::address, &RadioState::countryName, &RadioState::logo}) {
        RadioState damaged = full;
        damaged.*field = "";
        // Blanking any one of the four makes the whole saved text the defaults, so playing, volume
        // and filter are lost with it.
        EXPECT_EQ(radioStateText(damaged), radioStateText(RadioState{}));
    }
}

TEST(RadioStateTest, VolumeStepsAndTheirPictures) {
    // Volume moves in steps of ten, clamped to 0..100: 95 rises to 100 and 5 falls to 0.
    EXPECT_EQ(raisedVolume(100), 100);
    EXPECT_EQ(raisedVolume(30), 40);
    EXPECT_EQ(raisedVolume(95), 100);
    EXPECT_EQ(loweredVolume(0), 0);
    EXPECT_EQ(loweredVolume(30), 20);
    EXPECT_EQ(loweredVolume(5), 0);
    // The tested points fit volume divided by ten, rounded up, in two digits: 0 gives 00, 1 and 10
    // give 01, 11 gives 02, and 91 to 100 give 10.
    const std::pair<int, const char*> pictures[] = {{0, "RRADIO_VOLUME00"},  {1, "RRADIO_VOLUME01"},
                                                    {10, "RRADIO_VOLUME01"}, {11, "RRADIO_VOLUME02"},
                                                    {30, "RRADIO_VOLUME03"}, {90, "RRADIO_VOLUME09"},
                                                    {91, "RRADIO_VOLUME10"}, {100, "RRADIO_VOLUME10"}};
    for (const auto& [volume, name] : pictures) EXPECT_EQ(volumePictureName(volume), name) << volume;
}

TEST(RadioStateTest, ChoosingAStationTakesItsNameCountryAddressAndLogo) {
    RadioState state;
    state.playing = true;
    state.volume = 80;
    // Playing and volume survive the change; the filter was and stays the default 0.
    const RadioState chosen = withStation(state, {"FRA", "FRA0002", "FIP", "France", "https://h/fip.mp3", "LOGO_FIP"});
    EXPECT_EQ(chosen, (RadioState{"FIP", "https://h/fip.mp3", "France", "LOGO_FIP", true, 80, 0}));
}

TEST(RadioStateTest, AvailableOnlyWithTheLibraryAndTheListOfTheChosenSource) {
    struct Case {
        RadioCheck check;
        bool available;
    };
    // Read by the cases, the first flag must be true. With Disk as source the fourth flag decides,
    // and with Server the third; the other flag does not matter.
    const Case cases[] = {
        {{true, StationListSource::Disk, false, true}, true},
        {{true, StationListSource::Disk, true, false}, false},
        {{false, StationListSource::Disk, false, true}, false},
        {{true, StationListSource::Server, true, false}, true},
        // No network with the server as source: unavailable even with the disk's list there.
        {{true, StationListSource::Server, false, true}, false},
        {{false, StationListSource::Server, true, true}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(radioAvailable(c.check), c.available);
    // Each source reads its own list file.
    EXPECT_EQ(stationListName(StationListSource::Server), "QimRadio.ser");
    EXPECT_EQ(stationListName(StationListSource::Disk), "QimRadio.rad");
}

}  // namespace
}  // namespace torlin::radio
