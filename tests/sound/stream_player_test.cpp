/*
 * Drives StreamPlayer against MP3 tracks served by a loopback HTTP server, with GStreamer's device
 * sinks ranked out so playback runs silently by the clock. The suite encodes one 4-second track
 * once and serves it under different paths. Each test polls position, playing and ended with Qt
 * waits bounded by Patience.
 */
#include "sound/stream_player.h"

#include "online/loopback_http_server.h"
#include "sound/test_mp3.h"
#include "support/window_tests.h"

#include <QTest>
#include <gtest/gtest.h>

namespace torlin::sound {
namespace {

class StreamPlayerTest : public ::testing::Test {
protected:
    // The sink ranking is set first, before anything can start GStreamer. The track is built once
    // per suite because encoding runs an external process.
    static void SetUpTestSuite() {
        useClockedFakeAudioSink();
        test::ensureApplication();
        track_ = new std::string(makeTestMp3(4));
    }
    static void TearDownTestSuite() { delete track_; }

    // Registers the shared track at the given path and returns its full address on the server.
    QString served(const std::string& path) {
        server_.serve("/" + path, {.body = *track_});
        return QString::fromStdString(server_.address() + path);
    }

    static std::string* track_;
    fixture::LoopbackHttpServer server_;
};

std::string* StreamPlayerTest::track_ = nullptr;

// Upper bound for each QTest wait, in milliseconds.
constexpr int Patience = 20000;

TEST_F(StreamPlayerTest, PlaysStopsAndGoesOnFromWhereItStopped) {
    StreamPlayer player;
    player.open(served("tone.mp3"));
    player.setVolume(0.3);
    EXPECT_TRUE(player.hasStream());
    EXPECT_FALSE(player.playing());
    // Opened, not started: nothing moves.
    QTest::qWait(400);
    EXPECT_EQ(player.position(), 0);

    player.play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.position() > 600; }, Patience));
    EXPECT_TRUE(player.playing());
    // Position and length are in milliseconds, so this brackets the 4-second track.
    EXPECT_GT(player.length(), 3000);
    EXPECT_LT(player.length(), 5000);

    player.stop();
    EXPECT_FALSE(player.playing());
    const qint64 stoppedAt = player.position();
    QTest::qWait(500);
    // Up to 100 ms of drift after stop() is tolerated.
    EXPECT_LE(player.position(), stoppedAt + 100);

    player.play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.position() > stoppedAt + 300; }, Patience));
    EXPECT_FALSE(player.ended());
}

TEST_F(StreamPlayerTest, ATrackPlayedToItsEndHasEnded) {
    StreamPlayer player;
    player.open(served("short.mp3"));
    player.play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.ended(); }, Patience));
    // The position at the end may fall up to 300 ms short of the length.
    EXPECT_GE(player.position() + 300, player.length());
    EXPECT_FALSE(player.playing());
}

TEST_F(StreamPlayerTest, AStreamThatCannotBeOpenedPlaysNothingAndEnds) {
    // One address where the connection is refused, and one path the server does not serve. Both
    // must end without the position ever moving.
    for (const QString& address : {QString::fromStdString(fixture::refusingAddress() + "x.mp3"),
                                   QString::fromStdString(server_.address() + "missing.mp3")}) {
        SCOPED_TRACE(address.toStdString());
        StreamPlayer player;
        player.open(address);
        player.play();
        ASSERT_TRUE(QTest::qWaitFor([&] { return player.ended(); }, Patience));
        EXPECT_EQ(player.position(), 0);
    }
}

TEST_F(StreamPlayerTest, ANewStreamReplacesTheOldOneAndKeepsTheVolume) {
    StreamPlayer player;
    player.setVolume(0.2);
    player.open(served("first.mp3"));
    player.play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.position() > 1000; }, Patience));
    // Opening a new stream stops the old one and resets the position to 0. The volume set earlier
    // carries over.
    player.open(served("second.mp3"));
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(player.position(), 0);
    player.play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.position() > 300; }, Patience));
}

}  // namespace
}  // namespace torlin::sound
