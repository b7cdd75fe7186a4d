#pragma once

#include "presentation/cards_button_look.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>

class QPaintDevice;

namespace torlin::presentation {

// Where the caption is written: a rectangle and the Qt alignment flags within it.
struct CaptionPlacement {
    QRect rect;
    int alignment = 0;
};

CaptionPlacement captionPlacement(QSize button, const CardsButtonLook& look, const CardsButtonState& state);

QColor captionColor(const CardsButtonLook& look, const CardsButtonState& state);

// How wide the caption may run: clear of the rounded ends, and after the glyph when the
// caption follows one.
int captionRoom(QSize button, const CardsButtonLook& look);

// The look's font, stepped down a size at a time until the caption fits its room; a caption
// that fits keeps the owner's size. `device` is what the caption is drawn on.
QFont captionFont(QSize button, const CardsButtonLook& look, const QPaintDevice* device);

}  // namespace torlin::presentation
