#include "respack/pictures/palette.h"
#include "respack/pictures/picture_fonts.h"
#include "respack/pictures/picture_generators.h"
#include "respack/pictures/resource_encoding.h"
#include "respack/pictures/shapes.h"
#include "settings/language.h"
#include "settings/words.h"

#include <QLinearGradient>
#include <QRegularExpression>
#include <set>
#include <string>

namespace torlin::respack::pictures {

namespace {

// Drawn larger than the menu's small window needs, since the menu resamples them to its size.
constexpr QSize captionSize{600, 105};
constexpr QSize clubCaptionSize{525, 60};

QString wordIn(words::Word word, int language) { return QString::fromUtf8(words::text(word, language)); }

// The club heading is the first column title of the club list: the words before the
// first run of blanks.
QString clubHeadingIn(int language) {
    const QString header = wordIn(words::Word::ClubHeaderScore, language);
    return header.split(QRegularExpression("\\s{2,}"), Qt::SkipEmptyParts).value(0).trimmed();
}

// Red lettering, as the menu recolours captions by swapping channels of red pictures.
QImage mainCaption(const QString& name, int language) {
    QImage image = transparentCanvas(captionSize.width(), captionSize.height());
    QPainter painter(&image);
    smoothen(painter);
    const double side = 40;
    painter.fillPath(suitPath(Suit::Hearts, QRectF(28, 34, side, side)), palette::wine);
    painter.fillPath(suitPath(Suit::Spades, QRectF(532, 34, side, side)), palette::wine.darker(160));
    const QRectF text(90, 4, 420, 97);
    QLinearGradient fill(0, 20, 0, 90);
    fill.setColorAt(0, QColor(240, 70, 70));
    fill.setColorAt(0.5, QColor(196, 20, 28));
    fill.setColorAt(1, QColor(120, 6, 14));
    drawOutlinedText(painter, text, name, fittedFont(decorFont(96, language), name, text.width()), fill, palette::cream,
                     6);
    return image;
}

QImage clubCaption(const QString& heading, int language) {
    QImage image = transparentCanvas(clubCaptionSize.width(), clubCaptionSize.height());
    QPainter painter(&image);
    smoothen(painter);
    const QRectF text(20, 2, 485, 56);
    QLinearGradient fill(0, 10, 0, 52);
    fill.setColorAt(0, palette::goldLight);
    fill.setColorAt(1, QColor(226, 120, 40));
    drawOutlinedText(painter, text, heading, fittedFont(decorFont(44, language), heading, text.width()), fill,
                     palette::wineDark, 4);
    return image;
}

}  // namespace

ResourceSet captions() {
    ResourceSet set;
    // Languages without pictures of their own share another's code; each code is made once.
    std::set<std::string> codes;
    for (int language = 0; language < words::languageCount; ++language) {
        if (!codes.insert(std::string(words::resourceCode(language))).second) continue;
        set.push_back(pngResource(words::resourceName("Cap", language),
                                  mainCaption(wordIn(words::Word::GameName, language), language)));
        set.push_back(
            pngResource(words::resourceName("Elite", language), clubCaption(clubHeadingIn(language), language)));
        set.push_back(pngResource(words::resourceName("Net__", language),
                                  clubCaption(wordIn(words::Word::Multiplayer, language), language)));
    }
    return set;
}

}  // namespace torlin::respack::pictures
