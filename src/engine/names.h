#pragma once

#include <string>

namespace torlin::engine {

// A player's name as the table and the history show it: without the club's padding.
inline std::string trimmedRight(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace torlin::engine
