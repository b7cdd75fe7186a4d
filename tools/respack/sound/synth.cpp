/*
 * Renders sounds sample by sample into a float buffer that starts as silence. Signal holds the
 * rate, a buffer of rate·seconds samples and a random engine seeded once. addNote sums harmonic
 * sines with optional frequency modulation, and addNoise runs white noise through a gliding
 * state-variable band-pass. Both shape their output with the same attack/decay envelope and end
 * fade and add it to the buffer. normalize and widenedToStereo are for after the mixing.
 */
#include "respack/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace torlin::respack {

namespace {

constexpr double twoPi = 2.0 * std::numbers::pi;
constexpr double fadeSeconds = 0.008;

// The level rises linearly, then falls exponentially: with decay 0.3 it is e^-1 ≈ 0.37 at 0.3 s
// after the attack. With attack 0 the first branch never runs for time ≥ 0.
double envelope(double time, double attack, double decay) {
    if (time < attack) return time / attack;
    return std::exp(-(time - attack) / decay);
}

}  // namespace

// The size is truncated: 0.45 s at 22050 Hz gives 9922 samples.
Signal::Signal(int rate, double seconds, std::uint32_t noiseSeed)
    : rate_(rate), samples_(static_cast<std::size_t>(rate * seconds)), noise_(noiseSeed) {}

std::pair<std::size_t, std::size_t> Signal::stretch(double start, double length) const {
    // A start past the end gives first = size and count 0, so nothing is written; a length running
    // past the end is cut to fit.
    const std::size_t first = std::min(static_cast<std::size_t>(start * rate_), samples_.size());
    return {first, std::min(static_cast<std::size_t>(length * rate_), samples_.size() - first)};
}

double Signal::endFade(double time, double length) const {
    // For example, 4 ms before the length gives 0.5, and anything earlier than 8 ms gives 1.
    return std::clamp((length - time) / fadeSeconds, 0.0, 1.0);
}

void Signal::addNote(double start, double length, double frequency, double amplitude, const Timbre& timbre) {
    const auto [first, count] = stretch(start, length);
    const double nyquist = rate_ / 2.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / rate_;
        const double level = envelope(time, timbre.attack, timbre.decay) * endFade(time, length);
        const double modulator = twoPi * frequency * timbre.fmRatio * time;
        // The index is scaled by the level, so the sidebands die away with the note.
        const double modulation = timbre.fmRatio == 0.0 ? 0.0 : timbre.fmIndex * level * std::sin(modulator);
        double value = 0.0;
        for (std::size_t h = 0; h < timbre.harmonics.size(); ++h) {
            const double harmonic = frequency * static_cast<double>(h + 1);
            // The break works because harmonics only rise. Marimba (fmRatio 4) at 22050 Hz on note
            // 84 (≈1046.5 Hz) keeps the 2nd harmonic (2093·5 = 10465 < 11025) but stops at the 3rd
            // (≈15698).
            if (harmonic * (1.0 + timbre.fmRatio) >= nyquist) break;
            value += timbre.harmonics[h] * std::sin(twoPi * harmonic * time + modulation);
        }
        // Overlapping sounds add up and may pass 1 until normalize runs.
        samples_[first + i] += static_cast<float>(amplitude * level * value);
    }
}

void Signal::addNoise(double start, double length, double amplitude, const NoiseShape& shape) {
    const auto [first, count] = stretch(start, length);
    // Draws come from the member engine, so successive calls continue one sequence, and the output
    // repeats for a given seed.
    std::uniform_real_distribution<double> white(-1.0, 1.0);
    // A state-variable filter: its band-pass output follows the gliding centre smoothly.
    double low = 0.0;
    double band = 0.0;
    const double damping = 1.0 / shape.resonance;
    const double maxCentre = rate_ / 6.0;  // the filter stays stable below about a sixth of the rate
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / rate_;
        // progress runs from 0 to (count−1)/count, so the centre approaches centreTo but never
        // quite reaches it.
        const double progress = static_cast<double>(i) / static_cast<double>(count);
        const double centre =
            std::min(maxCentre, shape.centreFrom * std::pow(shape.centreTo / shape.centreFrom, progress));
        const double tuning = 2.0 * std::sin(std::numbers::pi * centre / rate_);
        const double high = white(noise_) - low - damping * band;
        band += tuning * high;
        low += tuning * band;
        const double level = envelope(time, shape.attack, shape.decay) * endFade(time, length);
        samples_[first + i] += static_cast<float>(amplitude * level * band);
    }
}

void Signal::normalize(double peak) {
    float loudest = 0.0f;
    for (const float sample : samples_) loudest = std::max(loudest, std::abs(sample));
    // A silent signal is left as it is, which also avoids dividing by zero.
    if (loudest == 0.0f) return;
    const auto gain = static_cast<float>(peak / loudest);
    for (float& sample : samples_) sample *= gain;
}

std::vector<float> Signal::widenedToStereo(double delaySeconds) const {
    const auto delay = static_cast<std::size_t>(delaySeconds * rate_);
    std::vector<float> stereo(samples_.size() * 2);
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        stereo[2 * i] = samples_[i];
        // The right channel lags by delay samples and starts with zeros; each channel keeps the
        // mono length.
        stereo[2 * i + 1] = i >= delay ? samples_[i - delay] : 0.0f;
    }
    return stereo;
}

// Each semitone multiplies by 2^(1/12); for example, 81 gives 880 Hz.
double noteFrequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

}  // namespace torlin::respack
