/*
 * Builds each of the game's sound effects as a synthesized Signal and packs it into a wave
 * resource. Each generator mixes timed notes or band-passed noise into a Signal of fixed length at
 * the rate its table entry gives it. soundEffects then runs the table in order: it normalizes each
 * result, widens the two-channel ones, encodes them in the listed wave format and stores them
 * under the listed resource name.
 */
#include "respack/sound/sound_generators.h"
#include "respack/sound/synth.h"
#include "respack/sound/wave_encoder.h"

#include <array>

namespace torlin::respack {

namespace {

// The fields are, in order, harmonics, attack, decay, fmRatio and fmIndex. Marimba and bell are
// the only timbres here with frequency modulation, so their brightness fades with the envelope;
// the others keep fmRatio at 0.
const Timbre marimba{{1.0, 0.0, 0.2}, 0.002, 0.22, 4.0, 1.0};
const Timbre bell{{1.0, 0.0, 0.15}, 0.002, 0.45, 3.5, 1.6};
const Timbre brass{{1.0, 0.7, 0.5, 0.35, 0.25, 0.15, 0.1}, 0.03, 1.5};
const Timbre flute{{1.0, 0.3, 0.1}, 0.025, 0.6};
const Timbre buzz{{1.0, 0.0, 0.33, 0.0, 0.2, 0.0, 0.14}, 0.01, 0.25};
const Timbre sine{{1.0}, 0.004, 0.08};
const Timbre wood{{1.0}, 0.001, 0.02};

// Start and length are seconds from the signal's start, midi goes through noteFrequency, and
// amplitude is relative to the other notes before normalizing.
struct Note {
    double start;
    double length;
    int midi;
    double amplitude = 1.0;
};

// Notes may overlap, since addNote adds to the samples already there.
void addNotes(Signal& signal, const Timbre& timbre, std::initializer_list<Note> notes) {
    for (const Note& note : notes)
        signal.addNote(note.start, note.length, noteFrequency(note.midi), note.amplitude, timbre);
}

// A riffle: many small card clicks, quick in the middle, then the cards settle.
Signal shuffle(int rate) {
    Signal signal(rate, 0.95);
    constexpr int clicks = 36;
    for (int i = 0; i < clicks; ++i) {
        const double phase = static_cast<double>(i) / clicks;
        // Click i sits at phase i/36 of a 0.72 s span after a 0.04 s lead, jittered most near the
        // middle: i=18 gives 0.04+0.72·(0.5−0.0375) ≈ 0.373 s. The last click (i=35) starts near
        // 0.743 s and ends by 0.773 s, just before the settling noise at 0.78 s, which runs to the
        // 0.95 s end.
        const double start = 0.04 + 0.72 * (phase + 0.15 * phase * (1.0 - phase) * ((i % 3) - 1));
        // (i*7)%5 runs 0,2,4,1,3, so loudness cycles 0.5, 0.75, 1.0, 0.625, 0.875 every five
        // clicks.
        const double loudness = 0.5 + 0.5 * ((i * 7) % 5) / 4.0;
        // A bright resonant tick gliding from 3200 to 2400 Hz, with a low body at 40 % of its
        // loudness underneath.
        signal.addNoise(start, 0.03, loudness, {3200, 2400, 1.5, 0.001, 0.006});
        signal.addNoise(start, 0.03, 0.4 * loudness, {700, 600, 1.0, 0.001, 0.01});
    }
    signal.addNoise(0.78, 0.17, 0.6, {1600, 500, 0.8, 0.01, 0.05});
    return signal;
}

// A card laid down: a short swish and a soft tap.
Signal cardDown(int rate) {
    Signal signal(rate, 0.14);
    signal.addNoise(0.0, 0.07, 0.5, {2600, 1200, 0.8, 0.01, 0.02});
    // The tap starts 45 ms in, while the swish still sounds, and its narrow low band (resonance 2)
    // gives it a dull thud.
    signal.addNoise(0.045, 0.09, 1.0, {320, 260, 2.0, 0.001, 0.02});
    return signal;
}

Signal decidesToPlay(int rate) {
    Signal signal(rate, 0.45);
    addNotes(signal, marimba, {{0.0, 0.3, 79}, {0.1, 0.35, 84}});
    return signal;
}

Signal decidesToPass(int rate) {
    Signal signal(rate, 0.45);
    addNotes(signal, flute, {{0.0, 0.16, 76}, {0.13, 0.32, 69}});
    return signal;
}

Signal fanfare(int rate) {
    Signal signal(rate, 1.3);
    // The three-note climb ends on 79, and the two half-loud notes added next join it at 0.39 s,
    // so the last note sounds as a chord held 0.85 s.
    addNotes(signal, brass, {{0.0, 0.12, 67}, {0.13, 0.12, 72}, {0.26, 0.12, 76}, {0.39, 0.85, 79}});
    addNotes(signal, brass, {{0.39, 0.85, 72, 0.5}, {0.39, 0.85, 76, 0.5}});
    return signal;
}

Signal dealWon(int rate) {
    Signal signal(rate, 1.1);
    // Notes start 0.11 s apart and ring 0.75 s each, so they pile into a chord; the last ends at
    // 1.08 s, inside the 1.1 s signal.
    addNotes(signal, bell, {{0.0, 0.75, 72}, {0.11, 0.75, 76}, {0.22, 0.75, 79}, {0.33, 0.75, 84}});
    return signal;
}

Signal dealLost(int rate) {
    Signal signal(rate, 1.1);
    addNotes(signal, flute, {{0.0, 0.3, 69}, {0.25, 0.3, 65}, {0.5, 0.6, 62}});
    return signal;
}

Signal gameWon(int rate) {
    Signal signal(rate, 2.2);
    addNotes(signal, brass, {{0.0, 0.14, 72}, {0.16, 0.14, 72}, {0.32, 0.14, 72}, {0.48, 0.5, 79},
                             {0.98, 0.2, 76}, {1.2, 1.0, 84}});
    // These notes sit under the final 84 at 1.2 s and last to the 2.2 s end of the signal.
    addNotes(signal, brass, {{1.2, 1.0, 72, 0.45}, {1.2, 1.0, 76, 0.45}, {1.2, 1.0, 79, 0.45}});
    return signal;
}

// The falling steps of a sad trombone, kept soft.
Signal gameLost(int rate) {
    Signal signal(rate, 2.2);
    addNotes(signal, flute, {{0.0, 0.42, 67}, {0.45, 0.42, 66}, {0.9, 0.42, 65}, {1.35, 0.85, 64}});
    // A quiet drone under the whole signal; MIDI 43 is about 98 Hz, two octaves below 67.
    addNotes(signal, flute, {{0.0, 2.2, 43, 0.25}});
    return signal;
}

Signal bestResult(int rate) {
    Signal signal(rate, 2.5);
    addNotes(signal, brass, {{0.0, 0.12, 67}, {0.12, 0.12, 72}, {0.24, 0.12, 76}, {0.36, 0.14, 79},
                             {0.5, 1.7, 84}});
    addNotes(signal, brass, {{0.5, 1.7, 72, 0.4}, {0.5, 1.7, 76, 0.4}, {0.5, 1.7, 79, 0.4}});
    // A bell sparkle over the held chord, getting quieter with each step.
    addNotes(signal, bell, {{0.7, 0.6, 88, 0.25}, {0.95, 0.6, 91, 0.25}, {1.2, 0.6, 96, 0.25},
                            {1.45, 0.6, 100, 0.2}, {1.7, 0.7, 96, 0.15}});
    return signal;
}

Signal goodResult(int rate) {
    Signal signal(rate, 1.8);
    addNotes(signal, bell, {{0.0, 0.5, 72}, {0.15, 0.5, 74}, {0.3, 0.5, 76}, {0.45, 0.5, 79}});
    addNotes(signal, bell, {{0.62, 1.1, 76, 0.6}, {0.62, 1.1, 79, 0.6}, {0.62, 1.1, 84, 0.8}});
    return signal;
}

Signal poorResult(int rate) {
    Signal signal(rate, 2.0);
    addNotes(signal, flute, {{0.0, 0.36, 69}, {0.38, 0.36, 67}, {0.76, 0.36, 65}, {1.14, 0.8, 64}});
    addNotes(signal, flute, {{0.0, 1.95, 45, 0.3}});
    return signal;
}

// A window opening: noise whose colour rises and falls away.
Signal whoosh(int rate) {
    Signal signal(rate, 0.4);
    // The centre glides exponentially, so halfway it is 400·√8.75 ≈ 1183 Hz; the 22050 Hz rate
    // caps centres at 3675 Hz, above 3500, so the glide is not clipped.
    signal.addNoise(0.0, 0.4, 1.0, {400, 3500, 2.0, 0.15, 0.12});
    return signal;
}

Signal wrongMove(int rate) {
    Signal signal(rate, 0.32);
    // These frequencies are given in hertz rather than MIDI numbers, and the second tone is
    // slightly lower.
    signal.addNote(0.0, 0.14, 196.0, 1.0, buzz);
    signal.addNote(0.16, 0.16, 185.0, 1.0, buzz);
    return signal;
}

Signal chatBlip(int rate) {
    Signal signal(rate, 0.18);
    // chatBlip is rendered at 7000 Hz, so the limit in addNote is 3500 Hz; the single harmonic of
    // 1320 Hz stays under it.
    signal.addNote(0.0, 0.07, 880.0, 1.0, sine);
    signal.addNote(0.07, 0.11, 1320.0, 1.0, sine);
    return signal;
}

Signal calmTick(int rate) {
    Signal signal(rate, 0.09);
    signal.addNoise(0.0, 0.05, 0.7, {2000, 1800, 3.0, 0.0005, 0.008});
    signal.addNote(0.0, 0.09, 1000.0, 0.6, wood);
    return signal;
}

// The last seconds: a brighter, doubled tick.
Signal urgentTick(int rate) {
    Signal signal(rate, 0.16);
    for (const double start : {0.0, 0.07}) {
        signal.addNoise(start, 0.05, 0.8, {4000, 3500, 3.0, 0.0005, 0.006});
        // The timbre is built inline: one harmonic, 1 ms attack and 15 ms decay.
        signal.addNote(start, 0.08, 2000.0, 0.6, {{1.0}, 0.001, 0.015});
    }
    return signal;
}

// make is called with format.rate, so a sound is synthesized at the rate it is encoded at.
struct Effect {
    const char* name;
    WaveFormat format;
    Signal (*make)(int rate);
};

// At 44100 Hz this is 17.64 samples, truncated to a 17-sample lag of the right channel.
constexpr double stereoDelaySeconds = 0.0004;

const std::array effects{
    Effect{"WTasoKo", {WaveEncoding::Pcm8, 22000, 1}, shuffle},
    Effect{"WDiPlay", {WaveEncoding::Pcm16, 22050, 1}, decidesToPlay},
    Effect{"WDiPass", {WaveEncoding::Pcm16, 11025, 1}, decidesToPass},
    Effect{"WHodsDo", {WaveEncoding::Pcm8, 22000, 1}, cardDown},
    Effect{"WPlMore", {WaveEncoding::ImaAdpcm, 22050, 1}, fanfare},
    Effect{"WKoGutX", {WaveEncoding::ImaAdpcm, 22050, 1}, dealWon},
    Effect{"WKoBadX", {WaveEncoding::ImaAdpcm, 22050, 1}, dealLost},
    Effect{"WKoGood", {WaveEncoding::ImaAdpcm, 22050, 1}, gameWon},
    Effect{"WKoBads", {WaveEncoding::ImaAdpcm, 22050, 1}, gameLost},
    Effect{"WFiBest", {WaveEncoding::ImaAdpcm, 44100, 1}, bestResult},
    Effect{"WFiGood", {WaveEncoding::ImaAdpcm, 44100, 1}, goodResult},
    Effect{"WFiBads", {WaveEncoding::ImaAdpcm, 44100, 1}, poorResult},
    Effect{"WOpenFo", {WaveEncoding::Pcm8, 22050, 1}, whoosh},
    Effect{"WWrongs", {WaveEncoding::Pcm8, 11000, 1}, wrongMove},
    Effect{"WToMenK", {WaveEncoding::Pcm8, 7000, 1}, chatBlip},
    Effect{"STimerA", {WaveEncoding::ImaAdpcm, 44100, 2}, calmTick},
    Effect{"STimerB", {WaveEncoding::ImaAdpcm, 44100, 2}, urgentTick},
};

}  // namespace

ResourceSet soundEffects() {
    ResourceSet set;
    for (const Effect& effect : effects) {
        Signal signal = effect.make(effect.format.rate);
        // Normalizing happens before widening, so both channels share the same peak.
        signal.normalize();
        const std::vector<float> samples =
            effect.format.channels == 2 ? signal.widenedToStereo(stereoDelaySeconds) : signal.samples();
        // Every effect becomes an rcData resource named by its table entry, in table order.
        set.push_back({presentation::ResourceType::rcData(), effect.name, encodeWave(samples, effect.format)});
    }
    return set;
}

}  // namespace torlin::respack
