/*
 * Turns counts and win records into the text the information panel spells with digit pictures, and
 * says where each character's picture goes on the face.
 */
#include "presentation/menu_clock/panel_value.h"

#include "presentation/layout/window_size.h"

#include <array>

namespace torlin::presentation {

PanelNumber shortenedCount(std::int64_t count) {
    struct Step {
        std::int64_t unit;
        const char* suffix;
    };
    constexpr std::array<Step, 3> steps{{{1'000'000'000, "G"}, {1'000'000, "M"}, {1'000, "K"}}};
    for (const Step& step : steps) {
        // Steps go from largest to smallest, so the first that fits wins, and integer division
        // cuts off the rest: 1'234'567 gives "1" and "M", and 999'999 gives "999" and "K".
        if (count >= step.unit) return {std::to_string(count / step.unit), step.suffix};
    }
    return {std::to_string(count), ""};
}

std::string percentText(std::int64_t won, std::int64_t lost) {
    const std::int64_t games = won + lost;
    // With no games played there is no share to divide out.
    if (games == 0) return "0";
    return std::to_string(roundHalfEven(100.0 * static_cast<double>(won) / static_cast<double>(games)));
}

std::optional<PanelDigitRow> panelDigitRow(std::size_t length) {
    switch (length) {
        case 1: return PanelDigitRow{18, {50}};
        case 2: return PanelDigitRow{18, {38, 58}};
        case 3: return PanelDigitRow{18, {29, 49, 69}};
        case 4: return PanelDigitRow{15, {27, 42, 57, 72}};
        case 5: return PanelDigitRow{12, {28, 40, 52, 64, 76}};
        case 6: return PanelDigitRow{9, {15, 24, 33, 42, 51, 60}};
        // A length of 0, or of seven and more, has no layout.
        default: return std::nullopt;
    }
}

std::string panelDigitPicture(std::string_view stem, char character) {
    // A minus becomes the set's picture "M"; any other character is appended to the stem as it
    // stands.
    return std::string(stem) + (character == '-' ? 'M' : character);
}

}  // namespace torlin::presentation
