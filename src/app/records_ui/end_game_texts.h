#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <string_view>

namespace torlin::app {

// How a closed cycle went: the top place, another top ten place, or no place.
enum class EndGameCase { Best, Good, Bads };

// Account games report places above 10; 0 means no place.
EndGameCase endGameCase(int place);

enum class EndGameKind { Computer, Network, Account };

// The four lines of the end-of-game window, top to bottom.
std::array<QString, 4> endGameLines(EndGameCase endCase, EndGameKind kind, std::int64_t score, int place,
                                    int language);

struct EndGameShow {
    std::string_view sound;
    std::string_view animation;
    int stillFrame;  // 1-based: the frame shown while GIF animation is off
    bool repeats;
};

EndGameShow endGameShow(EndGameCase endCase);

}  // namespace torlin::app
