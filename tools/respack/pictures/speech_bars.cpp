/*
 * Makes five coloured rounded bars for lettering, each drawn once at 160×20 and once at double
 * size. The double-size bar takes the base name with "B" appended. A single drawing serves both
 * sizes because the painter is scaled before drawing.
 */
#include "respack/pictures/picture_generators.h"
#include "respack/pictures/resource_encoding.h"
#include "respack/pictures/shapes.h"

#include <string>

namespace torlin::respack::pictures {

namespace {

// A resource base name and the colour the bar's gradient and rim are derived from.
struct Bar {
    const char* name;
    QColor colour;
};

// Deep enough for the white lettering written on them.
const Bar bars[] = {{"SPBlue", QColor(36, 86, 190)},
                    {"SPGreen", QColor(26, 130, 64)},
                    {"SPRed", QColor(190, 30, 38)},
                    {"SPYellow", QColor(206, 146, 8)},
                    {"SPFiolet", QColor(128, 52, 168)}};

QImage bar(int scale, const QColor& colour) {
    QImage image = transparentCanvas(160 * scale, 20 * scale);
    QPainter painter(&image);
    smoothen(painter);
    painter.scale(scale, scale);
    // The radius of 9.5 is half the 19 px height, so the ends are fully round. The gradient runs
    // from lighter(125) to darker(130), with a darker(190) rim.
    drawPanel(painter, QRectF(0.5, 0.5, 159, 19), 9.5, colour.lighter(125), colour.darker(130), colour.darker(190), 1);
    return image;
}

}  // namespace

ResourceSet speechBars() {
    ResourceSet set;
    for (const Bar& entry : bars) {
        set.push_back(pngResource(entry.name, bar(1, entry.colour)));
        set.push_back(pngResource(std::string(entry.name) + "B", bar(2, entry.colour)));
    }
    return set;
}

}  // namespace torlin::respack::pictures
