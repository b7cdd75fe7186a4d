#include "respack/pictures/picture_generators.h"
#include "respack/pictures/resource_encoding.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>
#include <string>
#include <vector>

namespace torlin::respack::pictures {

namespace {

using Ramp = std::vector<QColor>;

QColor red(int r, int g = 0, int b = 0) { return QColor(r, g, b); }

// The round set's rows from the top, the same colours the button draws its middle with at
// the standard heights, so the ends and the drawn middle meet without a seam.
Ramp roundRamp29() {
    return {red(128),
            red(17),
            red(135, 91, 91),
            red(232, 173, 173),
            red(223, 163, 163),
            red(215, 153, 153),
            red(207, 145, 145),
            red(200, 136, 136),
            red(194, 127, 127),
            red(188, 117, 117),
            red(184, 108, 108),
            red(180, 99, 99),
            red(178, 89, 89),
            red(176, 80, 80),
            red(152, 36, 36),
            red(136),
            red(144),
            red(153),
            red(161),
            red(170),
            red(178),
            red(187),
            red(195),
            red(204),
            red(212),
            red(221),
            red(229),
            red(238),
            red(128)};
}

Ramp roundRamp44() {
    Ramp ramp = {red(128), red(11), red(132, 93, 93)};
    const int light[][2] = {{239, 180}, {233, 175}, {227, 169}, {221, 162}, {215, 156}, {210, 150}, {206, 144},
                            {201, 139}, {196, 133}, {193, 127}, {189, 121}, {186, 115}, {183, 109}, {181, 103},
                            {178, 97},  {178, 91},  {176, 85},  {176, 79},  {175, 74}};
    for (const auto& [r, gb] : light) ramp.push_back(red(r, gb, gb));
    ramp.push_back(red(153, 34, 34));
    for (const int r :
         {136, 141, 147, 153, 158, 164, 170, 175, 181, 187, 192, 198, 204, 209, 215, 221, 227, 232, 238, 244}) {
        ramp.push_back(red(r));
    }
    ramp.push_back(red(128));
    return ramp;
}

Ramp roundRamp59() {
    Ramp ramp = {red(128), red(9), red(131, 94, 94)};
    const int light[][3] = {{243, 183, 183}, {237, 178, 178}, {232, 174, 174}, {228, 169, 169}, {224, 165, 165},
                            {219, 159, 159}, {214, 156, 156}, {210, 151, 151}, {206, 147, 147}, {202, 142, 142},
                            {199, 138, 138}, {196, 134, 134}, {193, 129, 129}, {190, 125, 125}, {189, 120, 120},
                            {185, 116, 116}, {183, 111, 111}, {181, 107, 107}, {180, 102, 102}, {177, 97, 97},
                            {176, 93, 93},   {175, 89, 89},   {174, 84, 84},   {173, 80, 80},   {172, 75, 75},
                            {172, 71, 71}};
    for (const auto& [r, g, b] : light) ramp.push_back(red(r, g, b));
    ramp.push_back(red(150, 33, 33));
    // The red band climbs by four or five a row; 233 lies between its neighbours 229 and 238.
    for (const int r : {132, 136, 140, 144, 148, 153, 157, 161, 165, 170, 174, 178, 182, 187,
                        191, 195, 200, 204, 208, 212, 217, 221, 225, 229, 233, 238, 242, 246}) {
        ramp.push_back(red(r));
    }
    ramp.push_back(red(128));
    return ramp;
}

// The square set: a brighter face with a glossy upper half, bordered in dark red.
Ramp squareRamp(int height) {
    Ramp ramp;
    const int middle = height / 2;
    for (int row = 0; row < height; ++row) {
        if (row == 0 || row == height - 1) {
            ramp.push_back(red(96));
        } else if (row == 1) {
            ramp.push_back(red(255, 168, 168));
        } else if (row == height - 2) {
            ramp.push_back(red(150));
        } else if (row < middle) {
            const double t = double(row - 2) / std::max(1, middle - 3);
            ramp.push_back(red(248 - qRound(8 * t), 110 - qRound(80 * t), 110 - qRound(80 * t)));
        } else {
            const double t = double(row - middle) / std::max(1, height - 3 - middle);
            ramp.push_back(red(196 + qRound(56 * t), qRound(24 * t), qRound(24 * t)));
        }
    }
    return ramp;
}

QImage rampImage(const Ramp& ramp, int width) {
    QImage image(width, static_cast<int>(ramp.size()), QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < image.height(); ++row) {
        for (int x = 0; x < width; ++x) image.setPixelColor(x, row, ramp[static_cast<std::size_t>(row)]);
    }
    return image;
}

// The left end: the ramp cut to a rounded (or, for the square set, slightly eased) end,
// outlined in the border colour, transparent outside.
QImage leftEnd(const Ramp& ramp, int width, bool square) {
    const int height = static_cast<int>(ramp.size());
    QImage image = transparentCanvas(width, height);
    QPainter painter(&image);
    smoothen(painter);
    // The curve ends inside the picture, so its inner column is plain ramp and meets the middle.
    const double radiusX = square ? 3 : width - 1.5;
    const double radiusY = square ? 3 : height / 2.0;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0.5, 0.5, 2.0 * width + radiusX, height - 1), radiusX, radiusY);
    painter.setPen(QPen(ramp.front(), 1));
    painter.setBrush(QBrush(rampImage(ramp, 4)));
    painter.drawPath(shape);
    if (!square) {
        // The dark line under the top border follows the curve and fades out by the middle.
        QLinearGradient fade(0, 0, 0, height / 2.0);
        fade.setColorAt(0, ramp[1]);
        fade.setColorAt(1, Qt::transparent);
        QPainterPath inner;
        inner.addRoundedRect(QRectF(1.5, 1.5, 2.0 * width + radiusX, height - 3), radiusX - 1, radiusY - 1);
        painter.setPen(QPen(QBrush(fade), 1));
        painter.setBrush(Qt::NoBrush);
        painter.setClipRect(QRectF(0, 0, width, height / 2.0));
        painter.drawPath(inner);
    }
    return image;
}

void addSet(ResourceSet& set, const std::string& stem, const Ramp& ramp, int endWidth, bool square) {
    const QImage left = leftEnd(ramp, endWidth, square);
    set.push_back(pngResource(stem + "_L", left));
    set.push_back(pngResource(stem + "_R", left.mirrored(true, false)));
    set.push_back(pngResource(stem + "_2", rampImage(ramp, 2)));
}

}  // namespace

ResourceSet buttonFaces() {
    ResourceSet set;
    addSet(set, "R29", roundRamp29(), 8, false);
    addSet(set, "R44", roundRamp44(), 13, false);
    addSet(set, "R59", roundRamp59(), 17, false);
    addSet(set, "Q29", squareRamp(29), 8, true);
    addSet(set, "Q44", squareRamp(44), 13, true);
    addSet(set, "Q59", squareRamp(59), 17, true);
    return set;
}

}  // namespace torlin::respack::pictures
