#pragma once

#include <array>
#include <functional>
#include <string>

namespace torlin::presentation {

// The width in pixels of a text in the attention window's font.
using AttentionTextWidth = std::function<int(const std::string& text)>;

struct AttentionWidth {
    int clientWidth = 0;
    int buttonWidth = 0;
};

// The attention window grows past its usual 400 pixels only for lines that need it.
AttentionWidth attentionWidthFor(const std::array<std::string, 3>& lines, const AttentionTextWidth& textWidth);

}  // namespace torlin::presentation
