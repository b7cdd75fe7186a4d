/*
 * Composes the background music as a four-track MIDI file in A B A form and packs it as the
 * MidiSong data resource. Track 0 only sets the tempo. The other three tracks set their
 * instruments and then receive notes from addMelody or addAccompaniment. Both helpers take a start
 * tick and return the tick where they stop. Melody and accompaniment keep separate running ticks
 * and are never realigned; they stay together because each phrase and its chords both last 32
 * beats.
 */
#include "respack/sound/midi_file.h"
#include "respack/sound/sound_generators.h"

#include <array>
#include <vector>

namespace torlin::respack {

namespace {

constexpr int ticksPerQuarter = 480;
constexpr int beatsPerBar = 4;
constexpr int barTicks = beatsPerBar * ticksPerQuarter;
constexpr int microsecondsPerQuarter = 625000;  // 96 beats a minute: 24 bars make a minute

// Each part plays on its own channel, so each program change affects only that part.
enum Channel { MelodyChannel = 0, ChordChannel = 1, BassChannel = 2 };
// These are zero-based General MIDI program numbers.
constexpr int flute = 73;
constexpr int piano = 0;
constexpr int acousticBass = 32;

struct MelodyNote {
    int key;
    double beats;
};

struct Chord {
    int root;  // in the octave below middle C
    bool minor;
};

// Each chord's third is three semitones above the root when minor is set, otherwise four.
constexpr Chord C{48, false}, Dm{50, true}, Em{52, true}, F{53, false}, G{55, false}, Am{57, true};

// Two phrases in C major, A B A, each chord held for half a bar.
const std::vector<MelodyNote> phraseA = {
    {76, 1}, {79, 1}, {76, 1}, {72, 1},  {72, 1}, {76, 1}, {81, 2},  {77, 1}, {76, 1}, {74, 1}, {72, 1},
    {74, 3}, {71, 1},  {76, 1}, {79, 1}, {84, 2}, {83, 1}, {81, 1}, {79, 1}, {76, 1}, {77, 1}, {74, 1},
    {79, 1}, {71, 1}, {72, 4}};
const std::vector<Chord> chordsA = {C, C, Am, Am, F, F, G, G, C, C, Am, Am, Dm, G, C, C};

const std::vector<MelodyNote> phraseB = {
    {81, 1.5}, {79, 0.5}, {77, 1}, {76, 1}, {74, 1.5}, {76, 0.5}, {79, 2}, {79, 1}, {76, 1}, {71, 1},
    {76, 1},   {72, 3},   {69, 1}, {77, 1}, {81, 1},   {84, 1.5}, {81, 0.5}, {83, 2}, {79, 2}, {79, 1},
    {76, 1},   {76, 1},   {72, 1}, {74, 2}, {71, 1},   {74, 1}};
const std::vector<Chord> chordsB = {F, F, G, G, Em, Em, Am, Am, F, F, G, G, Em, Am, G, G};

int addMelody(MidiTrack& track, const std::vector<MelodyNote>& phrase, int tick) {
    for (const MelodyNote& note : phrase) {
        const int length = static_cast<int>(note.beats * ticksPerQuarter);
        // Each note ends 30 ticks (a sixteenth of a beat) before the next one starts, so repeated
        // keys are struck again. A one-beat note sounds for 450 of its 480 ticks.
        track.note(tick, length - ticksPerQuarter / 16, MelodyChannel, note.key, 92);
        tick += length;
    }
    return tick;
}

// Broken chords in eighths over a bass note on each half bar.
int addAccompaniment(MidiTrack& chords, MidiTrack& bass, const std::vector<Chord>& progression, int tick) {
    constexpr int eighth = ticksPerQuarter / 2;
    // The pattern plays root, fifth, third, fifth, one tone per eighth, filling the half bar.
    constexpr std::array<int, 4> pattern = {0, 2, 1, 2};
    for (const Chord& chord : progression) {
        const int third = chord.minor ? 3 : 4;
        // For Am (57) the tones are 69, 72 and 76: the triad an octave above the root.
        const std::array<int, 3> tones = {chord.root + 12, chord.root + 12 + third, chord.root + 19};
        for (int step = 0; step < 4; ++step)
            chords.note(tick + step * eighth, eighth, ChordChannel, tones[pattern[step]], 58);
        // The bass plays the root an octave below and holds it for the half bar less 60 ticks, 960
        // − 60 = 900.
        bass.note(tick, barTicks / 2 - eighth / 4, BassChannel, chord.root - 12, 80);
        tick += barTicks / 2;
    }
    return tick;
}

}  // namespace

ResourceSet backgroundSong() {
    std::array<MidiTrack, 4> tracks;
    MidiTrack& conductor = tracks[0];
    MidiTrack& melody = tracks[1];
    MidiTrack& chords = tracks[2];
    MidiTrack& bass = tracks[3];
    conductor.tempo(0, microsecondsPerQuarter);
    melody.program(0, MelodyChannel, flute);
    chords.program(0, ChordChannel, piano);
    bass.program(0, BassChannel, acousticBass);

    int melodyTick = 0;
    int accompanimentTick = 0;
    // Three 8-bar sections make 24 bars, one minute at this tempo.
    for (const bool isA : {true, false, true}) {
        melodyTick = addMelody(melody, isA ? phraseA : phraseB, melodyTick);
        accompanimentTick = addAccompaniment(chords, bass, isA ? chordsA : chordsB, accompanimentTick);
    }
    return {{presentation::ResourceType::rcData(), "MidiSong", midiFile(tracks, ticksPerQuarter)}};
}

}  // namespace torlin::respack
