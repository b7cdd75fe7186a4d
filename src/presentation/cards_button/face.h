#pragma once

// The pieces of the button's picture: the face with its glyph, the caption and the focus mark.

#include "presentation/cards_button/look.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

class QPaintDevice;

namespace torlin::presentation {

// The button's face on a transparent picture of the button's size: both ends and the
// middle recoloured, and the glyph. The last row and column stay clear for the pressed
// face, which is drawn one pixel lower and further right.
QImage composeButtonFace(QSize size, const ButtonParts& parts, const CardsButtonLook& look);

// The glyph's top-left corner on the face.
QPoint glyphPosition(QSize button, QSize glyph, GlyphLayout layout);

// The glyph as drawn: a picture without alpha loses the colour of its bottom-left pixel.
QImage transparentGlyph(const QImage& glyph);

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
