// Timing of the real output. This machine may have no sound device; the output then keeps
// each sound's time in silence, and these checks hold either way.
#include "sound/audio_sink_output.h"
#include "sound/library_player.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>

namespace torlin::sound {
namespace {

using presentation::ResourceLibrary;
using presentation::ResourceType;

// The sample count is rate times milliseconds over 1000: 600 ms gives 22050 * 600 / 1000 = 13230
// zero samples.
WaveSound silenceOf(int milliseconds) {
    constexpr int rate = 22050;
    return {rate, 1, std::vector<std::int16_t>(static_cast<std::size_t>(rate * milliseconds / 1000), 0)};
}

// Runs the event loop so that the output's timers and signals fire while the test waits.
void processEventsFor(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The 3-second sound is still playing after 300 ms. After it, a second 3-second sound is at once
// replaced by a 100 ms one, so playing ends within a second only if the newer call cuts off the
// older sound.
TEST(AudioSinkOutput, NewSoundCutsOffTheOneStillPlaying) {
    AudioSinkOutput output;
    output.play(silenceOf(3000), false);
    processEventsFor(300);
    EXPECT_TRUE(output.isPlaying());

    output.play(silenceOf(3000), false);
    output.play(silenceOf(100), false);
    processEventsFor(1000);
    EXPECT_FALSE(output.isPlaying());
}

// A 20 ms timer must tick more than five times during a 600 ms waiting play, so the wait has to
// keep the event loop running.
TEST(AudioSinkOutput, WaitingPlayLastsTheSoundAndKeepsTimersRunning) {
    AudioSinkOutput output;
    int ticks = 0;
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, [&ticks] { ++ticks; });
    repaint.start(20);

    QElapsedTimer clock;
    clock.start();
    output.play(silenceOf(600), true);
    const qint64 elapsed = clock.elapsed();

    EXPECT_GE(elapsed, 550);
    EXPECT_LT(elapsed, 2000);
    EXPECT_GT(ticks, 5);
    EXPECT_FALSE(output.isPlaying());
}

TEST(AudioSinkOutput, WaitingEffectFromTheBuiltResourcesLastsItsLength) {
    auto own = ResourceLibrary::openFile(std::filesystem::path(TORLIN_LIBRARY_DIR) / "TorlinOwn.dll");
    // The effect is decoded straight from the library first to learn its length, before the
    // library is moved into the player.
    const auto effect = decodeWave(own.read(ResourceType::rcData(), "WKoGood").value_or(""));
    ASSERT_TRUE(effect);
    AudioSinkOutput output;
    LibrarySoundPlayer player(std::move(own), TORLIN_LIBRARY_DIR, output);

    QElapsedTimer clock;
    clock.start();
    player.PlayEffect("WKoGood", true, true);
    // Plays the same effect through the player with waiting and allows 400 ms of slack either way
    // around its decoded length.
    EXPECT_NEAR(static_cast<double>(clock.elapsed()), static_cast<double>(effect->duration().count()), 400.0);
}

}  // namespace
}  // namespace torlin::sound
