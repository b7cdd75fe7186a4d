/*
 * Paints card-back pictures with QPainter for each back style. paintBack takes a three-colour
 * palette by picture number, from the folk table for the Folk motif and the shared table
 * otherwise. It then fills a white RGB32 image, clips to a rounded panel inset by 7% of the width,
 * and lets paintMotif pick one painter by the style's motif. Last, it strokes the panel outline in
 * the field colour. Most painters go through tile, whose square cells are sized from the panel
 * width, so the design scales with the card. turnedBack turns a finished picture sideways, and
 * backStyles exposes the style table.
 */
#include "respack/cardart/card_backs.h"

#include "respack/cardart/card_stems.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>
#include <numbers>

namespace torlin::respack::cardart {

namespace {

using enum BackMotif;

// One entry per back style: resource code suffix, picture count and motif. cardLibraryB treats
// entry 0, with the empty code, as the program's own backs and gives it only the narrow large
// form.
const std::array<BackStyle, backStyleCount> styles{{
    {"", weekdayBackCount, Lattice},
    {"Cl1", weekdayBackCount, Quatrefoil},
    {"Cl2", weekdayBackCount, Tracery},
    {"Car", weekdayBackCount, Carpet},
    {"Cro", weekdayBackCount, Crosses},
    {"Che", weekdayBackCount, Chess},
    {"Dia", weekdayBackCount, Harlequin},
    {"Kni", weekdayBackCount, Shields},
    {"Ani", tenBackCount, Animals},
    {"Flo", tenBackCount, Flowers},
    {"Pla", tenBackCount, Shapes},
    {"Oth", tenBackCount, Places},
    {"Rus", weekdayBackCount, Folk},
}};

// Colours of one picture: the field, the pattern on it and the fine lines.
struct BackColours {
    QColor field;
    QColor pattern;
    QColor line;
};

// Indexed by picture minus one; every motif except Folk takes its colours from here.
const std::array<BackColours, tenBackCount> palettes{{
    {QColor(28, 52, 128), QColor(92, 128, 208), QColor(226, 232, 250)},
    {QColor(150, 22, 34), QColor(214, 84, 92), QColor(252, 226, 214)},
    {QColor(22, 96, 60), QColor(82, 160, 110), QColor(224, 244, 226)},
    {QColor(84, 38, 118), QColor(148, 100, 186), QColor(238, 226, 248)},
    {QColor(16, 104, 118), QColor(70, 170, 180), QColor(220, 246, 246)},
    {QColor(112, 64, 30), QColor(182, 128, 72), QColor(248, 232, 206)},
    {QColor(46, 48, 56), QColor(118, 122, 134), QColor(232, 234, 238)},
    {QColor(200, 98, 20), QColor(240, 160, 70), QColor(255, 240, 214)},
    {QColor(34, 30, 90), QColor(210, 170, 70), QColor(250, 232, 170)},
    {QColor(80, 100, 30), QColor(150, 172, 70), QColor(240, 246, 210)},
}};

// Russian backs keep to the colours of folk painting and embroidery.
const std::array<BackColours, weekdayBackCount> folkPalettes{{
    {QColor(176, 20, 24), QColor(236, 176, 40), QColor(255, 236, 170)},
    {QColor(24, 22, 20), QColor(200, 36, 30), QColor(236, 176, 40)},
    {QColor(250, 246, 236), QColor(190, 24, 30), QColor(40, 40, 40)},
    {QColor(248, 250, 255), QColor(28, 70, 170), QColor(28, 70, 170)},
    {QColor(24, 92, 50), QColor(236, 176, 40), QColor(255, 226, 150)},
    {QColor(30, 40, 110), QColor(220, 60, 50), QColor(250, 220, 120)},
    {QColor(120, 20, 40), QColor(250, 220, 160), QColor(236, 176, 40)},
}};

// Precondition: picture lies in 1 to the size of the chosen table, since picture 1 maps to row 0.
BackColours coloursOf(const BackStyle& style, int picture) {
    return style.motif == Folk ? folkPalettes[picture - 1] : palettes[picture - 1];
}

// Draws a tile pattern over the panel; cells keep their size relative to the card width,
// so every size shows the same design.
template <typename PaintCell>
void tile(const QRectF& panel, int columns, bool staggered, PaintCell paintCell) {
    // Worked example: panel 120 by 200, 6 columns gives cell 20 and rows = ceil(10) + 1 = 11. Top
    // then sits 110 above the centre, 10 px above the panel, and since rows 0 to 11 are drawn the
    // grid also runs past the bottom. Columns -1 to 6 add one cell at each side, so the half-cell
    // stagger never leaves a bare strip.
    const double cell = panel.width() / columns;
    const int rows = static_cast<int>(std::ceil(panel.height() / cell)) + 1;
    const double top = panel.center().y() - rows * cell / 2;
    for (int row = 0; row <= rows; ++row) {
        // Odd rows move right by half a cell when staggered. The column at -1 covers the gap this
        // opens at the left edge.
        const double shift = staggered && row % 2 ? cell / 2 : 0;
        for (int column = -1; column <= columns; ++column) {
            paintCell(QRectF(panel.left() + column * cell + shift, top + row * cell, cell, cell), row, column);
        }
    }
}

// One ninetieth of the panel width, never under 1 px: a 90 px panel gives 1, a 180 px panel gives
// 2.
double lineWidth(const QRectF& panel) { return std::max(1.0, panel.width() / 90); }

void paintLattice(QPainter& painter, const QRectF& panel, const BackColours& colours) {
    painter.setPen(QPen(colours.pattern, lineWidth(panel)));
    // Diagonals in unstaggered cells join across cell corners into a continuous diamond lattice.
    tile(panel, 6, false, [&](const QRectF& cell, int, int) {
        painter.drawLine(cell.topLeft(), cell.bottomRight());
        painter.drawLine(cell.topRight(), cell.bottomLeft());
        painter.setBrush(colours.line);
        // Dot radius is a ninth of the cell width, filled with the line colour set just above.
        painter.drawEllipse(cell.center(), cell.width() / 9, cell.width() / 9);
    });
}

void paintQuatrefoil(QPainter& painter, const QRectF& panel, const BackColours& colours) {
    painter.setPen(QPen(colours.line, lineWidth(panel) * 0.8));
    painter.setBrush(colours.pattern);
    tile(panel, 4, true, [&](const QRectF& cell, int, int) {
        // Each of the four lobes has radius r = cell/5 and sits r from the centre, so it reaches
        // 2r = 0.4 of the cell. In a 40 px cell that is 16 px, inside the 20 px half-width.
        const double r = cell.width() / 5;
        const QPointF c = cell.center();
        for (const QPointF offset : {QPointF(r, 0), QPointF(-r, 0), QPointF(0, r), QPointF(0, -r)}) {
            painter.drawEllipse(c + offset, r, r);
        }
        painter.drawEllipse(c, r * 0.6, r * 0.6);
    });
}

void paintTracery(QPainter& painter, const QRectF& panel, const BackColours& colours) {
    tile(panel, 5, true, [&](const QRectF& cell, int, int) {
        const QPointF c = cell.center();
        const double h = cell.width() / 2;
        // Half-diagonal h is half the cell, so each rhombus touches the midpoints of its cell's
        // sides and meets its row neighbours point to point.
        QPolygonF rhomb({c + QPointF(0, -h), c + QPointF(h, 0), c + QPointF(0, h), c + QPointF(-h, 0)});
        // Pen and brush are set again for every cell because the dot step below leaves them at
        // NoPen and the line colour.
        painter.setPen(QPen(colours.pattern, lineWidth(panel)));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(rhomb);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.line);
        painter.drawEllipse(c, h / 5, h / 5);
    });
}

void paintCarpet(QPainter& painter, const QRectF& panel, const BackColours& colours) {
    const QPointF c = panel.center();
    // Rings are drawn largest first so each smaller one covers the middle of the last. Ring 6
    // spans 96% of the panel and ring 1 spans 16%. Odd rings take the pattern colour and even
    // rings the field colour.
    for (int ring = 6; ring >= 1; --ring) {
        const double w = panel.width() * 0.16 * ring;
        const double h = panel.height() * 0.16 * ring;
        QPolygonF rhomb({c + QPointF(0, -h / 2), c + QPointF(w / 2, 0), c + QPointF(0, h / 2), c + QPointF(-w / 2, 0)});
        painter.setPen(QPen(colours.line, lineWidth(panel)));
        painter.setBrush(ring % 2 ? colours.pattern : colours.field);
        painter.drawPolygon(rhomb);
    }
    painter.setPen(QPen(colours.pattern, lineWidth(panel) * 2));
    painter.setBrush(Qt::NoBrush);
    // The frame is inset by 8% of the panel width on every side.
    const double band = panel.width() * 0.08;
    painter.drawRect(panel.adjusted(band, band, -band, -band));
}

void paintCrosses(QPainter& painter, const QRectF& panel, const BackColours& colours) {
    painter.setPen(Qt::NoPen);
    tile(panel, 5, true, [&](const QRectF& cell, int, int) {
        const QPointF c = cell.center();
        // The cross spans 64% of the cell, and each bar is 22% of the cell thick, since thick is a
        // half-thickness.
        const double arm = cell.width() * 0.32;
        const double thick = cell.width() * 0.11;
        painter.setBrush(colours.pattern);
        painter.drawRect(QRectF(c.x() - thick, c.y() - arm, 2 * thick, 2 * arm));
        painter.drawRect(QRectF(c.x() - arm, c.y() - thick, 2 * arm, 2 * thick));
        painter.setBrush(colours.line);
        painter.drawEllipse(c, thick * 0.7, thick * 0.7);
    });
}

void paintChess(QPainter& painter, const QRectF& panel, const BackColours& colours) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.pattern);
    // Column -1 can make the sum negative. In C++ an odd negative sum gives -1, not 0, and an even
    // one gives 0, so the check still alternates cleanly.
    tile(panel, 6, false, [&](const QRectF& cell, int row, int column) {
        if ((row + column) % 2 == 0) painter.drawRect(cell);
    });
}

void paintHarlequin(QPainter& painter, const QRectF& panel, const BackColours& colours) {
    tile(panel, 4, true, [&](const QRectF& cell, int row, int) {
        const QPointF c = cell.center();
        const double w = cell.width() / 2;
        // The half-height of 0.75 cell makes each diamond taller than its cell, so staggered rows
        // interlock. Later rows paint over the tips of earlier ones.
        const double h = cell.height() * 0.75;
        QPolygonF rhomb({c + QPointF(0, -h), c + QPointF(w, 0), c + QPointF(0, h), c + QPointF(-w, 0)});
        painter.setPen(QPen(colours.line, lineWidth(panel) * 0.7));
        // Even rows take a darker shade of the pattern colour, so neighbouring rows stand apart.
        painter.setBrush(row % 2 ? colours.pattern : colours.pattern.darker(125));
        painter.drawPolygon(rhomb);
    });
}

void paintShields(QPainter& painter, const QRectF& panel, const BackColours& colours) {
    // A checked ground is made by reusing paintChess with a palette of the field colour and a
    // darker field colour.
    paintChess(painter, panel, {colours.field, colours.field.darker(120), colours.line});
    // Example: a 100 px panel gives a 56 by 67.2 shield box, centred on the panel.
    const double w = panel.width() * 0.56;
    const double h = w * 1.2;
    const QRectF box(panel.center().x() - w / 2, panel.center().y() - h / 2, w, h);
    QPainterPath shield(box.topLeft());
    shield.lineTo(box.topRight());
    // Straight sides run down to half height, then two quadratic curves meet at the bottom centre
    // to form the point.
    shield.lineTo(box.right(), box.top() + h * 0.5);
    shield.quadTo(box.right(), box.bottom() - h * 0.1, box.center().x(), box.bottom());
    shield.quadTo(box.left(), box.bottom() - h * 0.1, box.left(), box.top() + h * 0.5);
    shield.closeSubpath();
    painter.setPen(QPen(colours.line, lineWidth(panel) * 1.5));
    painter.setBrush(colours.pattern);
    painter.drawPath(shield);
    // The chevron runs from 12% inside each side at 72% height up to the centre at 38%. It is
    // drawn with a thick pen (12% of the shield width), flat caps and mitre joins.
    QPainterPath chevron(QPointF(box.left() + w * 0.12, box.top() + h * 0.72));
    chevron.lineTo(box.center().x(), box.top() + h * 0.38);
    chevron.lineTo(box.right() - w * 0.12, box.top() + h * 0.72);
    painter.setPen(QPen(colours.line, w * 0.12, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPath(chevron);
}

QPainterPath fish(const QRectF& cell) {
    const QPointF c = cell.center();
    // Shapes are laid out on a 100-unit grid scaled by s. In a 50 px cell, s is 0.5 and the body
    // radii become 13 and 7.
    const double s = cell.width() / 100;
    QPainterPath path;
    path.addEllipse(c + QPointF(-6 * s, 0), 26 * s, 14 * s);
    path.addPolygon(QPolygonF({c + QPointF(16 * s, 0), c + QPointF(34 * s, -14 * s), c + QPointF(34 * s, 14 * s)}));
    // simplified merges the overlapping body and tail into one outline, so no seam is stroked
    // where they cross.
    return path.simplified();
}

QPainterPath bird(const QRectF& cell) {
    const QPointF c = cell.center();
    const double s = cell.width() / 100;
    // A single closed outline: two curves trace the upper wing edges and two return along the
    // lower edges to the start point.
    QPainterPath path(c + QPointF(-32 * s, -4 * s));
    path.quadTo(c + QPointF(-16 * s, -22 * s), c + QPointF(0, 4 * s));
    path.quadTo(c + QPointF(16 * s, -22 * s), c + QPointF(32 * s, -4 * s));
    path.quadTo(c + QPointF(16 * s, -10 * s), c + QPointF(0, 14 * s));
    path.quadTo(c + QPointF(-16 * s, -10 * s), c + QPointF(-32 * s, -4 * s));
    return path;
}

QPainterPath butterfly(const QRectF& cell) {
    const QPointF c = cell.center();
    const double s = cell.width() / 100;
    QPainterPath path;
    path.addEllipse(c + QPointF(-15 * s, -10 * s), 14 * s, 12 * s);
    path.addEllipse(c + QPointF(15 * s, -10 * s), 14 * s, 12 * s);
    path.addEllipse(c + QPointF(-11 * s, 12 * s), 9 * s, 9 * s);
    path.addEllipse(c + QPointF(11 * s, 12 * s), 9 * s, 9 * s);
    path.addEllipse(c, 3 * s, 20 * s);
    // QPainterPath defaults to odd-even filling, which would leave overlapping wing ellipses
    // hollow. Winding fill makes the union solid.
    path.setFillRule(Qt::WindingFill);
    return path;
}

QPainterPath paw(const QRectF& cell) {
    const QPointF c = cell.center();
    const double s = cell.width() / 100;
    QPainterPath path;
    path.addEllipse(c + QPointF(0, 10 * s), 15 * s, 12 * s);
    for (const QPointF toe : {QPointF(-19, -6), QPointF(-7, -18), QPointF(7, -18), QPointF(19, -6)}) {
        // Toe offsets are given in grid units and scaled by s along with the radii.
        path.addEllipse(c + toe * s, 6 * s, 7.5 * s);
    }
    return path;
}

QPainterPath snail(const QRectF& cell) {
    const QPointF c = cell.center();
    const double s = cell.width() / 100;
    QPainterPath path;
    path.addEllipse(c + QPointF(4 * s, -4 * s), 18 * s, 18 * s);
    path.addRoundedRect(QRectF(c + QPointF(-30 * s, 8 * s), QSizeF(56 * s, 10 * s)), 5 * s, 5 * s);
    path.setFillRule(Qt::WindingFill);
    return path;
}

void paintAnimals(QPainter& painter, const QRectF& panel, const BackColours& colours, int picture) {
    using Shape = QPainterPath (*)(const QRectF&);
    // The shape cycles with the picture: pictures 1 and 6 are fish, and picture 7 gives index 1, a
    // bird. Pictures above 5 use 3 staggered columns instead of 4 aligned ones.
    constexpr std::array<Shape, 5> shapes{fish, bird, butterfly, paw, snail};
    const Shape shape = shapes[(picture - 1) % shapes.size()];
    const bool staggered = picture > 5;
    painter.setPen(QPen(colours.line, lineWidth(panel) * 0.6));
    painter.setBrush(colours.pattern);
    tile(panel, staggered ? 3 : 4, staggered, [&](const QRectF& cell, int row, int) {
        // Odd rows are mirrored around the cell centre. save and restore keep the flip from
        // carrying into the next cell.
        painter.save();
        if (row % 2) {
            painter.translate(cell.center());
            painter.scale(-1, 1);
            painter.translate(-cell.center());
        }
        painter.drawPath(shape(cell));
        painter.restore();
    });
}

void paintFlower(QPainter& painter, const QRectF& cell, int petals, const BackColours& colours) {
    const QPointF c = cell.center();
    // Each petal is an ellipse centred r above the flower centre, then rotated into place. r is
    // 22% of the cell.
    const double r = cell.width() * 0.22;
    painter.setPen(QPen(colours.line, std::max(0.6, cell.width() / 70)));
    painter.setBrush(colours.pattern);
    for (int petal = 0; petal < petals; ++petal) {
        painter.save();
        painter.translate(c);
        painter.rotate(360.0 * petal / petals);
        painter.drawEllipse(QPointF(0, -r), r * 0.45, r);
        painter.restore();
    }
    painter.setBrush(colours.line);
    painter.drawEllipse(c, r * 0.4, r * 0.4);
}

void paintFlowers(QPainter& painter, const QRectF& panel, const BackColours& colours, int picture) {
    // Petal count runs 4 to 8 and repeats: picture 1 gives 4, 5 gives 8, 6 gives 4 again. Pictures
    // above 5 get 2 larger columns instead of 3.
    const int petals = 4 + (picture - 1) % 5;
    tile(panel, picture > 5 ? 2 : 3, true,
         [&](const QRectF& cell, int, int) { paintFlower(painter, cell, petals, colours); });
}

QPainterPath star(const QPointF& c, double radius, int points) {
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        // The angle starts at -pi/2, which points up because y grows downward. Vertices alternate
        // between the full radius and 45% of it, so 5 points give 10 vertices 36 degrees apart.
        const double angle = std::numbers::pi * i / points - std::numbers::pi / 2;
        const double r = i % 2 ? radius * 0.45 : radius;
        const QPointF p = c + QPointF(std::cos(angle) * r, std::sin(angle) * r);
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

void paintShapes(QPainter& painter, const QRectF& panel, const BackColours& colours, int picture) {
    // Kinds 0 to 4 give a five-point star, concentric rings, an eight-point star, a hexagon and a
    // wave, repeating every five pictures.
    const int kind = (picture - 1) % 5;
    painter.setPen(QPen(colours.line, lineWidth(panel)));
    painter.setBrush(colours.pattern);
    tile(panel, picture > 5 ? 3 : 4, true, [&](const QRectF& cell, int, int) {
        const QPointF c = cell.center();
        const double r = cell.width() * 0.36;
        switch (kind) {
            case 0: painter.drawPath(star(c, r, 5)); break;
            case 1:
                // Rings are drawn largest first so each filled smaller ring shows over the last.
                for (double f : {1.0, 0.66, 0.33}) painter.drawEllipse(c, r * f, r * f);
                break;
            case 2: painter.drawPath(star(c, r, 8)); break;
            case 3: {
                QPolygonF hexagon;
                for (int i = 0; i < 6; ++i) {
                    // Vertices are 60 degrees apart starting at angle 0, so the hexagon has points
                    // left and right and flat top and bottom.
                    const double angle = std::numbers::pi / 3 * i;
                    hexagon << c + QPointF(std::cos(angle) * r, std::sin(angle) * r);
                }
                painter.drawPolygon(hexagon);
                break;
            }
            default: {
                // The wave runs from the middle of the cell's left edge to the middle of its right
                // edge, so cells in a row join into one wavy line.
                QPainterPath wave(cell.topLeft() + QPointF(0, cell.height() / 2));
                wave.cubicTo(c + QPointF(-r / 2, -r), c + QPointF(r / 2, r),
                             cell.topRight() + QPointF(0, cell.height() / 2));
                painter.setBrush(Qt::NoBrush);
                painter.setPen(QPen(colours.pattern, lineWidth(panel) * 3));
                painter.drawPath(wave);
                break;
            }
        }
    });
}

// Ten small landscapes: sky, a light, and a skyline of some kind.
void paintPlace(QPainter& painter, const QRectF& panel, const BackColours& colours, int picture) {
    // Even pictures are night scenes. Pictures pair up by (picture-1)/2: 1 and 2 mountains, 3 and
    // 4 hills, 5 and 6 town, 7 and 8 pyramids, 9 and 10 forest.
    const bool night = picture % 2 == 0;
    QLinearGradient sky(panel.topLeft(), panel.bottomLeft());
    sky.setColorAt(0, night ? colours.field.darker(200) : colours.pattern.lighter(150));
    sky.setColorAt(1, night ? colours.pattern : colours.line);
    painter.fillRect(panel, sky);
    const double w = panel.width();
    const double h = panel.height();
    // The sun or moon sits 70% across and 25% down, with a radius of 11% of the width.
    const QPointF light = panel.topLeft() + QPointF(w * 0.7, h * 0.25);
    painter.setPen(Qt::NoPen);
    painter.setBrush(night ? QColor(250, 246, 220) : QColor(255, 214, 90));
    painter.drawEllipse(light, w * 0.11, w * 0.11);
    const double ground = panel.top() + h * 0.62;
    // The land outline starts at the bottom-left corner, climbs to the skyline chosen below, and
    // is closed back through the bottom-right corner.
    QPainterPath land(QPointF(panel.left(), panel.bottom()));
    switch ((picture - 1) / 2) {
        case 0:  // mountains
            land.lineTo(panel.left(), ground);
            land.lineTo(panel.left() + w * 0.3, panel.top() + h * 0.35);
            land.lineTo(panel.left() + w * 0.5, ground - h * 0.05);
            land.lineTo(panel.left() + w * 0.72, panel.top() + h * 0.42);
            land.lineTo(panel.right(), ground);
            break;
        case 1:  // hills
            land.lineTo(panel.left(), ground);
            land.cubicTo(panel.left() + w * 0.3, ground - h * 0.16, panel.left() + w * 0.6, ground + h * 0.1,
                         panel.right(), ground - h * 0.08);
            break;
        case 2:  // town
            for (int house = 0; house < 6; ++house) {
                const double x = panel.left() + w * house / 6;
                // House heights run 6% to 21% of the panel height. With picture 5, house 0 gives
                // (0+5)%4 = 1, which is 11%, and house 1 gives 12%4 = 0, which is 6%. Pictures 5
                // and 6 therefore show different towns.
                const double top = ground - h * (0.06 + 0.05 * ((house * 7 + picture) % 4));
                land.lineTo(x, top);
                land.lineTo(x + w / 6, top);
            }
            break;
        case 3:  // pyramids
            land.lineTo(panel.left(), ground + h * 0.08);
            land.lineTo(panel.left() + w * 0.3, ground - h * 0.2);
            land.lineTo(panel.left() + w * 0.55, ground + h * 0.04);
            land.lineTo(panel.left() + w * 0.75, ground - h * 0.1);
            land.lineTo(panel.right(), ground + h * 0.08);
            break;
        default:  // forest
            land.lineTo(panel.left(), ground);
            for (int tree = 0; tree < 7; ++tree) {
                const double x = panel.left() + w * tree / 7;
                // Seven triangular trees each have their apex at mid-width and alternate between
                // 14% and 18% of the height.
                land.lineTo(x + w / 14, ground - h * (0.14 + 0.04 * (tree % 2)));
                land.lineTo(x + w / 7, ground);
            }
            break;
    }
    land.lineTo(panel.bottomRight());
    land.closeSubpath();
    // darker(350) cuts the ground colour's brightness to about 1/3.5 at night.
    painter.setBrush(night ? colours.field.darker(350) : colours.field);
    painter.drawPath(land);
}

void paintFolk(QPainter& painter, const QRectF& panel, const BackColours& colours) {
    painter.setPen(Qt::NoPen);
    tile(panel, 5, true, [&](const QRectF& cell, int, int) {
        const QPointF c = cell.center();
        const double h = cell.width() * 0.38;
        painter.setBrush(colours.pattern);
        painter.drawPolygon(QPolygonF({c + QPointF(0, -h), c + QPointF(h, 0), c + QPointF(0, h), c + QPointF(-h, 0)}));
        painter.setBrush(colours.field);
        painter.drawPolygon(
            QPolygonF({c + QPointF(0, -h / 2), c + QPointF(h / 2, 0), c + QPointF(0, h / 2), c + QPointF(-h / 2, 0)}));
        painter.setBrush(colours.line);
        painter.drawEllipse(c, h / 6, h / 6);
        for (const QPointF corner : {QPointF(-1, -1), QPointF(1, -1), QPointF(-1, 1), QPointF(1, 1)}) {
            // Corner dots sit on the cell corners, so dots from neighbouring cells in a row fall
            // on the same spot.
            painter.drawEllipse(c + corner * cell.width() / 2, h / 7, h / 7);
        }
    });
}

// Only the picture-aware motifs get the picture number. For the others, the pictures of a style
// differ only in palette.
void paintMotif(QPainter& painter, const BackStyle& style, int picture, const QRectF& panel,
                const BackColours& colours) {
    switch (style.motif) {
        case Lattice: paintLattice(painter, panel, colours); break;
        case Quatrefoil: paintQuatrefoil(painter, panel, colours); break;
        case Tracery: paintTracery(painter, panel, colours); break;
        case Carpet: paintCarpet(painter, panel, colours); break;
        case Crosses: paintCrosses(painter, panel, colours); break;
        case Chess: paintChess(painter, panel, colours); break;
        case Harlequin: paintHarlequin(painter, panel, colours); break;
        case Shields: paintShields(painter, panel, colours); break;
        case Animals: paintAnimals(painter, panel, colours, picture); break;
        case Flowers: paintFlowers(painter, panel, colours, picture); break;
        case Shapes: paintShapes(painter, panel, colours, picture); break;
        case Places: paintPlace(painter, panel, colours, picture); break;
        case Folk: paintFolk(painter, panel, colours); break;
    }
}

}  // namespace

const std::array<BackStyle, backStyleCount>& backStyles() { return styles; }

QImage paintBack(const BackStyle& style, int picture, QSize size) {
    const BackColours colours = coloursOf(style, picture);
    // RGB32 has no alpha, so the white fill stays visible as the margin around the rounded panel.
    QImage back(size, QImage::Format_RGB32);
    back.fill(Qt::white);
    QPainter painter(&back);
    painter.setRenderHint(QPainter::Antialiasing);
    // Example: a 71 px wide card gives round(4.97) = 5 px of margin and a corner radius of 4.
    const double margin = std::round(size.width() * 0.07);
    const QRectF panel = QRectF(QPointF(), size).adjusted(margin, margin, -margin, -margin);
    const double radius = margin * 0.8;
    QPainterPath outline;
    outline.addRoundedRect(panel, radius, radius);
    // The clip keeps motif drawing, which tile carries past the panel edges, inside the rounded
    // outline.
    painter.setClipPath(outline);
    painter.fillRect(panel, colours.field);
    paintMotif(painter, style, picture, panel, colours);
    // Clipping is turned off first so the outline stroke shows on both sides of the panel edge.
    // Its width is a quarter of the margin, and never under 1 px.
    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colours.field, std::max(1.0, margin * 0.25)));
    painter.drawPath(outline);
    return back;
}

// Rotates by 90 degrees, so width and height swap.
QImage turnedBack(const QImage& upright) { return upright.transformed(QTransform().rotate(90)); }

}  // namespace torlin::respack::cardart
