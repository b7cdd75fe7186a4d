/*
 * Works out the focus mark's geometry and colour; drawFocusContour then paints what
 * focusContourFor returns. A square-ended button gets two filled dots at mid-height, inset from
 * each end; a round-ended one gets a rounded outline inset from every edge. Both move one pixel
 * right and down when pressed. Colours come from per-colour tables, with the last value for
 * CardTextured.
 */
#include "presentation/cards_button_focus.h"

#include "presentation/cards_button_pictures.h"
#include "presentation/window_size.h"

namespace torlin::presentation {

namespace {

// Outline colours, light enough to show on the button's own colour.
QColor outlineColour(ButtonColor color) {
    switch (color) {
    case ButtonColor::Red:
    case ButtonColor::Yellow:
        return {255, 200, 200};
    case ButtonColor::Green:
        return {200, 200, 255};
    case ButtonColor::Blue:
    case ButtonColor::Navy:
        return {200, 255, 200};
    case ButtonColor::Violet:
        return {255, 255, 200};
    case ButtonColor::Orange:
        return {255, 128, 64};
    case ButtonColor::CardTextured:
        break;
    }
    // CardTextured, and any value outside the enum, take this colour.
    return {200, 175, 50};
}

QColor dotColour(ButtonColor color) {
    switch (color) {
    case ButtonColor::Red:
        return {255, 255, 0};
    case ButtonColor::Yellow:
        return {255, 0, 0};
    case ButtonColor::Green:
    case ButtonColor::Blue:
        return {0, 0, 255};
    case ButtonColor::Navy:
        return {0, 128, 0};
    case ButtonColor::Violet:
    case ButtonColor::Orange:
        return {255, 255, 255};
    case ButtonColor::CardTextured:
        break;
    }
    return {220, 180, 255};
}

struct Inset {
    int x, y, corner;
};

Inset outlineInset(int height) {
    switch (height) {
    case 30:
        return {7, 4, 7};
    case 45:
        return {9, 5, 9};
    case 60:
        return {11, 6, 11};
    default:
        break;
    }
    // Non-standard heights: e.g. height 36 takes the 45 set's end of 10, so x = 8, y = 5, corner
    // 10.
    const int vertical = height <= 20 ? 3 : height <= 30 ? 4 : height <= 60 ? 5 : 6;
    const int end = pictureSetFor(height, false).endWidth(height);
    return {roundHalfEven(0.8 * end), vertical, 2 * vertical};
}

int dotDiameter(int height) { return height <= 20 ? 3 : height <= 30 ? 4 : height <= 45 ? 5 : height <= 60 ? 6 : 7; }

int dotInset(int height) {
    switch (height) {
    case 30:
        return 10;
    case 45:
        return 13;
    case 60:
        return 15;
    default:
        return pictureSetFor(height, true).endWidth(height);
    }
}

}  // namespace

FocusContour focusContourFor(QSize button, ButtonColor color, bool squareSet, bool pressed) {
    const int offset = pressed ? 1 : 0;
    const int width = button.width();
    const int height = button.height();
    FocusContour contour;
    contour.dots = squareSet;
    if (squareSet) {
        const int d = dotDiameter(height);
        // E.g. height 30 with 4-pixel dots: the top is 15 − 2 = 13.
        const int top = roundHalfEven(height / 2.0 - d / 2.0) + offset;
        const int inset = dotInset(height);
        // The right dot's right edge lies the same inset from the button's right edge as the left
        // dot's left edge from its left.
        contour.dotRects = {QRect(offset + inset, top, d, d), QRect(width - inset - d + offset, top, d, d)};
        contour.colour = dotColour(color);
        return contour;
    }
    const Inset inset = outlineInset(height);
    // The bottom-right is exclusive, hence −1. E.g. an unpressed 100×30 button: (7, 4) to (92,
    // 25).
    contour.outline = QRect(QPoint(offset + inset.x, offset + inset.y),
                            QPoint(width + offset - inset.x - 1, height + offset - inset.y - 1));
    contour.corner = inset.corner;
    contour.colour = outlineColour(color);
    return contour;
}

void drawFocusContour(QPainter& painter, const FocusContour& contour) {
    // Saving and restoring keeps this pen and brush from leaking into the caller's later painting.
    painter.save();
    if (contour.dots) {
        painter.setPen(contour.colour);
        painter.setBrush(contour.colour);
        for (const QRect& dot : contour.dotRects) {
            // The box is shrunk by one pixel each way so that the pen's outline stays within d ×
            // d.
            painter.drawEllipse(dot.adjusted(0, 0, -1, -1));
        }
    } else {
        painter.setPen(contour.colour);
        painter.setBrush(Qt::NoBrush);
        // corner holds the ellipse's diameter, so the radius is half of it.
        const double radius = contour.corner / 2.0;
        painter.drawRoundedRect(QRectF(contour.outline).adjusted(0, 0, -1, -1), radius, radius);
    }
    painter.restore();
}

}  // namespace torlin::presentation
