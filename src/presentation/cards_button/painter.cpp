/*
 * Paints the button in one pass onto a copy of the surface: the composed face, shifted one pixel
 * when pressed, then the caption, then the focus mark last so it lies on top. Face, caption and
 * mark each take the pressed state themselves, so they shift together.
 */
#include "presentation/cards_button/painter.h"

#include "presentation/cards_button/face.h"

#include <QPainter>

namespace torlin::presentation {

QImage paintCardsButton(const QImage& surface, const ButtonParts& parts, const CardsButtonLook& look,
                        const CardsButtonState& state) {
    // The converted image is a new picture, so the caller's surface stays as it was.
    QImage button = surface.convertToFormat(QImage::Format_ARGB32);
    const QImage face = composeButtonFace(button.size(), parts, look);
    QPainter painter(&button);
    const int offset = state.pressed ? 1 : 0;
    painter.drawImage(offset, offset, face);

    const CaptionPlacement caption = captionPlacement(button.size(), look, state);
    // The font is measured against the button image so that fitting uses the device's resolution.
    painter.setFont(captionFont(button.size(), look, &button));
    painter.setPen(captionColor(look, state));
    painter.drawText(caption.rect, caption.alignment, look.caption);

    if (state.focused && look.focusContour) {
        drawFocusContour(painter, focusContourFor(button.size(), look.tint.color, look.tint.squareSet, state.pressed));
    }
    return button;
}

}  // namespace torlin::presentation
