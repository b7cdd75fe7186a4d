#pragma once

#include "presentation/cards_button/look.h"

#include <QImage>

namespace torlin::presentation {

// Paints the owner-drawn card button over `surface` (what the button's place showed
// before, the button's size): face, glyph, caption and the focus mark. A pressed button
// shows face and caption one pixel lower and further right, over the same background.
QImage paintCardsButton(const QImage& surface, const ButtonParts& parts, const CardsButtonLook& look,
                        const CardsButtonState& state);

}  // namespace torlin::presentation
