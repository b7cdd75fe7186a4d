#pragma once

#include <string>

namespace torlin::presentation {

// `HeightSB`: the three standard button heights.
enum class ButtonHeight { Height30, Height45, Height60 };

int pixelHeight(ButtonHeight height);

// The three standard heights have a ramp and placements of their own.
bool isStandardButtonHeight(int height);

// The picture set a button of a given height draws with: "R" (round ends) or "Q" (square
// ends), then "29", "44" or "59" after the pictures' height.
struct ButtonPictureSet {
    bool squareSet = false;
    int pictureHeight = 29;  // 29, 44 or 59
    int capWidth = 8;        // width of the end pictures: 8, 13 or 17
    int nominalHeight = 30;  // the button height the set is drawn for: 30, 45 or 60

    // "_L" left end, "_R" right end, "_2" middle.
    std::string pictureName(const char* part) const;
    // The end width at a button height: the caps keep their proportions.
    int endWidth(int height) const;
};

ButtonPictureSet pictureSetFor(int height, bool squareSet);

}  // namespace torlin::presentation
