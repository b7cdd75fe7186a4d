/*
 * Writes Standard MIDI File bytes. MidiTrack collects timed events in any order. chunk sorts them
 * and writes the gap between each event and the one before as a delta time. midiFile puts a
 * format-1 header before all the track chunks.
 */
#include "respack/sound/midi_file.h"

#include <algorithm>
#include <cstdint>

namespace torlin::respack {

namespace {

char byte(int value) { return static_cast<char>(value & 0xFF); }

std::string bigEndian(std::uint32_t value, int bytes) {
    std::string out;
    // bigEndian(480, 2) gives the bytes 0x01, 0xE0.
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) out += byte(static_cast<int>(value >> shift));
    return out;
}

// Seven bits a byte, most significant first, every byte but the last with its top bit set.
std::string variableLength(std::uint32_t value) {
    // For 200 the last byte is 0x48 and one leading byte 0x81 is added in front, giving 0x81 0x48.
    std::string out(1, byte(static_cast<int>(value & 0x7F)));
    for (value >>= 7; value != 0; value >>= 7)
        out.insert(out.begin(), byte(static_cast<int>(0x80 | (value & 0x7F))));
    return out;
}

}  // namespace

void MidiTrack::tempo(int tick, int microsecondsPerQuarter) {
    const std::string value = bigEndian(static_cast<std::uint32_t>(microsecondsPerQuarter), 3);
    // This is the set-tempo meta event, with its length of three data bytes.
    events_.push_back({tick, Order::Setup, "\xFF\x51\x03" + value});
}

void MidiTrack::program(int tick, int channel, int instrument) {
    events_.push_back({tick, Order::Setup, {byte(0xC0 | channel), byte(instrument)}});
}

void MidiTrack::note(int tick, int length, int channel, int key, int velocity) {
    events_.push_back({tick, Order::NoteOn, {byte(0x90 | channel), byte(key), byte(velocity)}});
    // The matching note-off lands at tick + length with a release velocity of 64.
    events_.push_back({tick + length, Order::NoteOff, {byte(0x80 | channel), byte(key), byte(64)}});
}

std::string MidiTrack::chunk() const {
    std::vector<Event> sorted = events_;
    // Events on the same tick are ordered by their Order value, and stable_sort keeps insertion
    // order among full ties.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::string body;
    int previous = 0;
    for (const Event& event : sorted) {
        // Each delta is measured from the previous event, and the first one from tick 0.
        body += variableLength(static_cast<std::uint32_t>(event.tick - previous)) + event.data;
        previous = event.tick;
    }
    // This is the end-of-track meta event at delta zero. The explicit length of 4 keeps the
    // leading zero byte, where a plain literal would stop.
    body += std::string("\x00\xFF\x2F\x00", 4);
    // The chunk's length field counts only the body after it.
    return "MTrk" + bigEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
}

std::string midiFile(std::span<const MidiTrack> tracks, int ticksPerQuarter) {
    // The header has length 6, format 1, the track count, and the ticks per quarter note as the
    // time division.
    std::string file = "MThd" + bigEndian(6, 4) + bigEndian(1, 2) +
                       bigEndian(static_cast<std::uint32_t>(tracks.size()), 2) +
                       bigEndian(static_cast<std::uint32_t>(ticksPerQuarter), 2);
    for (const MidiTrack& track : tracks) file += track.chunk();
    return file;
}

}  // namespace torlin::respack
