/*
 * Draws faceted five-pointed stars in three colour sets, as 25 px and 50 px PNGs. Every measure is
 * laid out on a 25-unit grid and multiplied by k, so the large star is an exact double of the
 * small one. Each star gets a radial highlight up and to the left, an edge stroke, and white
 * ridges from the centre to every point.
 */
#include "respack/pictures/palette.h"
#include "respack/pictures/picture_generators.h"
#include "respack/pictures/resource_encoding.h"
#include "respack/pictures/shapes.h"

#include <QRadialGradient>

namespace torlin::respack::pictures {

namespace {

// A highlight colour, a main body colour and the outline colour.
struct StarColours {
    QColor light, body, edge;
};

const StarColours yellow{QColor(255, 246, 170), QColor(250, 196, 30), QColor(150, 96, 0)};
const StarColours red{QColor(255, 170, 160), QColor(214, 30, 36), QColor(110, 0, 8)};
// The extra star stands apart from the other two.
const StarColours silverBlue{QColor(240, 248, 255), QColor(110, 160, 230), QColor(24, 52, 120)};

// A faceted star on a square picture of the given side.
QImage star(int side, const StarColours& colours) {
    QImage image = transparentCanvas(side, side);
    QPainter painter(&image);
    smoothen(painter);
    // k is 1 for side 25 and 2 for side 50, so the outer radius of 11.8 becomes 23.6 at the larger
    // size.
    const double k = side / 25.0;
    // The star reaches 11.8k above its centre but only about 9.5k below it, since its lower points
    // sit at 54° and 126°. Moving the centre down 0.8k evens out the top and bottom margins.
    const QPointF centre(side / 2.0, side / 2.0 + 0.8 * k);
    const QPainterPath outline = starPath(centre, 11.8 * k, 5.0 * k);
    // The highlight sits up and to the left of the centre, and the outer stop at 13k reaches just
    // past the points.
    QRadialGradient body(centre - QPointF(2.5, 3) * k, 13 * k);
    body.setColorAt(0, colours.light);
    body.setColorAt(0.55, colours.body);
    body.setColorAt(1, colours.body.darker(125));
    painter.setPen(QPen(colours.edge, 0.9 * k, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(body);
    painter.drawPath(outline);
    // Facets: thin ridges from the middle to each point.
    painter.setPen(QPen(QColor(255, 255, 255, 110), 0.6 * k));
    for (int i = 0; i < 5; ++i) {
        // starPath builds one element per vertex with the outer points at even indexes, so element
        // 2i is the i-th point.
        painter.drawLine(centre, outline.elementAt(2 * i));
    }
    return image;
}

}  // namespace

ResourceSet stars() {
    // The silver-blue star is made only at the small size.
    return {pngResource("ZvezdaYSm", star(25, yellow)), pngResource("ZvezdaY", star(50, yellow)),
            pngResource("ZvezdaRSm", star(25, red)), pngResource("ZvezdaR", star(50, red)),
            pngResource("ZvezdaXSm", star(25, silverBlue))};
}

}  // namespace torlin::respack::pictures
