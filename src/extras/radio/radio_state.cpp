/*
 * Reads and writes the radio's remembered state as seven text lines, and keeps its small rules:
 * volume steps and pictures, and whether it can play with the library and station list found.
 * parseRadioState fills a default RadioState line by line, and radioStateText writes it back.
 * withStation copies a chosen station into the state.
 */
#include "extras/radio/radio_state.h"

#include "extras/radio/radio_countries.h"
#include "records/text_lines.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <vector>

namespace torlin::radio {

namespace {

// Only blanks are trimmed, and from_chars must then use the whole text. So "3x", "+5" or an empty
// line gives nothing, as does a value outside lowest..highest.
std::optional<int> numberIn(std::string_view text, int lowest, int highest) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

RadioState parseRadioState(std::string_view text) {
    RadioState state;
    const std::vector<std::string_view> lines = records::splitLines(text);
    const auto line = [&lines](std::size_t index) -> std::optional<std::string_view> {
        if (index >= lines.size()) return std::nullopt;
        return lines[index];
    };
    if (const auto value = line(0)) state.stationName = *value;
    if (const auto value = line(1)) state.address = *value;
    if (const auto value = line(2)) state.countryName = *value;
    if (const auto value = line(3)) state.logo = *value;
    if (const auto value = line(4)) state.playing = *value == "1";
    // The range check does not demand steps of 10, so a saved 35 is kept.
    if (const auto value = line(5)) state.volume = numberIn(*value, 0, MaxVolume).value_or(state.volume);
    // The highest allowed position is the country list's size minus one.
    if (const auto value = line(6)) state.countryFilter = numberIn(*value, 0, static_cast<int>(radioCountries().size()) - 1).value_or(state.countryFilter);
    return state;
}

std::string radioStateText(const RadioState& state) {
    const bool complete = !state.stationName.empty() && !state.address.empty() && !state.countryName.empty() &&
                          !state.logo.empty();
    // One empty field resets everything saved, including playing, volume and the country filter.
    const RadioState& saved = complete ? state : RadioState{};
    const std::array<std::string, 7> lines{saved.stationName,
                                           saved.address,
                                           saved.countryName,
                                           saved.logo,
                                           saved.playing ? "1" : "0",
                                           std::to_string(saved.volume),
                                           std::to_string(saved.countryFilter)};
    return records::joinCrLf(lines);
}

RadioState withStation(RadioState state, const Station& station) {
    // The station's code and identifier are not kept in the state.
    state.stationName = station.name;
    state.countryName = station.country;
    state.address = station.address;
    state.logo = station.logo;
    return state;
}

int raisedVolume(int volume) { return std::min(volume + VolumeStep, MaxVolume); }
int loweredVolume(int volume) { return std::max(volume - VolumeStep, 0); }

std::string volumePictureName(int volume) {
    // Rounds up to a whole step: 35 gives (35 + 9) / 10 = 4, that is "RRADIO_VOLUME04". An
    // out-of-range volume is clamped first.
    const int step = (std::clamp(volume, 0, MaxVolume) + VolumeStep - 1) / VolumeStep;
    return std::string("RRADIO_VOLUME") + (step < 10 ? "0" : "") + std::to_string(step);
}

bool radioAvailable(const RadioCheck& check) {
    // The library is always required, and which list is needed depends on the source.
    const bool listThere = check.source == StationListSource::Server ? check.downloaded : check.diskListFound;
    return check.libraryFound && listThere;
}

std::string_view stationListName(StationListSource source) {
    return source == StationListSource::Server ? serverStationListName : diskStationListName;
}

}  // namespace torlin::radio
