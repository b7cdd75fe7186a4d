#pragma once

#include <string>
#include <vector>

namespace torlin::presentation {

// Where the catalogue reports a fallback the user should know of; the main window shows
// the lines in its attention window.
class AttentionNotifier {
public:
    virtual ~AttentionNotifier() = default;
    // Up to three lines of UTF-8 text, already in the current language.
    virtual void showAttention(const std::vector<std::string>& lines) = 0;
};

}  // namespace torlin::presentation
