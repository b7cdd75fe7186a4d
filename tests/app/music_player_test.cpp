/*
 * Tests a music player that reads a playlist page from a web server on loopback through the curl
 * downloader and plays the tracks it lists. The fixture serves one generated MP3 under every
 * track's name. loadedPlayer builds the player with a pick function that hands out the indexes
 * queued in picks_, then calls load and waits for its callback. The order each test keeps is
 * servePlaylist, then picks_, then loadedPlayer, because the first pick is taken during loading.
 * Buttons are driven with press and release pairs, and playback is proven by polling the stream's
 * position.
 */
#include "app/curl_resource_downloader.h"
#include "app/extras_ui/music_player.h"
#include "online/loopback_http_server.h"
#include "presentation/catalogue/pictures.h"
#include "presentation/resources/own_resources.h"
#include "sound/test_mp3.h"
#include "support/window_tests.h"

#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>

namespace torlin::app {
namespace {

// Upper bound in milliseconds for every wait on a download or on playback; a wait that runs out
// fails its check instead of blocking the run.
constexpr int Patience = 20000;

class MusicPlayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Chosen before the application is ensured, once for the whole suite, so every stream in
        // these tests plays into the clocked fake sink whose position the checks poll.
        sound::useClockedFakeAudioSink();
        torlin::test::ensureApplication();
        // The MP3 is made on the first suite set-up only and then reused by every test; the null
        // check keeps a second set-up from building it again.
        if (track_ == nullptr) track_ = new std::string(sound::makeTestMp3(2));
    }

    // The buttons are placed against a height of 850 in every placeFor call, which matches this
    // window, so a button at y = 850 - 70 = 780 lies inside it.
    void SetUp() override { window_.resize(1290, 850); }

    // A playlist page of `count` tracks, each served.
    void servePlaylist(int count) {
        // Example for count 2: the page holds
        // "Band_1~Song_number_1.mp3\r\nBand_2~Song_number_2.mp3\r\n", and both names are also
        // served under /musik/.
        std::string page;
        for (int track = 1; track <= count; ++track) {
            // The underscores and the tilde are what the tooltip check reads back: the fourth line
            // shows as "Band 4  :  Song number 4".
            const std::string line = "Band_" + std::to_string(track) + "~Song_number_" + std::to_string(track) + ".mp3";
            page += line + "\r\n";
            server_.serve("/musik/" + line, {.body = *track_});
        }
        // A test can serve this path or a track's path again with status 404 afterwards to make
        // that fetch fail.
        server_.serve("/musik/_playlist.html", {.body = page});
    }

    std::unique_ptr<MusicPlayer> loadedPlayer() {
        // The player calls this with the number of tracks; an empty queue fails the test but still
        // answers 0 so the player gets an index in range.
        auto player = std::make_unique<MusicPlayer>(window_, own_, QFont(), [this](std::size_t count) {
            EXPECT_FALSE(picks_.empty());
            const std::size_t pick = picks_.empty() ? 0 : picks_.front();
            if (!picks_.empty()) picks_.pop_front();
            EXPECT_LT(pick, count);
            return pick;
        });
        bool loaded = false;
        player->load(&web_, [&loaded] { loaded = true; });
        // Loading runs through the event loop, so the flag only turns true while qWaitFor
        // processes events.
        EXPECT_TRUE(QTest::qWaitFor([&loaded] { return loaded; }, Patience));
        return player;
    }

    // Press and release at the same point inside the 61-pixel button count as a click; x picks the
    // side, which matters for the volume button.
    static void release(PlayerButton* button, int x = 30) {
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(x, 30));
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(x, 30));
    }
    static bool advances(const sound::StreamPlayer& stream) {
        const qint64 from = stream.position();
        // True once the position runs more than 300 past where it stood at the call; a stream that
        // never moves fails after Patience.
        return QTest::qWaitFor([&] { return stream.position() > from + 300; }, Patience);
    }
    bool shows(PlayerButton* button, const char* picture) const {
        // Both images are converted to ARGB32 first so only the pixels are compared, not the
        // formats the grab and the PNG come in.
        return button->grab().toImage().convertToFormat(QImage::Format_ARGB32) ==
               presentation::readPngPicture(own_, picture).convertToFormat(QImage::Format_ARGB32);
    }

    static std::string* track_;
    presentation::ResourceLibrary own_ = presentation::ResourceLibrary::fromMemory(presentation::ownResourceBytes());
    QWidget window_;
    fixture::LoopbackHttpServer server_;
    QTemporaryDir downloads_;
    // Declared after server_ and downloads_, so both exist before this member reads the server's
    // address and the folder's path.
    CurlResourceDownloader web_{server_.address(), downloads_.path().toStdString()};
    std::deque<std::size_t> picks_;
};

std::string* MusicPlayerTest::track_ = nullptr;

TEST_F(MusicPlayerTest, FiveTracksShowTheButtonsOnceTheStartScreenIsGoneInLargerWindows) {
    servePlaylist(5);
    picks_ = {3};
    auto player = loadedPlayer();
    ASSERT_TRUE(player->active());
    EXPECT_EQ(player->current(), 3U);
    EXPECT_EQ(player->volume(), 50);
    EXPECT_FALSE(player->playing());
    EXPECT_EQ(player->tracks()[3].address, server_.address() + "musik/Band_4~Song_number_4.mp3");
    window_.show();
    // With false as the last argument the buttons stay hidden even at scale 1.7; with true they
    // still stay hidden at 1.49 and appear from 1.5.
    player->placeFor(850, 1.7, false);
    EXPECT_FALSE(player->playButton()->isVisible());
    player->placeFor(850, 1.49, true);
    EXPECT_FALSE(player->playButton()->isVisible());
    player->placeFor(850, 1.5, true);
    for (PlayerButton* button : {player->playButton(), player->nextButton(), player->volumeButton()}) {
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->size(), QSize(61, 61));
        EXPECT_EQ(button->y(), 850 - 70);
    }
    // The buttons stand 65 apart: their 61-pixel width plus a gap of 4.
    EXPECT_EQ(player->playButton()->x(), 10);
    EXPECT_EQ(player->nextButton()->x(), 75);
    EXPECT_EQ(player->volumeButton()->x(), 140);
    EXPECT_TRUE(shows(player->playButton(), "MP_Play"));
    EXPECT_EQ(player->playButton()->toolTip(), "Band 4  :  Song number 4");
}

TEST_F(MusicPlayerTest, PlayPauseAndNextDriveTheStream) {
    servePlaylist(6);
    // Index 0 is picked while loading and index 5 on the press of Next.
    picks_ = {0, 5};
    auto player = loadedPlayer();
    window_.show();
    player->placeFor(850, 1.7, true);
    // Opened, not playing: nothing moves until play.
    QTest::qWait(300);
    EXPECT_EQ(player->stream().position(), 0);
    release(player->playButton());
    EXPECT_TRUE(player->playing());
    EXPECT_TRUE(shows(player->playButton(), "MP_Pause"));
    ASSERT_TRUE(advances(player->stream()));
    release(player->playButton());
    EXPECT_FALSE(player->playing());
    const qint64 pausedAt = player->stream().position();
    QTest::qWait(300);
    // A paused stream may still move a little; 100 is the slack allowed.
    EXPECT_LE(player->stream().position(), pausedAt + 100);
    // Play goes on from where it stopped.
    release(player->playButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return player->stream().position() > pausedAt + 200; }, Patience));

    release(player->nextButton());
    EXPECT_EQ(player->current(), 5U);
    EXPECT_TRUE(player->playing());
    EXPECT_EQ(player->playButton()->toolTip(), "Band 6  :  Song number 6");
    ASSERT_TRUE(advances(player->stream()));
    // A press released away from the button does nothing.
    QTest::mousePress(player->nextButton(), Qt::LeftButton, {}, QPoint(30, 30));
    // Released at x 90, outside the 61-pixel width, the press is not a click.
    QTest::mouseRelease(player->nextButton(), Qt::LeftButton, {}, QPoint(90, 30));
    EXPECT_EQ(player->current(), 5U);
}

TEST_F(MusicPlayerTest, TheVolumeFollowsTheSideOfTheClick) {
    servePlaylist(5);
    picks_ = {0};
    auto player = loadedPlayer();
    window_.show();
    player->placeFor(850, 1.7, true);
    // Starting from 50: clicks at 40 and 35 raise it by 5 each to 60, at 30 and 26 leave 60
    // unchanged, and at 25 and 5 lower it by 5 each back to 50.
    const std::pair<int, int> clicks[] = {{40, 55}, {35, 60}, {30, 60}, {26, 60}, {25, 55}, {5, 50}};
    for (const auto& [x, volume] : clicks) {
        release(player->volumeButton(), x);
        EXPECT_EQ(player->volume(), volume) << x;
        // The stream's volume is the setting divided by 100, so 55 gives 0.55.
        EXPECT_DOUBLE_EQ(player->stream().volume(), volume / 100.0);
    }
}

TEST_F(MusicPlayerTest, AtTheEndOfATrackOrOnAnUnplayableOneTheNextRandomTrackStarts) {
    servePlaylist(5);
    // The second track cannot be fetched: the end check moves on from it too.
    server_.serve("/musik/Band_2~Song_number_2.mp3", {.status = 404});
    // Pick 0 plays to its end, pick 1 is the track that answers 404, and the player goes on to
    // pick 2.
    picks_ = {0, 1, 2};
    auto player = loadedPlayer();
    release(player->playButton());
    ASSERT_TRUE(advances(player->stream()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return player->current() == 2; }, Patience));
    EXPECT_TRUE(player->playing());
    ASSERT_TRUE(advances(player->stream()));
}

TEST_F(MusicPlayerTest, FourTracksOrNoPlaylistLeaveThePlayerHidden) {
    servePlaylist(4);
    auto four = loadedPlayer();
    EXPECT_FALSE(four->active());
    window_.show();
    // A player with four tracks is not active, so even a scale of 2.0 with the last argument true
    // leaves the buttons hidden, and Next opens no stream.
    four->placeFor(850, 2.0, true);
    EXPECT_FALSE(four->playButton()->isVisible());
    release(four->nextButton());
    EXPECT_FALSE(four->stream().hasStream());

    // The same path served again answers 404, so a second player finds no list and no tracks.
    server_.serve("/musik/_playlist.html", {.status = 404});
    auto none = loadedPlayer();
    EXPECT_FALSE(none->active());
    EXPECT_TRUE(none->tracks().empty());
}

}  // namespace
}  // namespace torlin::app
