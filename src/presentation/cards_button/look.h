#pragma once

// What a button is drawn from: the stored pictures of its height, the look its owner sets
// and its momentary state.

#include "presentation/cards_button/colors.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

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

// The three stored pictures of a picture set, in the red design.
struct ButtonParts {
    QImage left;
    QImage right;
    QImage middle;
};

enum class GlyphLayout { Left, Right, Bottom };

// What a button shows, set by its owner.
struct CardsButtonLook {
    ButtonTint tint;                 // colour, lightening and the square set (`Nata`)
    bool smooth = true;              // resample the ends bilinearly at other heights
    QString caption;
    QFont font;
    QColor fontColor = Qt::black;
    bool lightFont = false;          // use `mouseColor` while the mouse is over the button
    QColor mouseColor = QColor(255, 255, 0);
    bool grayDisabled = false;       // a disabled caption turns silver
    QImage glyph;
    GlyphLayout glyphLayout = GlyphLayout::Left;
    int margin = -1;                 // -1 centres the caption; otherwise it follows the glyph
    bool focusContour = true;        // `Kontur`
};

// The button's momentary state.
struct CardsButtonState {
    bool pressed = false;
    bool enabled = true;
    bool mouseOver = false;
    bool focused = false;            // the focused, default button
};

}  // namespace torlin::presentation
