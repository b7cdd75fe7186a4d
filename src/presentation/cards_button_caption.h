#pragma once

#include "presentation/cards_button_look.h"

#include <QColor>
#include <QRect>
#include <QSize>

namespace torlin::presentation {

// Where the caption is written: a rectangle and the Qt alignment flags within it.
struct CaptionPlacement {
    QRect rect;
    int alignment = 0;
};

CaptionPlacement captionPlacement(QSize button, const CardsButtonLook& look, const CardsButtonState& state);

QColor captionColor(const CardsButtonLook& look, const CardsButtonState& state);

}  // namespace torlin::presentation
