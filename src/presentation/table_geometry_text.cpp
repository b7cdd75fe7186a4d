/*
 * Sizes and places the table's text: speech strips, the deal counter, the wait notice and the chat
 * lines. Most values scale through window.S. The wait notice keeps a fixed size and place formula,
 * and only its font follows the serif percentage.
 */
#include "presentation/table_geometry_text.h"

#include <array>

namespace torlin::presentation {

int speechFontHeight(const WindowSize& window, const FontScales& fontScales, const TextWidthAtHeight& textWidth) {
    constexpr std::array<int, 3> designHeights = {18, 16, 14};
    int height = 0;
    // Tries 18, 16 and then 14 design pixels and stops at the first height that fits S(150); when
    // none fits, the loop ends holding the 14-pixel height.
    for (const int designHeight : designHeights) {
        height = ScaledFontSize(window.S(designHeight), FontKind::Serif, fontScales);
        if (textWidth(height) <= window.S(150)) {
            break;
        }
    }
    return height;
}

int speechTextWidth(const WindowSize& window) { return window.S(160); }

DealCounterGeometry dealCounterGeometry(const WindowSize& window, const CardCell& cell, int counterWidth,
                                        const FontScales& fontScales) {
    DealCounterGeometry counter;
    counter.fontHeight = ScaledFontSize(window.S(24), FontKind::Decor, fontScales);
    counter.roundTop = window.S(15);
    counter.trumpTop = window.S(65);
    // With large art, a 40-pixel symbol over a 120-pixel counter starts at 60 - 20 = 40.
    counter.trumpSymbol = cell.isLargeArt()
                              ? PixelRect{roundHalfEven(counterWidth / 2.0) - 20, window.S(90), 40, 40}
                              : PixelRect{45, 90, 20, 20};
    return counter;
}

WaitNoticeGeometry waitNoticeGeometry(const WindowSize& window, const FontScales& fontScales) {
    constexpr int Width = 350;
    constexpr int Height = 80;
    WaitNoticeGeometry notice;
    // In an 800 × 600 client area the notice's top-left corner is at 225, 260.
    notice.area = {roundHalfEven(window.clientWidth / 2.0 - Width / 2.0),
                   roundHalfEven(window.clientHeight / 2.0 - Height / 2.0), Width, Height};
    notice.textTop = 22;
    // Font 1 of the decor family, sized with the serif font's percentage.
    notice.fontHeight = ScaledFontSize(32, FontKind::Serif, fontScales);
    return notice;
}

PixelPoint chatLinePosition(const WindowSize& window, int line) { return {window.S(20), window.S(14 * line + 3)}; }

int chatFontHeight(const WindowSize& window) { return window.S(14); }

}  // namespace torlin::presentation
