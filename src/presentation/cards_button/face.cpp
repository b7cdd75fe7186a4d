/*
 * Lays out and paints the static parts of a cards button. composeButtonFace builds the face from
 * the middle and both end pictures, recoloured by the tint and scaled to the height, and adds the
 * glyph. The caption functions choose the text's rectangle, its colour and the largest font that
 * fits. The focus functions give an outline rectangle for the round set or two dots for the square
 * set. Heights 30, 45 and 60 use fixed insets, and on the round set a row-by-row colour ramp
 * instead of the middle picture; other heights derive their insets from the set's end width.
 */
#include "presentation/cards_button/face.h"

#include "presentation/layout/window_size.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace torlin::presentation {

namespace {

// Ends are resampled only when the picture does not fit already.
QImage fitted(const QImage& picture, QSize size, Qt::TransformationMode mode) {
    if (picture.isNull() || picture.size() == size) {
        return picture;
    }
    return picture.scaled(size, Qt::IgnoreAspectRatio, mode);
}

// The ramp replaces the middle picture only for round, non-textured buttons at a standard height;
// the square set and the card texture always stretch their middle picture.
bool drawsRamp(int height, const CardsButtonLook& look) {
    return isStandardButtonHeight(height) && !look.tint.squareSet && look.tint.color != ButtonColor::CardTextured;
}

void drawRamp(QPainter& painter, QSize size, int capWidth, const ButtonTint& tint) {
    // Each line runs from the left cap up to the right cap, which starts one pixel early.
    const int lastColumn = size.width() - capWidth - 2;
    // If the line's range is empty the middle is left blank; with a cap width of 10, a
    // 21-pixel-wide button gives lastColumn 9 and draws no ramp.
    if (lastColumn < capWidth) {
        return;
    }
    const auto ramp = middleRamp(size.height());
    for (int row = 0; row < static_cast<int>(ramp.size()); ++row) {
        // Each ramp colour goes through the same tint mapping as the pictures, so the middle
        // matches the recoloured ends.
        painter.setPen(QColor::fromRgb(mapButtonColor(ramp[row], tint)));
        painter.drawLine(capWidth, row, lastColumn, row);
    }
}

// A standard height has its own glyph inset; others scale it with the ends.
int glyphInset(int height, int endWidth) {
    // For example, an end width of 12 gives an inset of round(19.2) = 19.
    switch (height) {
    case 30:
        return 15;
    case 45:
        return 18;
    case 60:
        return 20;
    default:
        return roundHalfEven(1.6 * endWidth);
    }
}

}  // namespace

// The face starts fully transparent. The ends are height − 1 tall like the middle, so the bottom
// row is never drawn.
QImage composeButtonFace(QSize size, const ButtonParts& parts, const CardsButtonLook& look) {
    QImage face(size, QImage::Format_ARGB32);
    face.fill(Qt::transparent);
    const int height = size.height();
    const ButtonPictureSet set = pictureSetFor(height, look.tint.squareSet);
    const int end = set.endWidth(height);
    const QSize endSize(end, height - 1);
    const bool standard = isStandardButtonHeight(height);
    // Only non-standard heights with look.smooth use smooth resampling; standard heights keep fast
    // scaling, and fitted skips scaling when the size already matches.
    const Qt::TransformationMode endMode =
        !standard && look.smooth ? Qt::SmoothTransformation : Qt::FastTransformation;

    QPainter painter(&face);
    // The middle goes first so that the ends keep their full shape where they meet it.
    if (drawsRamp(height, look)) {
        drawRamp(painter, size, set.capWidth, look.tint);
    } else if (size.width() > 2 * end) {
        const QSize middleSize(size.width() - 2 * end, height - 1);
        painter.drawImage(end, 0, fitted(mapButtonPicture(parts.middle, look.tint), middleSize, Qt::FastTransformation));
    }
    painter.drawImage(0, 0, fitted(mapButtonPicture(parts.left, look.tint), endSize, endMode));
    // The right end starts at width − end − 1, so its last column is width − 2 and the rightmost
    // column stays transparent.
    painter.drawImage(size.width() - end - 1, 0, fitted(mapButtonPicture(parts.right, look.tint), endSize, endMode));
    if (!look.glyph.isNull()) {
        // glyphPosition takes its insets from the round set's end width even when the look uses
        // the square set.
        painter.drawImage(glyphPosition(size, look.glyph.size(), look.glyphLayout), transparentGlyph(look.glyph));
    }
    return face;
}

QImage transparentGlyph(const QImage& glyph) {
    if (glyph.isNull() || glyph.hasAlphaChannel()) return glyph;
    // A bitmap glyph has no alpha: the colour of its bottom-left pixel is its transparent colour.
    QImage keyed = glyph.convertToFormat(QImage::Format_ARGB32);
    // Pixels exactly equal to the key become fully transparent; all others keep the full opacity
    // they gained in the conversion.
    const QRgb key = keyed.pixel(0, keyed.height() - 1);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if (line[x] == key) line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return keyed;
}

QPoint glyphPosition(QSize button, QSize glyph, GlyphLayout layout) {
    const int height = button.height();
    // Vertical centring leaves out the bottom row: a 16-pixel glyph on a 30-pixel button gets top
    // round(13 / 2 = 6.5) = 6.
    const int top = roundHalfEven((height - glyph.height() - 1) / 2.0);
    const int inset = glyphInset(height, pictureSetFor(height, false).endWidth(height));
    switch (layout) {
    case GlyphLayout::Right:
        return {button.width() - glyph.width() - inset, top};
    case GlyphLayout::Bottom:
        // Bottom centres the glyph horizontally; Left breaks out to the shared left-inset return.
        return {roundHalfEven((button.width() - glyph.width()) / 2.0), top};
    case GlyphLayout::Left:
        break;
    }
    return {inset, top};
}

namespace {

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
        return glyphWidth + pictureSetFor(height, false).endWidth(height) + 10;
    }
}

}  // namespace

// Pressing shifts the caption one pixel right and down, and the square set raises it one pixel. A
// margin of −1 centres the caption in the whole button. Otherwise the caption is left-aligned
// after the glyph room, or ends before it for a right glyph; Bottom keeps the full width. A
// 30-pixel button with a 20-pixel left glyph starts the caption at 20 + 25 = 45.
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

// Disabled captions turn light grey only when grayDisabled is set; the hover colour applies only
// to lightFont looks.
QColor captionColor(const CardsButtonLook& look, const CardsButtonState& state) {
    if (!state.enabled) {
        return look.grayDisabled ? DisabledCaption : look.fontColor;
    }
    return look.lightFont && state.mouseOver ? look.mouseColor : look.fontColor;
}

// Uses the unpressed placement, so the fitted font does not change while the button is held. With
// end width 10, a centred caption on a 100-pixel button has room from 12 to 88, which is 76
// pixels.
int captionRoom(QSize button, const CardsButtonLook& look) {
    const QRect rect = captionPlacement(button, look, {}).rect;
    const int clear = pictureSetFor(button.height(), look.tint.squareSet).endWidth(button.height()) + EndClearance;
    // A centred caption spreads both ways; one that follows a glyph starts where its rect does.
    const int start = look.margin == -1 ? std::max(rect.left(), clear) : rect.left();
    const int end = std::min(rect.right() + 1, button.width() - clear);
    return std::max(0, end - start);
}

// Shrinks the look's font until the caption's advance, rounded up, fits captionRoom. Pixel-sized
// fonts step down one pixel and point-sized fonts half a point, both stopping at 1. An empty
// caption keeps the font, and a caption that never fits ends at the smallest size. A device, when
// given, makes the measuring use its resolution.
QFont captionFont(QSize button, const CardsButtonLook& look, const QPaintDevice* device) {
    QFont font = look.font;
    if (look.caption.isEmpty()) return font;
    const int room = captionRoom(button, look);
    const auto fits = [&] {
        const QFontMetricsF metrics = device != nullptr ? QFontMetricsF(font, device) : QFontMetricsF(font);
        return std::ceil(metrics.horizontalAdvance(look.caption)) <= room;
    };
    if (font.pixelSize() > 0) {
        while (font.pixelSize() > 1 && !fits()) font.setPixelSize(font.pixelSize() - 1);
    } else {
        while (font.pointSizeF() > 1 && !fits()) font.setPointSizeF(std::max(1.0, font.pointSizeF() - 0.5));
    }
    return font;
}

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

// Non-standard heights use 80 % of the round set's end width horizontally, a vertical inset
// stepping with height, and twice that as the corner; for example, height 40 gives vertical 5 and
// corner 10.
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
    const int vertical = height <= 20 ? 3 : height <= 30 ? 4 : height <= 60 ? 5 : 6;
    const int end = pictureSetFor(height, false).endWidth(height);
    return {roundHalfEven(0.8 * end), vertical, 2 * vertical};
}

// The diameter steps up one pixel per height band: 3 up to 20, then 4, 5 and 6, and 7 above 60.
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

// Pressing shifts the whole contour one pixel right and down, matching the caption. The dots are
// vertically centred, each dotInset from its end. At height 30 the diameter is 4, the top is
// round(15 − 2) = 13, and the left dot starts at x 10.
FocusContour focusContourFor(QSize button, ButtonColor color, bool squareSet, bool pressed) {
    const int offset = pressed ? 1 : 0;
    const int width = button.width();
    const int height = button.height();
    FocusContour contour;
    contour.dots = squareSet;
    if (squareSet) {
        const int d = dotDiameter(height);
        const int top = roundHalfEven(height / 2.0 - d / 2.0) + offset;
        const int inset = dotInset(height);
        contour.dotRects = {QRect(offset + inset, top, d, d), QRect(width - inset - d + offset, top, d, d)};
        contour.colour = dotColour(color);
        return contour;
    }
    const Inset inset = outlineInset(height);
    // The outline's corner points are inclusive: height 30 on a 100-pixel-wide button gives (7, 4)
    // to (92, 25).
    contour.outline = QRect(QPoint(offset + inset.x, offset + inset.y),
                            QPoint(width + offset - inset.x - 1, height + offset - inset.y - 1));
    contour.corner = inset.corner;
    contour.colour = outlineColour(color);
    return contour;
}

// save and restore keep the caller's pen and brush. Every shape is drawn one pixel smaller at
// right and bottom so the pen stays inside the computed rectangle, and the corner value is halved
// into the radius, so 7 becomes 3.5.
void drawFocusContour(QPainter& painter, const FocusContour& contour) {
    painter.save();
    if (contour.dots) {
        painter.setPen(contour.colour);
        painter.setBrush(contour.colour);
        for (const QRect& dot : contour.dotRects) {
            painter.drawEllipse(dot.adjusted(0, 0, -1, -1));
        }
    } else {
        painter.setPen(contour.colour);
        painter.setBrush(Qt::NoBrush);
        const double radius = contour.corner / 2.0;
        painter.drawRoundedRect(QRectF(contour.outline).adjusted(0, 0, -1, -1), radius, radius);
    }
    painter.restore();
}

}  // namespace torlin::presentation
