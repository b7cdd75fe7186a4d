#pragma once

#include "presentation/cards_button_colors.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

namespace torlin::presentation {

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
