/*
 * Summarises a standard MIDI file by walking every chunk after the 14-byte header as a track of
 * delta-timed events. It counts note-ons, collects their channels and finds the latest tick any
 * track reaches. That tick is turned into seconds using the header's division and the last tempo
 * event read. Input without the MThd tag returns the default summary with format -1.
 */
#include "sound/midi_summary.h"

#include <algorithm>
#include <cstdint>

namespace torlin::sound_test {

namespace {

// Folds count bytes, most significant first: 0x01 0xE0 gives 480.
std::uint32_t bigEndian(std::string_view bytes, std::size_t offset, int count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

}  // namespace

MidiSummary summarizeMidi(std::string_view file) {
    MidiSummary summary;
    if (file.substr(0, 4) != "MThd") return summary;
    summary.format = static_cast<int>(bigEndian(file, 8, 2));
    const std::uint32_t division = bigEndian(file, 12, 2);
    // 500000 microseconds per quarter note is the MIDI default tempo, used until a 0x51 tempo meta
    // event sets another.
    std::uint32_t microsecondsPerQuarter = 500000;
    std::uint32_t lastTick = 0;
    // Each chunk header is 8 bytes, a 4-byte id and a 4-byte big-endian length. Every chunk is
    // read as a track, whatever its id.
    for (std::size_t chunk = 14; chunk + 8 <= file.size(); chunk += 8 + bigEndian(file, chunk + 4, 4)) {
        const std::size_t end = chunk + 8 + bigEndian(file, chunk + 4, 4);
        std::uint32_t tick = 0;
        std::uint8_t status = 0;
        // A chunk whose declared length runs past the end of the file is skipped whole.
        for (std::size_t at = chunk + 8; at < end && end <= file.size();) {
            std::uint32_t delta = 0;
            std::uint8_t byte = 0;
            // Variable-length delta: 7 bits per byte, high bit set on every byte but the last. For
            // example, 0x81 0x00 gives 128.
            do {
                byte = static_cast<std::uint8_t>(file[at++]);
                delta = delta << 7 | (byte & 0x7F);
            } while (byte & 0x80);
            tick += delta;
            // A byte without its high bit is data under running status: the previous status byte
            // applies again.
            if (static_cast<std::uint8_t>(file[at]) & 0x80) status = static_cast<std::uint8_t>(file[at++]);
            if (status == 0xFF) {
                const std::uint8_t type = static_cast<std::uint8_t>(file[at]);
                // The meta event length is taken as a single byte.
                const std::uint32_t length = static_cast<std::uint8_t>(file[at + 1]);
                if (type == 0x51) microsecondsPerQuarter = bigEndian(file, at + 2, 3);
                at += 2 + length;
            } else {
                const int kind = status >> 4;
                // A note-on with velocity 0 acts as a note-off and is not counted.
                if (kind == 0x9 && file[at + 1] != 0) {
                    ++summary.noteOns;
                    summary.channels.insert(status & 0x0F);
                }
                // Program change (0xC) and channel pressure (0xD) carry one data byte; the other
                // channel messages carry two.
                at += kind == 0xC || kind == 0xD ? 1 : 2;
            }
        }
        lastTick = std::max(lastTick, tick);
    }
    // Example: division 480, last tick 960, tempo 500000 gives 960/480 × 0.5 = 1.0 second.
    summary.seconds = static_cast<double>(lastTick) / division * microsecondsPerQuarter / 1e6;
    return summary;
}

}  // namespace torlin::sound_test
