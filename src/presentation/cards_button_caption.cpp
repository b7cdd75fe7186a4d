/*
 * Decides where the caption goes, in what colour and at what font size. captionRoom measures the
 * placement of an unpressed button, so the fitted size does not change while the button is held
 * down; captionFont shrinks the owner's font until the caption fits that room.
 */
#include "presentation/cards_button_caption.h"

#include "presentation/cards_button_pictures.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace torlin::presentation {

namespace {

// Silver, used for a disabled caption only when grayDisabled is set.
const QColor DisabledCaption(192, 192, 192);

// Between the caption and an end cap; also absorbs the few pixels by which glyphs may
// reach past their advance.
constexpr int EndClearance = 2;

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
        // E.g. height 36 and a 16-pixel glyph: the 45 set's end at 36 is 10, so the room is 16 +
        // 10 + 10 = 36.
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
        // The square set's caption sits one pixel higher.
        rect.translate(0, -1);
    }
    // The margin's value is only compared with -1; any other value switches to a left-aligned
    // caption after the glyph's room.
    if (look.margin == -1) {
        return {rect, Qt::AlignCenter | Qt::TextSingleLine};
    }
    // A null glyph counts as zero width, leaving just the fixed part of the room.
    const int room = glyphRoom(button.height(), look.glyph.isNull() ? 0 : look.glyph.width());
    // Bottom layout leaves the rect at full width.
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

int captionRoom(QSize button, const CardsButtonLook& look) {
    // A default state is unpressed, so the room is the same for both faces.
    const QRect rect = captionPlacement(button, look, {}).rect;
    const int clear = pictureSetFor(button.height(), look.tint.squareSet).endWidth(button.height()) + EndClearance;
    // A centred caption spreads both ways; one that follows a glyph starts where its rect does.
    const int start = look.margin == -1 ? std::max(rect.left(), clear) : rect.left();
    // QRect's right is inclusive, hence the +1. E.g. a round 100×30 button, centred: clear is 8 +
    // 2 = 10, start 10, end min(100, 90) = 90, so the room is 80.
    const int end = std::min(rect.right() + 1, button.width() - clear);
    // A button narrower than both clearances gets a room of 0.
    return std::max(0, end - start);
}

QFont captionFont(QSize button, const CardsButtonLook& look, const QPaintDevice* device) {
    QFont font = look.font;
    // An empty caption needs no fitting.
    if (look.caption.isEmpty()) return font;
    const int room = captionRoom(button, look);
    const auto fits = [&] {
        // Without a device the metrics are the default screen's.
        const QFontMetricsF metrics = device != nullptr ? QFontMetricsF(font, device) : QFontMetricsF(font);
        return std::ceil(metrics.horizontalAdvance(look.caption)) <= room;
    };
    // Qt reports pixelSize() as -1 for a point-sized font, so this picks the unit the owner used.
    // Pixel sizes step by 1, point sizes by 0.5, and neither goes below 1; at 1 the font is kept
    // even if the caption still overflows.
    if (font.pixelSize() > 0) {
        while (font.pixelSize() > 1 && !fits()) font.setPixelSize(font.pixelSize() - 1);
    } else {
        while (font.pointSizeF() > 1 && !fits()) font.setPointSizeF(std::max(1.0, font.pointSizeF() - 0.5));
    }
    return font;
}

}  // namespace torlin::presentation
