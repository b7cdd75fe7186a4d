/*
 * Builds the button's face on a transparent image the button's size. The middle goes down first,
 * either as coloured lines from the ramp table or as the stretched middle picture, then both
 * recoloured ends at the button's height less one, then the glyph. glyphPosition is the one
 * placement of the glyph. The clear bottom row and right column leave room for the pressed face's
 * one-pixel shift.
 */
#include "presentation/cards_button_face.h"

#include "presentation/cards_button_pictures.h"
#include "presentation/cards_button_ramp.h"
#include "presentation/window_size.h"

#include <QPainter>

namespace torlin::presentation {

namespace {

// Ends are resampled only when the picture does not fit already.
QImage fitted(const QImage& picture, QSize size, Qt::TransformationMode mode) {
    // A null picture, or one already at the size, is returned unscaled.
    if (picture.isNull() || picture.size() == size) {
        return picture;
    }
    return picture.scaled(size, Qt::IgnoreAspectRatio, mode);
}

bool drawsRamp(int height, const CardsButtonLook& look) {
    // Only round sets at standard heights, other than CardTextured, use the ramp; all else uses
    // the middle picture.
    return isStandardButtonHeight(height) && !look.tint.squareSet && look.tint.color != ButtonColor::CardTextured;
}

void drawRamp(QPainter& painter, QSize size, int capWidth, const ButtonTint& tint) {
    // Each line runs from the left cap up to the right cap, which starts one pixel early.
    const int lastColumn = size.width() - capWidth - 2;
    // A button too narrow for any middle draws only its ends.
    if (lastColumn < capWidth) {
        return;
    }
    const auto ramp = middleRamp(size.height());
    // The ramp holds height − 1 rows, so the bottom row stays clear.
    for (int row = 0; row < static_cast<int>(ramp.size()); ++row) {
        painter.setPen(QColor::fromRgb(mapButtonColor(ramp[row], tint)));
        painter.drawLine(capWidth, row, lastColumn, row);
    }
}

// A standard height has its own glyph inset; others scale it with the ends.
int glyphInset(int height, int endWidth) {
    switch (height) {
    case 30:
        return 15;
    case 45:
        return 18;
    case 60:
        return 20;
    default:
        // E.g. an end of 10 gives an inset of 16.
        return roundHalfEven(1.6 * endWidth);
    }
}

}  // namespace

QImage composeButtonFace(QSize size, const ButtonParts& parts, const CardsButtonLook& look) {
    QImage face(size, QImage::Format_ARGB32);
    face.fill(Qt::transparent);
    const int height = size.height();
    const ButtonPictureSet set = pictureSetFor(height, look.tint.squareSet);
    const int end = set.endWidth(height);
    const QSize endSize(end, height - 1);
    const bool standard = isStandardButtonHeight(height);
    // At standard heights the ends already fit and are drawn unscaled; other heights are
    // resampled, bilinearly if smooth is set.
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
    // The right end ends one column short of the edge, keeping the last column clear.
    painter.drawImage(size.width() - end - 1, 0, fitted(mapButtonPicture(parts.right, look.tint), endSize, endMode));
    if (!look.glyph.isNull()) {
        painter.drawImage(glyphPosition(size, look.glyph.size(), look.glyphLayout), look.glyph);
    }
    return face;
}

QPoint glyphPosition(QSize button, QSize glyph, GlyphLayout layout) {
    const int height = button.height();
    // E.g. height 30 and a 16-pixel glyph: (30 − 16 − 1) / 2 = 6.5, rounded half to even to 6.
    const int top = roundHalfEven((height - glyph.height() - 1) / 2.0);
    // The inset always follows the round set's ends, even on a square-ended button.
    const int inset = glyphInset(height, pictureSetFor(height, false).endWidth(height));
    switch (layout) {
    case GlyphLayout::Right:
        return {button.width() - glyph.width() - inset, top};
    case GlyphLayout::Bottom:
        // Bottom centres horizontally; the vertical position is the same as for the other layouts.
        return {roundHalfEven((button.width() - glyph.width()) / 2.0), top};
    case GlyphLayout::Left:
        break;
    }
    return {inset, top};
}

}  // namespace torlin::presentation
