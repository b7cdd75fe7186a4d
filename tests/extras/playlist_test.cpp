/*
 * Tests the playlist helpers against fixed inputs. parsePlaylist turns each nonblank line of a
 * page into a Track. The Track's address is the folder plus the line as written. Performer and
 * title are split at the first "~", with underscores shown as spaces. trackHint, playerActive and
 * volumeAfterClick are then checked on those tracks or on plain numbers.
 */
#include "extras/playlist/playlist.h"

#include <gtest/gtest.h>

namespace torlin::playlist {
namespace {

// Every expected address below is this prefix followed by the line unchanged, so the address keeps
// the underscores and query text that the title loses.
const std::string folder = "http://server/musik/";

TEST(PlaylistTest, LinesGivePerformerTitleAndAddress) {
    struct Case {
        const char* line;
        Track track;
    };
    // A line without "~", like "NoTitle.mp3", gives the whole line, extension included, as
    // performer and an empty title.
    const Case cases[] = {
        {"The_Blue_Band~Song_of_the_Sea.mp3",
         {"http://server/musik/The_Blue_Band~Song_of_the_Sea.mp3", "The Blue Band", "Song of the Sea"}},
        // Everything from ".mp3" on is cut from the title, not from the address.
        {"Duo~Night.mp3?v=2", {"http://server/musik/Duo~Night.mp3?v=2", "Duo", "Night"}},
        // The performer ends at the first "~".
        {"A~B~C.mp3", {"http://server/musik/A~B~C.mp3", "A", "B~C"}},
        {"NoTitle.mp3", {"http://server/musik/NoTitle.mp3", "NoTitle.mp3", ""}},
        {"Ансамбль~Песня_о_ветре.mp3",
         {"http://server/musik/Ансамбль~Песня_о_ветре.mp3", "Ансамбль", "Песня о ветре"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::vector<Track> tracks = parsePlaylist(c.line, folder);
        // ASSERT stops the case before tracks[0] could be read from an empty vector.
        ASSERT_EQ(tracks.size(), 1U);
        EXPECT_EQ(tracks[0], c.track);
    }
    // The hint joins performer and title with two spaces, a colon and two spaces.
    EXPECT_EQ(trackHint(parsePlaylist("The_Blue_Band~Song_of_the_Sea.mp3", folder)[0]),
              "The Blue Band  :  Song of the Sea");
}

TEST(PlaylistTest, FourTracksLeaveThePlayerHiddenFiveShowIt) {
    // Lines ending in "\r\n" still give exactly four tracks, the threshold below which the player
    // stays inactive.
    const std::string four = "a~1.mp3\r\nb~2.mp3\r\nc~3.mp3\r\nd~4.mp3\r\n";
    EXPECT_EQ(parsePlaylist(four, folder).size(), 4U);
    EXPECT_FALSE(playerActive(parsePlaylist(four, folder)));
    EXPECT_TRUE(playerActive(parsePlaylist(four + "e~5.mp3", folder)));
    // Blank lines are no tracks.
    EXPECT_FALSE(playerActive(parsePlaylist(four + "\r\n\r\n", folder)));
    EXPECT_FALSE(playerActive(parsePlaylist("", folder)));
}

TEST(PlaylistTest, LinesBeyondTheCapacityAreIgnored) {
    std::string page;
    // Lines are kept in order from the first, so a last title of "t999" together with a size of
    // MaxEntries means the six lines after the 999th are dropped.
    for (int line = 1; line <= 1005; ++line) page += "p~t" + std::to_string(line) + ".mp3\n";
    const std::vector<Track> tracks = parsePlaylist(page, folder);
    ASSERT_EQ(tracks.size(), MaxEntries);
    EXPECT_EQ(tracks.back().title, "t999");
}

TEST(PlaylistTest, VolumeFollowsTheSideOfTheButtonClicked) {
    struct Case {
        int volume, x, after;
    };
    // Read by the cases, x of 35 or more raises the volume by 5, capped at 100 (98 becomes 100). x
    // of 25 or less lowers it by 5, floored at 0 (3 becomes 0). The tested x of 26 and 34 leave it
    // unchanged.
    const Case cases[] = {{50, 35, 55}, {50, 60, 55}, {100, 50, 100}, {98, 50, 100}, {50, 25, 45}, {50, 0, 45},
                          {0, 10, 0},   {3, 10, 0},   {50, 26, 50},   {50, 34, 50}};
    for (const Case& c : cases) EXPECT_EQ(volumeAfterClick(c.volume, c.x), c.after) << c.volume << " at " << c.x;
}

}  // namespace
}  // namespace torlin::playlist
