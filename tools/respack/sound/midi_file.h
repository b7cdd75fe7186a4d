#pragma once

#include <span>
#include <string>
#include <vector>

namespace torlin::respack {

// The events of one track of a standard MIDI file, placed by tick from the track's start.
class MidiTrack {
public:
    void tempo(int tick, int microsecondsPerQuarter);
    void program(int tick, int channel, int instrument);
    void note(int tick, int length, int channel, int key, int velocity);

    // The track chunk ("MTrk") with delta times and the end-of-track event.
    std::string chunk() const;

private:
    // At one tick a note ends before the next begins, so repeated keys sound twice.
    enum class Order { Setup, NoteOff, NoteOn };
    struct Event {
        int tick;
        Order order;
        std::string data;
    };

    std::vector<Event> events_;
};

// A format 1 file: the tracks play together.
std::string midiFile(std::span<const MidiTrack> tracks, int ticksPerQuarter);

}  // namespace torlin::respack
