/*
 * Turns the playlist page's text into tracks and keeps the music player's small rules: when the
 * player shows, a track's hint, and volume clicks.
 */
#include "extras/playlist/playlist.h"

#include "records/text_lines.h"

#include <algorithm>

namespace torlin::playlist {

namespace {

std::string shown(std::string_view text) {
    std::string result(text);
    std::replace(result.begin(), result.end(), '_', ' ');
    return result;
}

}  // namespace

std::vector<Track> parsePlaylist(std::string_view page, std::string_view trackFolderAddress) {
    std::vector<Track> tracks;
    for (const std::string_view line : records::splitLines(page)) {
        // The cap counts tracks, not lines, so blank lines use none of it.
        if (tracks.size() == MaxEntries) break;
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
        const std::size_t tilde = line.find('~');
        const std::string_view performer = line.substr(0, tilde);
        // Without a "~", the whole line is the performer and the title is empty.
        // "Some_Band~Hit_Song.mp3" gives "Some Band" and "Hit Song", while the address keeps the
        // raw line.
        std::string_view title = tilde == std::string_view::npos ? std::string_view() : line.substr(tilde + 1);
        title = title.substr(0, title.find(".mp3"));
        tracks.push_back({.address = std::string(trackFolderAddress) + std::string(line),
                          .performer = shown(performer),
                          .title = shown(title)});
    }
    return tracks;
}

bool playerActive(const std::vector<Track>& tracks) { return tracks.size() > SmallestInactiveCount; }

std::string trackHint(const Track& track) { return track.performer + "  :  " + track.title; }

int volumeAfterClick(int volume, int x) {
    // An x of 26 to 34 leaves the volume as it is, and 97 plus a step is held at 100.
    if (x > 34) return std::min(volume + VolumeStep, 100);
    if (x <= 25) return std::max(volume - VolumeStep, 0);
    return volume;
}

}  // namespace torlin::playlist
