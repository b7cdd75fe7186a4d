/*
 * Produces the flag and face picture resources. flags paints one strip per continent, with each
 * country's small flag at the offset of its number. It also paints one flag at optionsFlagSize per
 * language, and all of these flags come from flag table designs through paintFlag. sexIcons draws
 * two 16-pixel head-and-shoulders icons directly.
 */
#include "presentation/flags/flag_pictures.h"
#include "respack/pictures/flag_designs.h"
#include "respack/pictures/picture_generators.h"
#include "respack/pictures/resource_encoding.h"
#include "settings/countries.h"
#include "settings/country_code.h"
#include "settings/language.h"

#include <QPainterPath>

namespace torlin::respack::pictures {

namespace {

using presentation::flagListName;
using presentation::optionsFlagSize;
using presentation::smallFlagSize;

// A continent's flags side by side in country order, as one picture list.
QImage flagList(int continent) {
    const auto countries = settings::countriesOn(continent);
    const int count = static_cast<int>(countries.size());
    QImage list = transparentCanvas(smallFlagSize.width() * count, smallFlagSize.height());
    QPainter painter(&list);
    // Country n starts at x = n × the small flag's width. Every number from 0 to count − 1 needs a
    // table row, or flagDesign throws.
    for (int number = 0; number < count; ++number) {
        painter.drawImage(number * smallFlagSize.width(), 0, paintFlag(flagDesign(continent, number), smallFlagSize));
    }
    return list;
}

// A head and shoulders; the woman's with long hair.
QImage face(bool woman) {
    // The drawing order builds the depth: shoulders, then hair behind the head, then the face,
    // then a half-ellipse of hair on top as a fringe. drawChord takes angles in sixteenths of a
    // degree, so 0 to 180 × 16 is the upper half.
    QImage image = transparentCanvas(16, 16);
    QPainter painter(&image);
    smoothen(painter);
    const QColor shirt = woman ? QColor(214, 64, 128) : QColor(40, 88, 184);
    const QColor hair = woman ? QColor(150, 82, 30) : QColor(70, 46, 24);
    const QColor skin(247, 204, 160);
    painter.setPen(QPen(shirt.darker(150), 0.8));
    painter.setBrush(shirt);
    QPainterPath shoulders;
    shoulders.moveTo(1.5, 15.5);
    shoulders.cubicTo(1.5, 10.5, 14.5, 10.5, 14.5, 15.5);
    shoulders.closeSubpath();
    painter.drawPath(shoulders);
    painter.setPen(Qt::NoPen);
    painter.setBrush(hair);
    if (woman) {
        painter.drawRoundedRect(QRectF(3.5, 1.5, 9, 10.5), 4, 4);
    } else {
        painter.drawEllipse(QRectF(4.2, 1.2, 7.6, 6));
    }
    painter.setPen(QPen(skin.darker(130), 0.6));
    painter.setBrush(skin);
    painter.drawEllipse(QRectF(4.8, 2.8, 6.4, 7.4));
    painter.setPen(Qt::NoPen);
    painter.setBrush(hair);
    if (woman) {
        painter.drawChord(QRectF(4.6, 1.8, 6.8, 5), 0, 180 * 16);
    } else {
        painter.drawChord(QRectF(4.6, 2.0, 6.8, 3.6), 0, 180 * 16);
    }
    return image;
}

}  // namespace

ResourceSet flags() {
    ResourceSet set;
    // Continents run from firstContinent to lastContinent, both included.
    for (int continent = settings::firstContinent; continent <= settings::lastContinent; ++continent) {
        set.push_back(pngResource(flagListName(continent), flagList(continent)));
    }
    for (int language = 0; language < words::languageCount; ++language) {
        // Each language uses the flag of the country flagCountry returns for it.
        const settings::CountryCode country = words::flagCountry(language);
        set.push_back(
            pngResource(words::optionsFlagName(language), paintFlag(flagDesign(country.continent, country.number), optionsFlagSize)));
    }
    return set;
}

ResourceSet sexIcons() { return {pngResource("FaceMan16", face(false)), pngResource("FaceWoman16", face(true))}; }

}  // namespace torlin::respack::pictures
