/*
 * Records each card's spoken name in each language with espeak-ng processes, trims the silence
 * around each recording and packs it as a 16-bit mono WAV data resource. cardVoices runs as many
 * processes at once as the ideal thread count and writes into a temporary folder. When that many
 * are running it finishes the oldest before starting another. finish waits for one process, checks
 * it, reads its file back and encodes the trimmed speech, so results come out in start order.
 */
#include "respack/sound/card_name_table.h"
#include "respack/sound/sound_generators.h"
#include "respack/sound/wave_encoder.h"

#include "engine/cards.h"
#include "settings/language.h"
#include "sound/wave_sound.h"
#include "storage/atomic_file.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <memory>
#include <stdexcept>

namespace torlin::embedded {
extern const std::string_view cardNamesSheet;
}

namespace torlin::respack {

namespace {

// Quieter than this (about -40 dB) counts as the silence espeak leaves around speech.
constexpr int silenceLevel = 328;
// At a 22050 Hz rate this margin would be 220 samples.
constexpr double marginSeconds = 0.01;

// Each Recording owns its process until finish collects it.
struct Recording {
    std::string resourceName;
    std::string wavePath;
    std::unique_ptr<QProcess> espeak;
};

std::unique_ptr<QProcess> startEspeak(const std::string& voice, const std::string& text,
                                      const std::string& wavePath) {
    auto process = std::make_unique<QProcess>();
    // The name is passed as one argument, and -w writes the speech to wavePath instead of playing
    // it.
    process->start("espeak-ng", {"-v", QString::fromStdString(voice), "-w", QString::fromStdString(wavePath),
                                 QString::fromStdString(text)});
    // start returns without waiting; a failure shows only when finish checks the process.
    return process;
}

// Speech without the silence before and after it, a few milliseconds kept for a soft edge.
std::vector<float> trimmedSpeech(const sound::WaveSound& sound) {
    // 328 is about 1% of the 16-bit full scale of 32768.
    const auto loud = [](std::int16_t sample) { return std::abs(sample) > silenceLevel; };
    const auto first = std::find_if(sound.samples.begin(), sound.samples.end(), loud);
    // base() of the reverse iterator points just past the last loud sample, so [first, last)
    // covers the whole speech.
    const auto last = std::find_if(sound.samples.rbegin(), sound.samples.rend(), loud).base();
    const auto margin = static_cast<std::ptrdiff_t>(marginSeconds * sound.rate);
    // The margin is clamped to the samples that lie before first and after last, so it never
    // reaches outside the recording.
    const auto begin = first - std::min(margin, first - sound.samples.begin());
    const auto end = last + std::min(margin, sound.samples.end() - last);
    std::vector<float> speech;
    // Dividing by 32768 maps the samples into −1 up to just under 1.
    for (auto sample = begin; sample < end; ++sample) speech.push_back(static_cast<float>(*sample) / 32768.0f);
    return speech;
}

PackedResource finish(Recording& recording) {
    // -1 waits with no time limit.
    recording.espeak->waitForFinished(-1);
    // A process that fails to start, crashes or exits non-zero aborts the whole set.
    if (recording.espeak->error() == QProcess::FailedToStart ||
        recording.espeak->exitStatus() != QProcess::NormalExit || recording.espeak->exitCode() != 0)
        throw std::runtime_error("espeak-ng failed for " + recording.resourceName);
    const auto file = storage::readWholeFile(recording.wavePath);
    const auto sound = file ? sound::decodeWave(*file) : std::nullopt;
    // Only mono recordings are accepted, since the encoder is told there is one channel.
    if (!sound || sound->channels != 1)
        throw std::runtime_error("espeak-ng gave no speech for " + recording.resourceName);
    const std::vector<float> speech = trimmedSpeech(*sound);
    return {presentation::ResourceType::rcData(), recording.resourceName,
            encodeWave(speech, {WaveEncoding::Pcm16, sound->rate, 1})};
}

}  // namespace

ResourceSet cardVoices() {
    const CardNameTable names(embedded::cardNamesSheet);
    const QTemporaryDir folder;
    if (!folder.isValid()) throw std::runtime_error("no temporary folder for the voices");
    // max keeps the limit at least 1 even if Qt reports no usable thread count.
    const auto parallel = static_cast<std::size_t>(std::max(1, QThread::idealThreadCount()));

    ResourceSet voices;
    std::deque<Recording> running;
    for (int language = 0; language < words::languageCount; ++language) {
        const std::string_view code = words::voiceCode(language);
        for (int number = 1; number <= engine::CardCount; ++number) {
            const engine::CardCode card = engine::cardFromNumber(number);
            const std::string resourceName = engine::voiceResourceName(card, code);
            const std::string wavePath = folder.filePath(QString::fromStdString(resourceName + ".wav")).toStdString();
            // Finishing the front of the deque first keeps the voices in start order.
            if (running.size() == parallel) {
                voices.push_back(finish(running.front()));
                running.pop_front();
            }
            // The lookup throws for a card or language missing from the sheet, before any process
            // is started for that card.
            const std::string& text = names.name(engine::resourceName(card), code);
            running.push_back({resourceName, wavePath, startEspeak(names.espeakVoice(code), text, wavePath)});
        }
    }
    for (Recording& recording : running) voices.push_back(finish(recording));
    return voices;
}

}  // namespace torlin::respack
