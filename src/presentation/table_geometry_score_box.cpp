/*
 * Places the fields of a seat's score box: the four background cut-outs that erase the fields, the
 * pointer, the star and the two numbers. Positions scale through window.S from a box 155 design
 * pixels wide. The star picture and the small window's upward pointer keep fixed pixel sizes or
 * places of their own.
 */
#include "presentation/table_geometry_score_box.h"

namespace torlin::presentation {

namespace {

constexpr int BoxDesignWidth = 155;

PixelRect pointerFor(const WindowSize& window, bool up) {
    // The small window's pointer pictures sit one pixel further left than the scaled ones.
    if (up) {
        return {window.isSmall() ? 22 : window.S(23), window.S(49), window.S(20), window.S(30)};
    }
    return {window.S(18), window.S(54), window.S(30), window.S(20)};
}

// Whole scales keep the star picture's own place; other scales centre it in the box.
PixelRect starFor(const WindowSize& window) {
    // Scales of 2 and above use the 50-pixel star picture, and smaller ones use the 25-pixel
    // picture.
    const bool large = window.scale >= 2.0;
    const int size = large ? 50 : 25;
    const int half = large ? 25 : 12;
    if (window.scale == 1.0 || window.scale == 2.0) {
        return {window.S(65), window.S(52), size, size};
    }
    const int boxWidth = window.S(BoxDesignWidth);
    // At a scale below 2 that is not whole, a box with S(155) = 232 puts the star's left at 116 -
    // 12 = 104.
    return {roundHalfEven(boxWidth / 2.0) - half, window.S(65) - half, size, size};
}

}  // namespace

ScoreBoxGeometry scoreBoxGeometry(const WindowSize& window, int seat, const FontScales& fontScales) {
    ScoreBoxGeometry box;
    box.cutOuts = {PixelRect{window.S(15), window.S(15), window.S(125), window.S(31)},
                   PixelRect{window.S(15), window.S(50), window.S(35), window.S(31)},
                   PixelRect{window.S(55), window.S(50), window.S(45), window.S(31)},
                   PixelRect{window.S(105), window.S(50), window.S(35), window.S(31)}};
    // Seats 1 and 3 get the upward pointer, and seats 2 and 4 get the other one.
    box.pointerUp = seat == 1 || seat == 3;
    box.pointer = pointerFor(window, box.pointerUp);
    box.star = starFor(window);
    box.extraStar = {window.S(18), window.S(18)};
    box.upperNumberLeft = 0;
    box.upperNumberRight = window.S(BoxDesignWidth);
    box.upperNumberTop = window.S(16);
    box.upperNumberFontHeight = ScaledFontSize(window.S(30), FontKind::Decor, fontScales);
    box.lowerNumberLeft = window.S(105);
    box.lowerNumberRight = window.S(142);
    box.lowerNumberTop = window.S(54);
    box.lowerNumberFontHeight = ScaledFontSize(window.S(20), FontKind::Decor, fontScales);
    return box;
}

}  // namespace torlin::presentation
