/*
 * Builds the overlays laid on card places, in a small and a large card size. For each size it
 * draws an empty-place outline, a played and a passed knock mark, and eight coloured tints. Each
 * resource is named by adding the size's suffix to a base name. The helpers measure in small-card
 * pixels scaled by k, the ratio of the target width to the small card's width, so the large set is
 * the same picture enlarged.
 */
#include "respack/pictures/card_sizes.h"
#include "respack/pictures/palette.h"
#include "respack/pictures/picture_generators.h"
#include "respack/pictures/resource_encoding.h"
#include "respack/pictures/shapes.h"

#include <string>

namespace torlin::respack::pictures {

namespace {

// Pairs a name suffix with the card size drawn for it.
struct Variant {
    const char* suffix;
    QSize size;
};

constexpr Variant variants[] = {{"Sm", smallCard}, {"Bg", largeCard}};

// The base resource name and colour of one tint.
struct Overlay {
    const char* name;
    QColor colour;
};

const Overlay overlays[] = {
    {"GCardBlack", QColor(0, 0, 0)},     {"GCardRed", QColor(222, 24, 34)},     {"GCardNavy", QColor(22, 34, 132)},
    {"GCardGreen", QColor(24, 150, 62)}, {"GCardYellow", QColor(250, 208, 36)}, {"GCardViolet", QColor(142, 58, 190)},
    {"GCardAqua", QColor(0, 196, 208)},  {"GCardOrang", QColor(250, 138, 22)},
};

// The full image rectangle shrunk by inset on all four sides, so a stroke of about that width
// stays inside the image.
QRectF cardBox(QSize size, double inset) {
    return QRectF(QPointF(0, 0), QSizeF(size)).adjusted(inset, inset, -inset, -inset);
}

// An empty place on the table: a faint card outline with the four suits in its middle.
QImage freePlace(QSize size) {
    // The small size gives k = 1; any other width scales every length below by the same ratio.
    const double k = size.width() / double(smallCard.width());
    QImage image = transparentCanvas(size.width(), size.height());
    QPainter painter(&image);
    smoothen(painter);
    painter.setBrush(QColor(255, 248, 230, 46));
    painter.setPen(QPen(QColor(252, 226, 150, 210), 1.4 * k, Qt::DashLine));
    painter.drawRoundedRect(cardBox(size, 1.2 * k), cardCornerRadius(size), cardCornerRadius(size));
    const double symbol = 13 * k;
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    // Offsets are in symbol widths. At k = 1 the symbol is 13 px, and each centre sits about 8.06
    // px from the middle in both axes, leaving roughly 3 px between neighbouring suits.
    const QPointF offsets[] = {{-0.62, -0.62}, {0.62, -0.62}, {-0.62, 0.62}, {0.62, 0.62}};
    for (int i = 0; i < 4; ++i) {
        // Subtracting half a symbol turns the suit's centre into the top-left corner of its box.
        const QPointF corner = centre + offsets[i] * symbol - QPointF(symbol / 2, symbol / 2);
        painter.fillPath(suitPath(allSuits[i], QRectF(corner, QSizeF(symbol, symbol))), QColor(255, 248, 230, 120));
    }
    return image;
}

// A card place answered with a sign: a tick for playing, a cross for passing.
QImage knockPlace(QSize size, bool plays) {
    const double k = size.width() / double(smallCard.width());
    QImage image = transparentCanvas(size.width(), size.height());
    QPainter painter(&image);
    smoothen(painter);
    drawPanel(painter, cardBox(size, 0.8 * k), cardCornerRadius(size), palette::cream, palette::parchment,
              palette::gold, 1.6 * k);
    // Green means play and wine means pass. The circle uses a darker rim and a lighter fill of the
    // same colour.
    const QColor sign = plays ? QColor(28, 140, 60) : palette::wine;
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    const double radius = 24 * k;
    painter.setPen(QPen(sign.darker(130), 2 * k));
    painter.setBrush(sign.lighter(170));
    painter.drawEllipse(centre, radius, radius);
    QPainterPath mark;
    // Points are small-card pixels times k, measured from the centre; the tick is one open stroke
    // and the cross is two.
    if (plays) {
        mark.moveTo(centre + QPointF(-12, 1) * k);
        mark.lineTo(centre + QPointF(-3, 10) * k);
        mark.lineTo(centre + QPointF(13, -10) * k);
    } else {
        mark.moveTo(centre + QPointF(-10, -10) * k);
        mark.lineTo(centre + QPointF(10, 10) * k);
        mark.moveTo(centre + QPointF(10, -10) * k);
        mark.lineTo(centre + QPointF(-10, 10) * k);
    }
    painter.strokePath(mark, QPen(sign, 6 * k, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    return image;
}

// A see-through tint laid over a card, with a stronger rim so the mark shows on any face.
QImage tint(QSize size, const QColor& colour) {
    const double k = size.width() / double(smallCard.width());
    QImage image = transparentCanvas(size.width(), size.height());
    QPainter painter(&image);
    smoothen(painter);
    QColor fill = colour;
    // The fill is faint (alpha 96) while the rim is strong (alpha 220), so the colour reads on any
    // card face.
    fill.setAlpha(96);
    QColor rim = colour;
    rim.setAlpha(220);
    painter.setBrush(fill);
    painter.setPen(QPen(rim, 2.5 * k));
    painter.drawRoundedRect(cardBox(size, 1.25 * k), cardCornerRadius(size), cardCornerRadius(size));
    return image;
}

}  // namespace

// Each variant adds 11 pictures (free place, two knocks, eight tints), so the set holds 22 in all,
// small ones first.
ResourceSet cardMarks() {
    ResourceSet set;
    for (const Variant& variant : variants) {
        const std::string suffix = variant.suffix;
        set.push_back(pngResource("GCard0" + suffix, freePlace(variant.size)));
        set.push_back(pngResource("GKnockY" + suffix, knockPlace(variant.size, true)));
        set.push_back(pngResource("GKnockN" + suffix, knockPlace(variant.size, false)));
        for (const Overlay& overlay : overlays) {
            // A const char* plus the std::string suffix gives a std::string, for example
            // GCardRedSm.
            set.push_back(pngResource(overlay.name + suffix, tint(variant.size, overlay.colour)));
        }
    }
    return set;
}

}  // namespace torlin::respack::pictures
