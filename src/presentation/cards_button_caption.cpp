#include "presentation/cards_button_caption.h"

#include "presentation/cards_button_pictures.h"

namespace torlin::presentation {

namespace {

const QColor DisabledCaption(192, 192, 192);

// The room left for the glyph in front of the caption.
int glyphRoom(int height, int glyphWidth) {
    switch (height) {
    case 30:
        return glyphWidth + 25;
    case 45:
        return glyphWidth + 28;
    case 60:
        return glyphWidth + 30;
    default:
        return glyphWidth + pictureSetFor(height, false).endWidth(height) + 10;
    }
}

}  // namespace

CaptionPlacement captionPlacement(QSize button, const CardsButtonLook& look, const CardsButtonState& state) {
    QRect rect(QPoint(0, 0), button);
    if (state.pressed) {
        rect.translate(1, 1);
    }
    if (look.tint.squareSet) {
        rect.translate(0, -1);
    }
    if (look.margin == -1) {
        return {rect, Qt::AlignCenter | Qt::TextSingleLine};
    }
    const int room = glyphRoom(button.height(), look.glyph.isNull() ? 0 : look.glyph.width());
    if (look.glyphLayout == GlyphLayout::Left) {
        rect.setLeft(rect.left() + room);
    } else if (look.glyphLayout == GlyphLayout::Right) {
        rect.setRight(rect.right() - room);
    }
    return {rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine};
}

QColor captionColor(const CardsButtonLook& look, const CardsButtonState& state) {
    if (!state.enabled) {
        return look.grayDisabled ? DisabledCaption : look.fontColor;
    }
    return look.lightFont && state.mouseOver ? look.mouseColor : look.fontColor;
}

}  // namespace torlin::presentation
