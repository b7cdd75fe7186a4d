#pragma once

#include "extras/radio/station_list.h"

#include <string>
#include <string_view>

namespace torlin::radio {

// The station the radio knows before anything is remembered.
inline constexpr std::string_view defaultStationName = "Europa Plus";
inline constexpr std::string_view defaultStationAddress = "http://ep128.hostingradio.ru:8030/ep128";
inline constexpr std::string_view defaultStationLogo = "RRADIO_LOGO_EUROPAPLUS";
inline constexpr std::string_view defaultCountryName = "Russian Federation";

inline constexpr int VolumeStep = 10;
inline constexpr int MaxVolume = 100;

// What the radio remembers between runs.
struct RadioState {
    std::string stationName{defaultStationName};
    std::string address{defaultStationAddress};
    std::string countryName{defaultCountryName};
    std::string logo{defaultStationLogo};
    bool playing = false;
    int volume = 30;         // 0..100 in steps of 10
    int countryFilter = 0;   // position in the country list

    friend bool operator==(const RadioState&, const RadioState&) = default;
};

// The seven lines of the state file over the defaults: a missing line keeps its default, the
// fifth gives playing exactly when it is "1". A volume or country position that is not a number
// in its range keeps the default, so a damaged file cannot select what does not exist.
RadioState parseRadioState(std::string_view text);

// The seven lines as they are saved, CR LF each. A state whose station, address, country or
// logo is empty is saved as the default state.
std::string radioStateText(const RadioState& state);

// The state with a station of the list chosen.
RadioState withStation(RadioState state, const Station& station);

int raisedVolume(int volume);
int loweredVolume(int volume);
// "RRADIO_VOLUME" + the step: "00" for 0, "01" for 1-10, ... "10" for 91-100.
std::string volumePictureName(int volume);

// Where the station list is read from.
enum class StationListSource { Server, Disk };

// What the radio finds at start-up, and whether it can play.
struct RadioCheck {
    bool libraryFound = false;         // "QimRadio02.dll"
    StationListSource source = StationListSource::Server;
    bool downloaded = false;           // the server's list arrived as "QimRadio.ser"
    bool diskListFound = false;        // "QimRadio.rad"
};
bool radioAvailable(const RadioCheck& check);

// The station list file of a source.
std::string_view stationListName(StationListSource source);

}  // namespace torlin::radio
