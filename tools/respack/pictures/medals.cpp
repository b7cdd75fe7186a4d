/*
 * Makes three place medals, numbered 1 to 3, as bitmap glyph resources. medal draws a medal with
 * alpha on a 28-pixel square. keyedGlyph then flattens it into an opaque RGB picture in which
 * see-through pixels take the key colour. medals pairs each place with its metal and names the
 * resource after the place.
 */
#include "respack/pictures/palette.h"
#include "respack/pictures/picture_fonts.h"
#include "respack/pictures/picture_generators.h"
#include "respack/pictures/resource_encoding.h"
#include "settings/language.h"

#include <QRadialGradient>
#include <string>

namespace torlin::respack::pictures {

namespace {

constexpr int side = 28;
// Button glyphs are bitmaps made transparent by the colour of their lower left pixel.
const QColor transparentKey(255, 0, 255);
// Half-covered edge pixels are blended towards the dark button faces the glyphs sit on.
const QColor edgeBackdrop(40, 36, 60);

struct Metal {
    QColor light, body, dark;
};

// Light, body and dark shades for places 1, 2 and 3, in that order; medals picks one by place − 1.
const Metal metals[] = {{QColor(255, 240, 160), QColor(228, 176, 40), QColor(130, 86, 0)},
                        {QColor(250, 250, 255), QColor(186, 192, 204), QColor(92, 98, 112)},
                        {QColor(250, 200, 150), QColor(196, 120, 60), QColor(110, 56, 18)}};

// The two ribbons are drawn first, so the disc covers their lower ends. The gradient's centre sits
// 3 pixels up and left of the disc's. The disc, of radius 9.3 at (14, 18), stays clear of the
// lower-left pixel, so that pixel becomes the key colour the glyph loader reads.
QImage medal(int place, const Metal& metal) {
    QImage image = transparentCanvas(side, side);
    QPainter painter(&image);
    smoothen(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::wine);
    painter.drawPolygon(QPolygonF({QPointF(8, 0), QPointF(13, 0), QPointF(15, 11), QPointF(11, 13)}));
    painter.setBrush(palette::navy);
    painter.drawPolygon(QPolygonF({QPointF(15, 0), QPointF(20, 0), QPointF(17, 13), QPointF(13, 11)}));
    const QPointF centre(14, 18);
    QRadialGradient face(centre - QPointF(3, 3), 11);
    face.setColorAt(0, metal.light);
    face.setColorAt(0.6, metal.body);
    face.setColorAt(1, metal.dark);
    painter.setPen(QPen(metal.dark, 1));
    painter.setBrush(face);
    painter.drawEllipse(centre, 9.3, 9.3);
    painter.setPen(metal.dark.darker(140));
    painter.setFont(plainFont(12, words::englishLanguage));
    painter.drawText(QRectF(4, 8, 20, 20), Qt::AlignCenter, QString::number(place));
    return image;
}

// A glyph bitmap has no alpha: see-through pixels take the key colour, half-covered edges
// are blended onto the backdrop.
QImage keyedGlyph(const QImage& picture) {
    QImage keyed(picture.size(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            const auto blend = [&](int channel, int back) {
                return (channel * pixel.alpha() + back * (255 - pixel.alpha())) / 255;
            };
            keyed.setPixelColor(x, y,
                                pixel.alpha() < 96 ? transparentKey
                                                   : QColor(blend(pixel.red(), edgeBackdrop.red()),
                                                            blend(pixel.green(), edgeBackdrop.green()),
                                                            blend(pixel.blue(), edgeBackdrop.blue())));
        }
    }
    return keyed;
}

}  // namespace

ResourceSet medals() {
    ResourceSet set;
    for (int place = 1; place <= 3; ++place) {
        // The resource names run from GMEDAL01 to GMEDAL03.
        set.push_back(bitmapResource("GMEDAL0" + std::to_string(place), keyedGlyph(medal(place, metals[place - 1]))));
    }
    return set;
}

}  // namespace torlin::respack::pictures
