/*
 * Sizes the attention window from its widest line, leaving the usual width unless the lines reach
 * far enough right.
 */
#include "presentation/layout/attention_width.h"

#include <algorithm>

namespace torlin::presentation {

namespace {

constexpr int LinesLeft = 59;
constexpr int NarrowestWide = 350;
constexpr int RightMargin = 50;
constexpr int UsualWidth = 400;
constexpr int ButtonMargins = 10;

}  // namespace

AttentionWidth attentionWidthFor(const std::array<std::string, 3>& lines, const AttentionTextWidth& textWidth) {
    int widest = 0;
    for (const std::string& line : lines) {
        widest = std::max(widest, textWidth(line));
    }
    const int linesRight = widest + LinesLeft;
    // A 300-pixel line ends at 359, past 350, so the client is 409 wide and the button 399; a
    // 280-pixel line ends at 339 and keeps 400.
    const int clientWidth = linesRight >= NarrowestWide ? linesRight + RightMargin : UsualWidth;
    return {clientWidth, clientWidth - ButtonMargins};
}

}  // namespace torlin::presentation
