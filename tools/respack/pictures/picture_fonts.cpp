/*
 * Builds the two lettering fonts from a family chosen by presentation::fontFamily for the name and
 * language.
 */
#include "respack/pictures/picture_fonts.h"

#include "presentation/fonts/font_families.h"

namespace torlin::respack::pictures {

namespace {

QFont fontOf(const QString& name, int language, double pixelSize, bool bold) {
    QFont font(presentation::fontFamily(name, language));
    // Rounded to whole pixels, so 22.4 gives 22 and 22.5 gives 23.
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    // Hinting is off, so glyph outlines are not snapped to the pixel grid.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace

QFont decorFont(double pixelSize, int language, bool bold) {
    return fontOf(QStringLiteral("Comic Sans MS"), language, pixelSize, bold);
}

QFont plainFont(double pixelSize, int language, bool bold) {
    return fontOf(QStringLiteral("Arial"), language, pixelSize, bold);
}

}  // namespace torlin::respack::pictures
