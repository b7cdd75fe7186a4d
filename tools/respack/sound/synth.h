#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace torlin::respack {

// The colour of a note: harmonics, envelope and an optional frequency modulation
// (a decaying index gives bells and plucks their bright start).
struct Timbre {
    std::vector<double> harmonics;  // amplitude of the 1st, 2nd, ... harmonic
    double attack = 0.005;          // seconds to full level
    double decay = 0.3;             // seconds for the level to fall to 1/e
    double fmRatio = 0.0;           // modulator frequency / note frequency; 0 for none
    double fmIndex = 0.0;
};

// Noise through a resonant band-pass whose centre glides from one frequency to another.
struct NoiseShape {
    double centreFrom = 1000.0;
    double centreTo = 1000.0;
    double resonance = 1.0;  // higher is narrower
    double attack = 0.002;
    double decay = 0.05;
};

// A mono sound being built: notes and noises are mixed in, then levelled.
class Signal {
public:
    Signal(int rate, double seconds, std::uint32_t noiseSeed = 1);

    int rate() const { return rate_; }
    const std::vector<float>& samples() const { return samples_; }

    void addNote(double start, double length, double frequency, double amplitude, const Timbre& timbre);
    void addNoise(double start, double length, double amplitude, const NoiseShape& shape);
    // Scales to the given peak, so every effect is as loud as the others and none clips.
    void normalize(double peak = 0.89);
    // Two channels, the right one a fraction of a millisecond late for a little width.
    std::vector<float> widenedToStereo(double delaySeconds) const;

private:
    // The first sample and the number of samples of a stretch of time, cut to the signal.
    std::pair<std::size_t, std::size_t> stretch(double start, double length) const;
    // Fades the last few milliseconds of a sound that is cut by its length, against clicks.
    double endFade(double time, double length) const;

    int rate_;
    std::vector<float> samples_;
    std::minstd_rand noise_;
};

// Equal-tempered frequency of a MIDI note number (69 = A 440 Hz).
double noteFrequency(int midiNote);

}  // namespace torlin::respack
