/*
 * Parses the radio's station list, one station per '#'-separated line, and answers lookups on it.
 * It finds the stations of one country code, the station with an identifier, and which of a
 * country's stations to select for a remembered name.
 */
#include "extras/radio/station_list.h"

#include "records/text_lines.h"

#include <algorithm>
#include <array>

namespace torlin::radio {

namespace {

constexpr std::size_t FieldCount = 6;

// The text of a field: after its "#" and up to the next one.
std::array<std::string_view, FieldCount> splitFields(std::string_view line) {
    std::array<std::string_view, FieldCount> fields{};
    for (std::size_t field = 0; field < FieldCount; ++field) {
        const std::size_t end = line.find('#');
        fields[field] = line.substr(0, end);
        // A line with fewer fields leaves the rest empty. The sixth field ends at the next '#',
        // which drops anything after it.
        if (end == std::string_view::npos) break;
        line.remove_prefix(end + 1);
    }
    return fields;
}

}  // namespace

std::optional<Station> parseStationLine(std::string_view line) {
    if (line.empty() || line.front() == '#') return std::nullopt;
    if (std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; })) return std::nullopt;
    const auto fields = splitFields(line);
    // The code and identifier are cut by position, not taken from the fields. In
    // "RUS#1234567#Name#Land#addr#LOGO" they are "RUS" and "1234567", and fields 0 and 1 go
    // unused. A line of four characters or fewer has an empty identifier.
    Station station{.code = std::string(line.substr(0, 3)),
                    .identifier = std::string(line.size() > 4 ? line.substr(4, 7) : std::string_view()),
                    .name = std::string(fields[2]),
                    .country = std::string(fields[3]),
                    .address = std::string(fields[4]),
                    .logo = std::string(fields[5].empty() ? unknownStationLogo : fields[5])};
    return station;
}

std::vector<Station> parseStationList(std::string_view text) {
    std::vector<Station> stations;
    for (const std::string_view line : records::splitLines(text)) {
        if (auto station = parseStationLine(line)) stations.push_back(std::move(*station));
    }
    return stations;
}

std::vector<Station> stationsOf(const std::vector<Station>& stations, std::string_view code) {
    std::vector<Station> shown;
    std::copy_if(stations.begin(), stations.end(), std::back_inserter(shown),
                 [code](const Station& station) { return station.code == code; });
    return shown;
}

const Station* findStation(const std::vector<Station>& stations, std::string_view identifier) {
    const auto found = std::find_if(stations.begin(), stations.end(),
                                    [identifier](const Station& station) { return station.identifier == identifier; });
    // The pointer points into `stations`, so it is valid only while that vector is neither
    // destroyed nor reallocated.
    return found != stations.end() ? &*found : nullptr;
}

std::optional<StationSelection> selectRemembered(const std::vector<Station>& shown, std::string_view stationName) {
    if (shown.empty()) return std::nullopt;
    const auto found = std::find_if(shown.begin(), shown.end(),
                                    [stationName](const Station& station) { return station.name == stationName; });
    // A remembered name missing from this country's list selects the first station and marks the
    // change. With duplicate names, the first one wins.
    if (found == shown.end()) return StationSelection{.index = 0, .changed = true};
    return StationSelection{.index = static_cast<std::size_t>(found - shown.begin()), .changed = false};
}

}  // namespace torlin::radio
