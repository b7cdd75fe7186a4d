/*
 * Maps the standard height enum to pixels and picks, for any button height, the stored picture set
 * whose end caps are scaled to that height. Picture names join the set's letter, its picture
 * height and a part suffix.
 */
#include "presentation/cards_button/look.h"

#include "presentation/layout/window_size.h"

namespace torlin::presentation {

int pixelHeight(ButtonHeight height) {
    switch (height) {
    case ButtonHeight::Height45:
        return 45;
    case ButtonHeight::Height60:
        return 60;
    case ButtonHeight::Height30:
        break;
    }
    // Height30, and any value outside the enum, gives 30.
    return 30;
}

bool isStandardButtonHeight(int height) { return height == 30 || height == 45 || height == 60; }

std::string ButtonPictureSet::pictureName(const char* part) const {
    return (squareSet ? "Q" : "R") + std::to_string(pictureHeight) + part;
}

int ButtonPictureSet::endWidth(int height) const {
    // E.g. a 36-pixel button uses the 45 set: 13 × 36 / 45 = 10.4, so roundHalfEven gives 10.
    return roundHalfEven(static_cast<double>(capWidth) * height / nominalHeight);
}

// Heights up to 30 use the 30 set, 31 to 45 the 45 set, and anything taller the 60 set, whose caps
// then scale up.
ButtonPictureSet pictureSetFor(int height, bool squareSet) {
    if (height <= 30) {
        return {squareSet, 29, 8, 30};
    }
    if (height <= 45) {
        return {squareSet, 44, 13, 45};
    }
    return {squareSet, 59, 17, 60};
}

}  // namespace torlin::presentation
