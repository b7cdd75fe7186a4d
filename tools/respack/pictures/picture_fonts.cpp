#include "respack/pictures/picture_fonts.h"

#include <QStringList>

namespace torlin::respack::pictures {

namespace {

QFont fontOf(const QStringList& families, double pixelSize, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace

QFont decorFont(double pixelSize, bool bold) {
    return fontOf({"Comic Neue", "DejaVu Sans", "WenQuanYi Micro Hei"}, pixelSize, bold);
}

QFont plainFont(double pixelSize, bool bold) {
    return fontOf({"Liberation Sans", "DejaVu Sans", "WenQuanYi Micro Hei"}, pixelSize, bold);
}

}  // namespace torlin::respack::pictures
