#pragma once

#include "presentation/cards_button_colors.h"

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QSize>

#include <array>

namespace torlin::presentation {

// The focused button's mark: a rounded outline inside a round-ended button, two dots
// near the ends of a square-ended one. It moves with the pressed face.
struct FocusContour {
    bool dots = false;
    QRect outline;                 // from the top-left up to, not including, the bottom-right
    int corner = 0;                // the corner ellipse's width and height
    std::array<QRect, 2> dotRects;
    QColor colour;
};

FocusContour focusContourFor(QSize button, ButtonColor color, bool squareSet, bool pressed);

void drawFocusContour(QPainter& painter, const FocusContour& contour);

}  // namespace torlin::presentation
