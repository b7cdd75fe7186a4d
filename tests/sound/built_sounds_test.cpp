// The sounds the build packs into the program's resources and the voice library.
#include "sound/midi_summary.h"
#include "sound/wave_header.h"

#include "engine/cards.h"
#include "presentation/resources/library_fixture.h"
#include "presentation/resources/resource_library.h"
#include "settings/language.h"
#include "sound/wave_sound.h"
#include "storage/atomic_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

namespace torlin::sound {
namespace {

using presentation::ResourceLibrary;
using presentation::ResourceType;
namespace fixture = presentation::fixture;
using sound_test::readWaveHeader;

// Format tags as the fmt chunk stores them: 1 for PCM, 0x11 for IMA ADPCM. Every row of the table
// below uses one of the two.
constexpr std::uint16_t pcmTag = 1;
constexpr std::uint16_t imaAdpcmTag = 0x11;

// Keeps each opened library in a function-local static map keyed by file name, so the tests open
// each library at most once. The returned reference stays valid because emplacing into a std::map
// never moves existing entries.
const ResourceLibrary& library(const char* name) {
    static std::map<std::string, ResourceLibrary> opened;
    auto found = opened.find(name);
    if (found == opened.end())
        found = opened.emplace(name, ResourceLibrary::openFile(std::filesystem::path(TORLIN_LIBRARY_DIR) / name)).first;
    return found->second;
}

// A missing resource reads as an empty string, so the caller's header assertion fails rather than
// the lookup itself failing.
std::string rcData(const char* libraryName, std::string_view name) {
    return library(libraryName).read(ResourceType::rcData(), name).value_or("");
}

// One effect's expected header. longestSeconds caps the decoded length at longestSeconds times
// rate frames.
struct EffectFormat {
    const char* name;
    std::uint16_t formatTag;
    std::uint16_t channels;
    std::uint32_t rate;
    std::uint16_t bits;
    double longestSeconds;
};

// Example: WFiBest at 44100 Hz with a 2.6 s cap may decode to at most 114660 frames.
const EffectFormat effectFormats[] = {
    {"WTasoKo", pcmTag, 1, 22000, 8, 1.0},       {"WDiPlay", pcmTag, 1, 22050, 16, 1.0},
    {"WDiPass", pcmTag, 1, 11025, 16, 1.0},      {"WHodsDo", pcmTag, 1, 22000, 8, 0.5},
    {"WPlMore", imaAdpcmTag, 1, 22050, 4, 2.5},  {"WKoGutX", imaAdpcmTag, 1, 22050, 4, 2.5},
    {"WKoBadX", imaAdpcmTag, 1, 22050, 4, 2.5},  {"WKoGood", imaAdpcmTag, 1, 22050, 4, 2.5},
    {"WKoBads", imaAdpcmTag, 1, 22050, 4, 2.5},  {"WFiBest", imaAdpcmTag, 1, 44100, 4, 2.6},
    {"WFiGood", imaAdpcmTag, 1, 44100, 4, 2.6},  {"WFiBads", imaAdpcmTag, 1, 44100, 4, 2.6},
    {"WOpenFo", pcmTag, 1, 22050, 8, 1.0},       {"WWrongs", pcmTag, 1, 11000, 8, 1.0},
    {"WToMenK", pcmTag, 1, 7000, 8, 1.0},        {"STimerA", imaAdpcmTag, 2, 44100, 4, 0.5},
    {"STimerB", imaAdpcmTag, 2, 44100, 4, 0.5},
};

// Each sample is widened to int before std::abs, because the absolute value of -32768 does not fit
// in int16.
std::int16_t peakOf(const WaveSound& sound) {
    int peak = 0;
    for (const std::int16_t sample : sound.samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return static_cast<std::int16_t>(peak);
}

// For each table row, the header must match exactly. The decoded sound must then agree with the
// header's own frame count, last at least a twentieth of a second, stay within the row's cap and
// peak between the two levels.
TEST(BuiltSounds, EveryEffectHasItsFormatAndDecodesToItsLength) {
    for (const EffectFormat& expected : effectFormats) {
        SCOPED_TRACE(expected.name);
        const std::string file = rcData("TorlinOwn.dll", expected.name);
        const auto header = readWaveHeader(file);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->formatTag, expected.formatTag);
        EXPECT_EQ(header->channels, expected.channels);
        EXPECT_EQ(header->rate, expected.rate);
        EXPECT_EQ(header->bits, expected.bits);

        const auto sound = decodeWave(file);
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->channels, expected.channels);
        EXPECT_EQ(sound->rate, static_cast<int>(expected.rate));
        // IMA ADPCM decodes in whole blocks, so the last one may come back padded.
        const std::int64_t padding = header->formatTag == imaAdpcmTag ? header->samplesPerBlock : 0;
        // header->frames() uses the fact chunk when the file has one, otherwise data bytes divided
        // by block align.
        EXPECT_GE(sound->frames(), header->frames());
        EXPECT_LE(sound->frames(), header->frames() + padding);
        // Integer division: at 11025 Hz the floor is 551 frames, at 22050 Hz it is 1102.
        EXPECT_GT(sound->frames(), expected.rate / 20);
        EXPECT_LE(sound->frames(), static_cast<std::int64_t>(expected.longestSeconds * expected.rate));
        // Levelled: clearly audible, never at full scale.
        EXPECT_GT(peakOf(*sound), 16000);
        EXPECT_LT(peakOf(*sound), 32000);
    }
}

TEST(BuiltSounds, SongIsAMinuteOfMelodyWithAccompaniment) {
    const sound_test::MidiSummary song = sound_test::summarizeMidi(rcData("TorlinOwn.dll", "MidiSong"));
    // Only single-track (0) or multi-track (1) files pass.
    EXPECT_TRUE(song.format == 0 || song.format == 1);
    EXPECT_NEAR(song.seconds, 60.0, 10.0);
    // Melody plus accompaniment means note-ons on at least three distinct MIDI channels.
    EXPECT_GE(song.channels.size(), 3u);
    EXPECT_GT(song.noteOns, 200);
}

// Speech starts within a few milliseconds: the silence espeak leaves around it is cut away.
bool startsWithSpeech(const WaveSound& sound) {
    // The window is rate/40 samples, a fortieth of a second (551 samples at 22050 Hz). It is
    // clamped to the sample count so a very short sound is not read past its end.
    const auto lead = std::min<std::size_t>(sound.samples.size(), static_cast<std::size_t>(sound.rate / 40));
    return std::any_of(sound.samples.begin(), sound.samples.begin() + static_cast<std::ptrdiff_t>(lead),
                       [](std::int16_t sample) { return std::abs(sample) > 328; });
}

// Walks every language and every card number from 1 to CardCount, building each voice library
// resource name from the card and the language's voice code. Every recording must be 16-bit mono
// PCM at 22050 Hz, with a duration count strictly between 300 and 3000, and must start with
// speech.
TEST(BuiltSounds, EveryCardIsSpokenInEveryLanguage) {
    for (int language = 0; language < words::languageCount; ++language) {
        for (int number = 1; number <= engine::CardCount; ++number) {
            const engine::CardCode card = engine::cardFromNumber(number);
            const std::string name = engine::voiceResourceName(card, words::voiceCode(language));
            SCOPED_TRACE(name);
            const std::string file = rcData("QimCVoice3.dll", name);
            const auto header = readWaveHeader(file);
            ASSERT_TRUE(header);
            EXPECT_EQ(header->formatTag, pcmTag);
            EXPECT_EQ(header->bits, 16);
            EXPECT_EQ(header->channels, 1);
            EXPECT_EQ(header->rate, 22050u);
            const auto sound = decodeWave(file);
            ASSERT_TRUE(sound);
            EXPECT_GT(sound->duration().count(), 300);
            EXPECT_LT(sound->duration().count(), 3000);
            EXPECT_TRUE(startsWithSpeech(*sound));
        }
    }
}

// Runs the SOX executable through the shell with --i and one option, and returns everything it
// prints. If popen fails, the result is empty and the caller's equality check fails. The path is
// single-quoted so spaces in it survive the shell.
std::string soxInfo(const std::filesystem::path& file, const char* option) {
    const std::string command = std::string(SOX) + " --i " + option + " '" + file.string() + "'";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
        pclose(pipe);
    }
    return output;
}

// Writes one voice resource to a temporary file so that sox, a separate decoder, reads it from
// disk. Its channels, rate and bits must match, and its per-channel sample count must equal
// decodeWave's frame count.
TEST(BuiltSounds, SpokenNameReadsInAnIndependentDecoder) {
    const std::string file = rcData("QimCVoice3.dll", "Kr3QVoiceCze");
    const fixture::TemporaryFolder folder;
    const auto path = folder.path() / "Kr3QVoiceCze.wav";
    ASSERT_TRUE(storage::writeFileAtomically(path, file));

    EXPECT_EQ(soxInfo(path, "-c"), "1\n");
    EXPECT_EQ(soxInfo(path, "-r"), "22050\n");
    EXPECT_EQ(soxInfo(path, "-b"), "16\n");
    const auto sound = decodeWave(file);
    ASSERT_TRUE(sound);
    EXPECT_EQ(soxInfo(path, "-s"), std::to_string(sound->frames()) + "\n");
}

}  // namespace
}  // namespace torlin::sound
