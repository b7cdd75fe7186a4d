#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace torlin::playlist {

// Where the playlist and the tracks lie on the web server.
inline constexpr std::string_view playlistPath = "musik/_playlist.html";
inline constexpr std::string_view trackFolder = "musik/";

inline constexpr std::size_t MaxEntries = 999;
// The player shows itself only for a playlist longer than this.
inline constexpr std::size_t SmallestInactiveCount = 4;

inline constexpr int InitialVolume = 50;
inline constexpr int VolumeStep = 5;

// One track (UTF-8).
struct Track {
    std::string address;
    std::string performer;
    std::string title;

    friend bool operator==(const Track&, const Track&) = default;
};

// The playlist page's lines, "Performer~Title.mp3": the performer before the first "~", the
// title after it cut at ".mp3", "_" shown as blanks; the address is `trackFolderAddress` + the
// line. Blank lines are no tracks; lines beyond the 999th are ignored.
std::vector<Track> parsePlaylist(std::string_view page, std::string_view trackFolderAddress);

bool playerActive(const std::vector<Track>& tracks);

// The hint of a playing track: performer + "  :  " + title.
std::string trackHint(const Track& track);

// The volume after a click on the volume button at x: right of 34 louder, 25 and left of it
// softer, by 5 within 0..100; between them the same.
int volumeAfterClick(int volume, int x);

}  // namespace torlin::playlist
