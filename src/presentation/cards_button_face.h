#pragma once

#include "presentation/cards_button_look.h"

#include <QImage>
#include <QPoint>
#include <QSize>

namespace torlin::presentation {

// The button's face on a transparent picture of the button's size: both ends and the
// middle recoloured, and the glyph. The last row and column stay clear for the pressed
// face, which is drawn one pixel lower and further right.
QImage composeButtonFace(QSize size, const ButtonParts& parts, const CardsButtonLook& look);

// The glyph's top-left corner on the face.
QPoint glyphPosition(QSize button, QSize glyph, GlyphLayout layout);

}  // namespace torlin::presentation
