/*
 * Fits the catalogue's list of lines into the attention window's three fixed lines and shows them
 * modally over the stored parent.
 */
#include "presentation/attention/window_notifier.h"

#include "presentation/attention/window.h"

#include <algorithm>

namespace torlin::presentation {

void WidgetAttentionNotifier::showAttention(const std::vector<std::string>& lines) {
    AttentionLines shown;
    // At most three lines are copied; the rest stay empty strings, and their labels are hidden.
    std::copy_n(lines.begin(), std::min(lines.size(), shown.size()), shown.begin());
    presentation::showAttention(parent_, shown);
}

}  // namespace torlin::presentation
