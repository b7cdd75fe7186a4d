#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace torlin::records {

// Width of a text in pixels as it will be drawn.
using TextMeasure = std::function<int(std::string_view)>;

inline constexpr int PlayerButtonWidth = 361;
inline constexpr int TopThreePanelWidth = 251;

// Shortens the name part (the first 20 characters) from its end until the text is
// narrower than `limit`, keeping at least four characters of it; a name that lost more
// than blanks and "#" ends in "...".
std::string fitText(std::string text, int limit, const TextMeasure& measure);

}  // namespace torlin::records
