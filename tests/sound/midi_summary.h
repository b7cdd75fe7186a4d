#pragma once

#include <set>
#include <string_view>

namespace torlin::sound_test {

// What a standard MIDI file holds, read event by event: its length and which channels sound.
struct MidiSummary {
    int format = -1;
    double seconds = 0.0;
    int noteOns = 0;
    std::set<int> channels;
};

MidiSummary summarizeMidi(std::string_view file);

}  // namespace torlin::sound_test
