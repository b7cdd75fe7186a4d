// Which recording the player asks the output for, and when it stays quiet.
#include "presentation/resources/library_fixture.h"
#include "respack/pe_resource_writer.h"
#include "respack/sound/wave_encoder.h"
#include "settings/language.h"
#include "sound/library_player.h"
#include "storage/atomic_file.h"

#include <gtest/gtest.h>

#include <vector>

namespace torlin::sound {
namespace {

using presentation::ResourceLibrary;
using presentation::ResourceType;
namespace fixture = presentation::fixture;

// Every fixture wave uses this rate. Recordings are told apart by frame count, not by rate.
constexpr int fixtureRate = 8000;
const engine::CardCode queenOfClubs{engine::rank::Queen, engine::suit::Clubs};

struct Played {
    std::int64_t frames;
    bool wait;
};

// Records each play request instead of sounding it, so a test can tell which recording was chosen
// from its frame count.
class RecordingOutput final : public SoundOutput {
public:
    void play(const WaveSound& sound, bool wait) override { played.push_back({sound.frames(), wait}); }
    std::vector<Played> played;
};

// A silent wave whose length tells the recordings apart.
std::string waveOfFrames(int frames) {
    // The frames are all zero floats, encoded as 16-bit mono PCM at fixtureRate.
    const std::vector<float> silence(static_cast<std::size_t>(frames), 0.0f);
    return respack::encodeWave(silence, {respack::WaveEncoding::Pcm16, fixtureRate, 1});
}

// Builds an in-memory resource image holding each pair as RCDATA. A rejected add fails the test,
// and value() throws if the build fails.
std::string libraryOf(const std::vector<std::pair<std::string, std::string>>& resources) {
    respack::PeResourceWriter writer;
    for (const auto& [name, bytes] : resources) EXPECT_TRUE(writer.add(ResourceType::rcData(), name, bytes));
    return writer.build().value();
}

// Frames of the fixture voice of each language, all different.
int voiceFrames(int languageIndex) { return 1000 + 100 * languageIndex; }

class SoundPlayerTest : public testing::Test {
protected:
    // Members are initialised in declaration order, so folder_ exists before programDir_ is built
    // from it. The own library holds an 800-frame WOpenFo and a WBroken that is not a wave.
    SoundPlayerTest()
        : programDir_(folder_.path() / "torlin"),
          ownBytes_(libraryOf({{"WOpenFo", waveOfFrames(800)}, {"WBroken", "RIFF-not-a-wave"}})),
          player_(ResourceLibrary::fromMemory(ownBytes_), programDir_, output_) {
        std::filesystem::create_directories(programDir_);
        // The lookup also tries the current directory and its parent: keep those inside the fixture.
        std::filesystem::current_path(programDir_);
    }
    // Restores the working directory before the members are destroyed, so the temporary folder is
    // no longer current when it is removed.
    ~SoundPlayerTest() override { std::filesystem::current_path(previousDir_); }

    // Puts the voice library where the lookup finds it: "" for the program directory, ".." beside it.
    void installVoices(const std::filesystem::path& where) {
        std::vector<std::pair<std::string, std::string>> voices;
        for (int language = 0; language < words::languageCount; ++language)
            voices.emplace_back(engine::voiceResourceName(queenOfClubs, words::voiceCode(language)),
                                waveOfFrames(voiceFrames(language)));
        ASSERT_TRUE(storage::writeFileAtomically(programDir_ / where / LibrarySoundPlayer::VoiceLibraryName,
                                                 libraryOf(voices)));
    }

    std::filesystem::path previousDir_ = std::filesystem::current_path();
    fixture::TemporaryFolder folder_;
    std::filesystem::path programDir_;
    std::string ownBytes_;
    RecordingOutput output_;
    LibrarySoundPlayer player_;
};

// PlayEffect's second argument gates effects and its third asks to wait. SayCard plays even when
// effects are off.
TEST_F(SoundPlayerTest, SoundOptionSilencesEffectsButNotSpokenCards) {
    installVoices("");
    player_.PlayEffect("WOpenFo", false, false);
    EXPECT_TRUE(output_.played.empty());

    EXPECT_TRUE(player_.SayCard(queenOfClubs, false, 0));
    ASSERT_EQ(output_.played.size(), 1u);

    player_.PlayEffect("WOpenFo", true, true);
    ASSERT_EQ(output_.played.size(), 2u);
    EXPECT_EQ(output_.played.back().frames, 800);
    EXPECT_TRUE(output_.played.back().wait);
}

// A name with no resource and a resource that fails to decode both leave the output untouched.
TEST_F(SoundPlayerTest, MissingOrDamagedEffectPlaysNothing) {
    player_.PlayEffect("WNoSuch", true, true);
    player_.PlayEffect("WBroken", true, true);
    EXPECT_TRUE(output_.played.empty());
}

TEST_F(SoundPlayerTest, SpeaksTheRecordingOfTheChosenLanguage) {
    installVoices("");
    // The languages come in mixed order, so each call must switch recordings. Only language 7 asks
    // to wait, and the output must see exactly that flag.
    for (const int language : {7, 0, 5, 9}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(player_.SayCard(queenOfClubs, language == 7, language));
        EXPECT_EQ(output_.played.back().frames, voiceFrames(language));
        EXPECT_EQ(output_.played.back().wait, language == 7);
    }
}

// With no voice library, SayCard returns false. The lookup runs again on the next call, so a
// library that appears later in the parent directory is found.
TEST_F(SoundPlayerTest, MissingVoiceLibraryIsFoundOnceItArrives) {
    EXPECT_FALSE(player_.SayCard(queenOfClubs, false, 7));
    EXPECT_TRUE(output_.played.empty());

    // A downloaded library lands in the parent directory.
    installVoices("..");
    EXPECT_TRUE(player_.SayCard(queenOfClubs, false, 7));
    ASSERT_EQ(output_.played.size(), 1u);
    EXPECT_EQ(output_.played.back().frames, voiceFrames(7));
}

TEST_F(SoundPlayerTest, CardWithoutARecordingSaysNothing) {
    installVoices("");
    // SayCard returns true here although nothing plays, while a missing library gave false.
    EXPECT_TRUE(player_.SayCard({engine::rank::Ace, engine::suit::Spades}, false, 7));
    EXPECT_TRUE(output_.played.empty());
}

}  // namespace
}  // namespace torlin::sound
