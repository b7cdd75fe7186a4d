#pragma once

#include "net/lan_message.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace torlin::fuzz {

// A broken invariant stops the run so that libFuzzer keeps the input as a crash.
inline void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Four players' names cut from any bytes, four characters each.
inline net::PlayerNames namesFrom(std::string_view text) {
    net::PlayerNames names;
    for (std::size_t player = 0; player < names.size(); ++player) {
        names[player] = net::fourCharacters(text.substr(std::min(text.size(), 4 * player)));
    }
    return names;
}

// Whether a connection that brings just `message` in one read hands it back whole.
inline bool streamedWhole(std::string_view message) {
    net::MessageStream stream;
    stream.append(message);
    const auto whole = stream.next();
    return whole == message && stream.buffered() == 0;
}

// The inputs of the table targets: a setup byte, then records. A record byte below
// FirstControl is a read of that many bytes; from FirstControl on it is a local action:
// kind (record − FirstControl) % ControlKinds, repeated (record − FirstControl) / ControlKinds + 1
// times.
inline constexpr unsigned FirstControl = 0xE0;
inline constexpr unsigned ControlKinds = 8;

struct Record {
    bool isRead = true;
    std::string_view bytes;  // a read
    unsigned kind = 0;       // an action
    unsigned count = 0;
};

class RecordReader {
public:
    explicit RecordReader(std::string_view input) : rest_(input) {}

    bool next(Record& record) {
        if (rest_.empty()) return false;
        const auto head = static_cast<unsigned char>(rest_.front());
        rest_.remove_prefix(1);
        if (head >= FirstControl) {
            record = {false, {}, (head - FirstControl) % ControlKinds, (head - FirstControl) / ControlKinds + 1};
            return true;
        }
        const std::size_t length = std::min<std::size_t>(head, rest_.size());
        record = {true, rest_.substr(0, length), 0, 0};
        rest_.remove_prefix(length);
        return true;
    }

private:
    std::string_view rest_;
};

// Writes records the reader reads back the same; a long read becomes several.
class RecordWriter {
public:
    explicit RecordWriter(std::uint8_t setup) : text_(1, static_cast<char>(setup)) {}

    void read(std::string_view bytes) {
        do {
            const std::size_t length = std::min<std::size_t>(bytes.size(), FirstControl - 1);
            text_ += static_cast<char>(length);
            text_ += bytes.substr(0, length);
            bytes.remove_prefix(length);
        } while (!bytes.empty());
    }
    void action(unsigned kind, unsigned count = 1) {
        text_ += static_cast<char>(FirstControl + (count - 1) * ControlKinds + kind);
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace torlin::fuzz
