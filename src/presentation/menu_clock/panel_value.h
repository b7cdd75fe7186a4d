#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torlin::presentation {

// The number the information panel shows, as the characters its digit pictures spell, and
// the letter that scales it ("K", "M", "G"), if any.
struct PanelNumber {
    std::string text = "00";
    std::string suffix;

    friend bool operator==(const PanelNumber&, const PanelNumber&) = default;
};

// A count shortened to at most three digits and a letter: 999, then thousands "K",
// millions "M" and thousands of millions "G", the rest cut off.
PanelNumber shortenedCount(std::int64_t count);

// The share of `won` in `won` + `lost`, in whole percent; "0" when both are 0.
std::string percentText(std::int64_t won, std::int64_t lost);

// How a value text of `length` characters is laid on the face: each character's picture
// width and left edges, all at the digits' top. Seven characters and more are not drawn.
struct PanelDigitRow {
    int pictureWidth = 0;
    std::vector<int> lefts;
};
std::optional<PanelDigitRow> panelDigitRow(std::size_t length);

inline constexpr int PanelDigitTop = 15;
inline constexpr int PanelDigitHeight = 40;

// The picture of one character of a value in a digit set: "-" is the set's minus "M".
std::string panelDigitPicture(std::string_view stem, char character);

}  // namespace torlin::presentation
