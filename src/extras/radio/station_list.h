#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torlin::radio {

// Where the radio's pictures and station lists are.
inline constexpr std::string_view radioLibraryName = "QimRadio02.dll";
inline constexpr std::string_view diskStationListName = "QimRadio.rad";
inline constexpr std::string_view serverStationListName = "QimRadio.ser";
inline constexpr std::string_view radioStateFileName = "QimRadio.ini";
// The logo of a station whose line names none.
inline constexpr std::string_view unknownStationLogo = "RRADIO_LOGO_RADIOUN";

// One station of a station list (single-byte text, as in the file).
struct Station {
    std::string code;        // the country's three letters, positions 1-3
    std::string identifier;  // seven characters, positions 5-11
    std::string name;
    std::string country;
    std::string address;
    std::string logo;

    friend bool operator==(const Station&, const Station&) = default;
};

// A line split at "#": the code, the identifier, then name, country, address and logo; anything
// after a sixth "#" is ignored. Comment lines (starting with "#") and blank lines give nothing.
std::optional<Station> parseStationLine(std::string_view line);

// Every station of a list in file order.
std::vector<Station> parseStationList(std::string_view text);

// The stations of one country code, in list order.
std::vector<Station> stationsOf(const std::vector<Station>& stations, std::string_view code);

// The station with that identifier, if the list has it.
const Station* findStation(const std::vector<Station>& stations, std::string_view identifier);

// Which station of a country's list the window selects for the remembered station name: the
// one of that name, else the first; `changed` tells that the remembered station must be
// replaced by it. Nothing for an empty list.
struct StationSelection {
    std::size_t index = 0;
    bool changed = false;
};
std::optional<StationSelection> selectRemembered(const std::vector<Station>& shown, std::string_view stationName);

}  // namespace torlin::radio
