/*
 * Builds the calendar's PNG resources: a tear-off page background, zodiac coins, Eastern-year
 * lanterns and holiday pictures, each painted with QPainter on a transparent canvas.
 * calendarPictures walks the names from calendar::calendarPictureNames and hands each to
 * calendarPicture. calendarPicture picks a drawer by the form of the name: the page-background
 * constant, a four-character "R_" name with a digit, a key of easternCharacters, or a key of the
 * holiday map that holidayDrawings builds once per run. A name that matches none of these throws
 * std::logic_error. Holiday drawers are Draw callables that drawn runs on a 54 by 70 canvas, and
 * they share helpers such as outline, tulip, egg, burst and barCross/goldenCross.
 */
#include "extras/calendar/calendar_pages.h"
#include "respack/pictures/flag_designs.h"
#include "respack/pictures/palette.h"
#include "respack/pictures/picture_fonts.h"
#include "respack/pictures/picture_generators.h"
#include "respack/pictures/resource_encoding.h"
#include "respack/pictures/shapes.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <stdexcept>

namespace torlin::respack::pictures {

namespace {

// The page is 60 x 100; the holiday and year pictures lie at (3, 27), the zodiac at (17, 65).
constexpr QSize pageSize{60, 100};
// Canvas for every holiday and Eastern-year picture. The drawing functions below use this 54 by 70
// space directly, which is why x = 27 keeps recurring as the horizontal centre.
constexpr QSize pictureSize{54, 70};
// Canvas for a zodiac coin. The coin is the 24-pixel circle at (1, 3), which leaves a small margin
// inside 26 by 32.
constexpr QSize zodiacSize{26, 32};

// Passed as decorFont's language argument for the lantern characters. The digit and blackboard
// drawings pass 0 instead.
constexpr int chineseLanguage = 5;

const QColor leafGreen{46, 130, 60};
const QColor leafDark{20, 80, 36};
const QColor pumpkin{236, 120, 24};
const QColor skin{250, 214, 170};

using Draw = std::function<void(QPainter&)>;

// Every picture in this file goes through here: a transparent canvas of the given size, a painter
// prepared by smoothen, then the callback. The callback must draw in the canvas's own pixel
// coordinates.
QImage drawn(QSize size, const Draw& draw) {
    QImage image = transparentCanvas(size.width(), size.height());
    QPainter painter(&image);
    smoothen(painter);
    draw(painter);
    return image;
}

// Round caps and joins make path corners and short strokes end softly. The defaults give the
// 1.2-wide ink border used by most shapes.
QPen outline(const QColor& colour = palette::ink, double width = 1.2) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A tear-off page: a red binding with two rings over cream paper.
QImage pageBackground() {
    // Drawn back to front: paper, binding, gold rule, then the rings, so each later layer covers
    // the earlier ones.
    return drawn(pageSize, [](QPainter& painter) {
        painter.setPen(outline(palette::goldDark, 1));
        // The gradient runs down the full page height, from cream at y = 0 to parchment at y =
        // 100.
        QLinearGradient paper(0, 0, 0, 100);
        paper.setColorAt(0, palette::cream);
        paper.setColorAt(1, palette::parchment);
        painter.setBrush(paper);
        // Half-pixel offsets centre the 1-pixel border on pixel rows. The paper starts at y = 4.5,
        // so the rings, which start at y = 0.5, stick out above it.
        painter.drawRoundedRect(QRectF(0.5, 4.5, 59, 95), 4, 4);
        painter.setBrush(palette::wine);
        painter.setPen(outline(palette::wineDark, 1));
        // The binding covers the paper's top 15 pixels with the same corner radius, so the two
        // shapes' upper corners coincide.
        painter.drawRoundedRect(QRectF(0.5, 4.5, 59, 15), 4, 4);
        painter.setPen(QPen(palette::goldLight, 1));
        painter.drawLine(QPointF(3, 17.5), QPointF(57, 17.5));
        // Two rings centred on x = 15 and x = 45, each a 5 by 10 bar with fully rounded ends
        // (radius 2.5 = half the width).
        for (const double x : {15.0, 45.0}) {
            painter.setPen(outline(palette::ink, 1));
            painter.setBrush(QColor(200, 200, 210));
            painter.drawRoundedRect(QRectF(x - 2.5, 0.5, 5, 10), 2.5, 2.5);
        }
    });
}

// A zodiac sign as its symbol on a golden coin.
QImage zodiacPicture(int sign) {
    // The gradient's centre (10, 12) sits up and left of the coin's centre (13, 15), so the coin
    // looks lit from the upper left.
    return drawn(zodiacSize, [sign](QPainter& painter) {
        QRadialGradient coin(QPointF(10, 12), 16);
        coin.setColorAt(0, palette::goldLight);
        coin.setColorAt(1, palette::gold);
        painter.setBrush(coin);
        painter.setPen(outline(palette::goldDark, 1.4));
        painter.drawEllipse(QRectF(1, 3, 24, 24));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(16);
        painter.setFont(font);
        painter.setPen(palette::wineDark);
        // sign is zero-based, and U+2648 is the first of Unicode's twelve zodiac symbols. So sign
        // 0 gives U+2648 and sign 11 gives U+2653.
        painter.drawText(QRectF(1, 3, 24, 24), Qt::AlignCenter, QString(QChar(0x2648 + sign)));
    });
}

// An Eastern year as its animal's character on a red lantern.
QImage easternYearPicture(const QString& character) {
    // The lambda captures character by reference, which works because drawn calls it at once,
    // while the argument still exists.
    return drawn(pictureSize, [&character](QPainter& painter) {
        painter.setPen(outline(palette::goldDark, 1.5));
        painter.drawLine(QPointF(27, 0), QPointF(27, 8));
        painter.setBrush(palette::gold);
        // Gold caps at the top (y 7–12) and bottom (y 56–61). The body drawn next spans y 11–57
        // and so overlaps both caps by a pixel.
        painter.drawRect(QRectF(17, 7, 20, 5));
        painter.drawRect(QRectF(17, 56, 20, 5));
        QRadialGradient glow(QPointF(22, 28), 30);
        glow.setColorAt(0, QColor(238, 64, 52));
        glow.setColorAt(1, palette::wineDark);
        painter.setBrush(glow);
        painter.setPen(outline(palette::wineDark, 1.2));
        // The lantern body is a 46-pixel circle. Its gradient centre (22, 28) is up and left of
        // the true centre (27, 34), giving the glow.
        painter.drawEllipse(QRectF(4, 11, 46, 46));
        painter.setPen(QPen(QColor(252, 226, 150, 120), 1));
        painter.setBrush(Qt::NoBrush);
        // A translucent, narrower ellipse (24 wide instead of 46) at the same height suggests the
        // lantern's ribs.
        painter.drawEllipse(QRectF(15, 11, 24, 46));
        painter.setPen(outline(palette::gold, 1.5));
        // Three tassel threads hang below the bottom cap, from y 61 to 69, inside the 70-pixel
        // canvas.
        for (const double x : {22.0, 27.0, 32.0}) painter.drawLine(QPointF(x, 61), QPointF(x, 69));
        // The character is drawn last, filling the body's box minus a pixel top and bottom, with a
        // 2-wide dark outline.
        drawOutlinedText(painter, QRectF(4, 12, 46, 44), character, decorFont(26, chineseLanguage),
                         palette::goldLight, palette::wineDark, 2);
    });
}

// A flag waving from a pole.
Draw flagOnPole(std::string_view design) {
    // Returns a Draw instead of drawing, so the result can sit in the holiday map beside the plain
    // drawing functions. The flag is painted again each time the Draw runs.
    return [design](QPainter& painter) {
        const QImage flag = paintFlag(design, QSize(42, 28));
        // The fly dips a little, one column at a time, so the cloth seems to wave.
        for (int x = 0; x < flag.width(); ++x) {
            // One full sine period over the 42 columns. Column 0 dips 0, column 10.5 dips 2.5,
            // column 21 is back at 0, and column 31.5 rises 2.5.
            const double dip = 2.5 * std::sin(x / 42.0 * 2 * std::numbers::pi);
            // Each 1-pixel source column is placed at x + 9, so the flag spans x 9–50, just right
            // of the pole at x 5–8.5.
            painter.drawImage(QPointF(9 + x, 10 + dip), flag, QRectF(x, 0, 1, flag.height()));
        }
        painter.setPen(outline(palette::goldDark, 1));
        painter.setBrush(QColor(150, 100, 50));
        painter.drawRect(QRectF(5, 6, 3.5, 62));
        painter.setBrush(palette::gold);
        // A gold knob on top of the pole, whose top it overlaps between y 6 and 8.5.
        painter.drawEllipse(QRectF(3.5, 2, 6.5, 6.5));
    };
}

void newYearTree(QPainter& painter) {
    painter.setPen(outline(leafDark, 1));
    painter.setBrush(QColor(120, 70, 30));
    painter.drawRect(QRectF(23, 58, 8, 10));
    // Tiers are drawn top to bottom, so each lower, wider one covers the base of the one above.
    // Tier tops are 8, 22 and 36, with half-widths 12, 19 and 26. The last tier therefore spans x
    // 1–53 and ends at y 58, the trunk's top.
    for (int tier = 0; tier < 3; ++tier) {
        const double top = 8 + tier * 14;
        const double half = 12 + tier * 7;
        QPainterPath branch;
        branch.moveTo(27, top);
        branch.lineTo(27 + half, top + 22);
        branch.lineTo(27 - half, top + 22);
        branch.closeSubpath();
        // The even tiers (first and last) share one green. The middle tier is 10% darker, so
        // neighbouring tiers stay distinct.
        painter.setBrush(tier % 2 == 0 ? leafGreen : leafGreen.darker(110));
        painter.drawPath(branch);
    }
    painter.setPen(outline(palette::goldDark, 1));
    painter.setBrush(palette::goldLight);
    // The star is drawn after the tiers, centred on their shared apex (27, 8), so it sits over the
    // tip.
    painter.drawPath(starPath(QPointF(27, 8), 7, 3));
    const std::pair<QPointF, QColor> baubles[] = {{{22, 26}, palette::wine},  {{32, 36}, palette::navy},
                                                  {{19, 46}, palette::gold},  {{36, 51}, palette::wine},
                                                  {{27, 48}, palette::lilac}, {{14, 56}, palette::navy}};
    // Each bauble is outlined in a darker shade of its own colour (darker(160)) instead of ink.
    for (const auto& [centre, colour] : baubles) {
        painter.setBrush(colour);
        painter.setPen(outline(colour.darker(160), 0.8));
        painter.drawEllipse(centre, 3, 3);
    }
}

void openBook(QPainter& painter) {
    painter.setPen(outline(palette::navy, 1.2));
    painter.setBrush(palette::navy);
    // The navy cover is drawn first, as a slightly larger box behind both pages.
    painter.drawRoundedRect(QRectF(3, 26, 48, 32), 3, 3);
    // The two pages mirror each other. Side 0 runs from the spine at (27, 28) out to x0 = 6 with
    // its control point at x 20, and side 1 runs to x0 = 48 with its control point at x 34. Both
    // close back at (27, 55).
    for (const int side : {0, 1}) {
        QPainterPath page;
        const double x0 = side == 0 ? 6 : 48;
        page.moveTo(27, 28);
        page.cubicTo(20 + side * 14, 22, x0, 24, x0, 24);
        page.lineTo(x0, 52);
        page.cubicTo(x0, 52, 20 + side * 14, 50, 27, 55);
        page.closeSubpath();
        painter.setBrush(palette::cream);
        painter.setPen(outline(palette::goldDark, 1));
        painter.drawPath(page);
    }
    painter.setPen(QPen(palette::goldDark, 0.8));
    // Five text lines per page at y 31, 35, 39, 43 and 47. Each slants one pixel lower toward the
    // spine.
    for (int line = 0; line < 5; ++line) {
        const double y = 31 + line * 4;
        painter.drawLine(QPointF(10, y), QPointF(23, y + 1));
        painter.drawLine(QPointF(31, y + 1), QPointF(44, y));
    }
    // A student's cap above the book.
    QPainterPath cap;
    cap.moveTo(27, 4);
    cap.lineTo(47, 11);
    cap.lineTo(27, 18);
    cap.lineTo(7, 11);
    cap.closeSubpath();
    painter.setPen(outline(palette::ink, 1));
    painter.setBrush(QColor(40, 40, 50));
    // The cap's band is drawn before the diamond-shaped board, so the board's lower half covers
    // the band's top edge.
    painter.drawRect(QRectF(18, 12, 18, 7));
    painter.drawPath(cap);
    painter.setPen(outline(palette::gold, 1.2));
    // The tassel cord runs from the board's centre to its right side, then hangs down to y 21.
    painter.drawLine(QPointF(27, 11), QPointF(44, 14));
    painter.drawLine(QPointF(44, 14), QPointF(44, 21));
}

// A red star order on a ribbon.
void order(QPainter& painter) {
    painter.setPen(outline(palette::ink, 1));
    // Five 5-wide ribbon stripes cover x 15–40. The even stripes are wine, so both edge stripes
    // match.
    for (int stripe = 0; stripe < 5; ++stripe) {
        painter.setBrush(stripe % 2 == 0 ? palette::wine : palette::goldLight);
        painter.drawRect(QRectF(15 + stripe * 5, 2, 5, 20));
    }
    painter.setPen(outline(palette::goldDark, 1.4));
    painter.setBrush(palette::gold);
    // A larger gold star first, then a smaller red one on the same centre (27, 44), so a gold rim
    // shows around the red.
    painter.drawPath(starPath(QPointF(27, 44), 25, 11, 8));
    painter.setBrush(QColor(210, 30, 30));
    painter.setPen(outline(palette::wineDark, 1.2));
    painter.drawPath(starPath(QPointF(27, 44), 17, 7));
    painter.setBrush(palette::goldLight);
    painter.drawEllipse(QPointF(27, 44), 4, 4);
}

void hearts(QPainter& painter) {
    painter.setPen(outline(palette::wineDark, 1.4));
    painter.setBrush(QColor(226, 36, 60));
    // One large heart fills most of the lower canvas. The two smaller pink hearts float in the
    // upper corners.
    painter.drawPath(suitPath(Suit::Hearts, QRectF(5, 18, 44, 44)));
    painter.setBrush(QColor(246, 120, 150));
    painter.drawPath(suitPath(Suit::Hearts, QRectF(34, 4, 17, 17)));
    painter.drawPath(suitPath(Suit::Hearts, QRectF(3, 6, 12, 12)));
    painter.setPen(QPen(palette::goldDark, 1.5));
    // The arrow's shaft crosses the large heart diagonally. The head built next sits at its upper
    // end near (52, 22).
    painter.drawLine(QPointF(2, 60), QPointF(52, 22));
    painter.setBrush(palette::goldDark);
    QPainterPath head;
    head.moveTo(54, 20);
    head.lineTo(45, 22);
    head.lineTo(50, 28);
    head.closeSubpath();
    painter.drawPath(head);
}

// The black and orange ribbon folded into a loop.
void georgeRibbon(QPainter& painter) {
    QPainterPath loop;
    loop.moveTo(12, 66);
    loop.cubicTo(20, 40, 50, 24, 30, 6);
    loop.cubicTo(16, -2, 6, 20, 27, 34);
    loop.cubicTo(40, 44, 44, 56, 46, 66);
    painter.setBrush(Qt::NoBrush);
    // A 12-wide orange stroke is laid along the loop first. The three thin black strokes drawn
    // next stand out against it.
    painter.setPen(QPen(QColor(236, 130, 20), 12, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(loop);
    painter.setPen(QPen(Qt::black, 2.3, Qt::SolidLine, Qt::FlatCap));
    // Each black copy of the loop is shifted by (0.6 × offset, 0.3 × offset): (−2.7, −1.35), (0,
    // 0) and (2.7, 1.35). save/restore keeps each shift from adding to the next.
    for (const double offset : {-4.5, 0.0, 4.5}) {
        painter.save();
        painter.translate(offset * 0.6, offset * 0.3);
        painter.drawPath(loop);
        painter.restore();
    }
}

// base is the foot of the stem and height is the stem's length. The leaf grows to the left, and
// the bloom rises about 13 pixels above the stem's top.
void tulip(QPainter& painter, QPointF base, double height, const QColor& colour) {
    painter.setPen(outline(leafDark, 1.6));
    painter.drawLine(base, base - QPointF(0, height));
    painter.setBrush(leafGreen);
    QPainterPath leaf;
    leaf.moveTo(base);
    // The leaf goes up the left side through two quadratic curves and returns to base, giving a
    // closed pointed shape.
    leaf.quadTo(base + QPointF(-10, -height * 0.4), base + QPointF(-8, -height * 0.6));
    leaf.quadTo(base + QPointF(-2, -height * 0.3), base);
    painter.drawPath(leaf);
    const QPointF head = base - QPointF(0, height);
    QPainterPath bloom;
    // The bloom's top edge zigzags across three petal tips (−7, 0 and +7 at heights −12, −13 and
    // −12). Two curves then round it down to the stem's top.
    bloom.moveTo(head + QPointF(-7, -12));
    bloom.lineTo(head + QPointF(-3.5, -7));
    bloom.lineTo(head + QPointF(0, -13));
    bloom.lineTo(head + QPointF(3.5, -7));
    bloom.lineTo(head + QPointF(7, -12));
    bloom.quadTo(head + QPointF(8, 2), head);
    bloom.quadTo(head + QPointF(-8, 2), head + QPointF(-7, -12));
    painter.setPen(outline(colour.darker(170), 1));
    painter.setBrush(colour);
    painter.drawPath(bloom);
}

void eighthOfMarch(QPainter& painter) {
    // The "8" fills the left 34 pixels. The tulips stand to its right, at x 34 and 42.
    drawOutlinedText(painter, QRectF(0, 0, 34, 60), QStringLiteral("8"), decorFont(54, 0), QColor(226, 36, 90),
                     palette::wineDark, 2);
    tulip(painter, QPointF(42, 68), 34, QColor(236, 80, 120));
    // The shorter gold tulip is drawn second, so it overlaps the taller pink one.
    tulip(painter, QPointF(34, 68), 22, palette::gold);
}

void shamrock(QPainter& painter) {
    painter.setPen(outline(leafDark, 2.5));
    painter.drawLine(QPointF(27, 36), QPointF(34, 66));
    painter.setPen(outline(leafDark, 1.2));
    painter.setBrush(leafGreen);
    // Rotating by angle + 90 turns the three leaves by 0°, 120° and 240° about the stem's top (27,
    // 36). Each leaf's box lies 4–26 pixels from that pivot, so the leaves fan out evenly.
    for (const double angle : {-90.0, 30.0, 150.0}) {
        painter.save();
        painter.translate(27, 36);
        painter.rotate(angle + 90);
        painter.drawPath(suitPath(Suit::Hearts, QRectF(-11, -26, 22, 22)));
        painter.restore();
    }
}

void jester(QPainter& painter) {
    painter.setPen(outline(palette::ink, 1.2));
    painter.setBrush(QColor(255, 214, 60));
    painter.drawEllipse(QRectF(9, 24, 36, 36));
    // The cap's two bells.
    const std::pair<QPolygonF, QColor> flaps[] = {
        {QPolygonF({QPointF(11, 32), QPointF(2, 6), QPointF(27, 24)}), palette::wine},
        {QPolygonF({QPointF(27, 24), QPointF(52, 6), QPointF(43, 32)}), palette::navy}};
    // The two cap flaps share the apex (27, 24) and reach out to the top corners.
    for (const auto& [flap, colour] : flaps) {
        painter.setBrush(colour);
        painter.drawPolygon(flap);
    }
    painter.setBrush(palette::gold);
    // The bells sit on the flap tips, at (2, 6) and (52, 6) less half a pixel, so they stay inside
    // the canvas.
    painter.drawEllipse(QPointF(2.5, 6), 2.5, 2.5);
    painter.drawEllipse(QPointF(51.5, 6), 2.5, 2.5);
    painter.setBrush(palette::ink);
    painter.drawEllipse(QPointF(20, 38), 2.2, 3);
    painter.drawEllipse(QPointF(34, 38), 2.2, 3);
    painter.setBrush(QColor(226, 36, 36));
    painter.drawEllipse(QPointF(27, 44), 3.5, 3.5);
    painter.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree. Starting at 200° and spanning 140° draws the lower
    // part of the ellipse, from 200° to 340°, which forms the smile.
    painter.drawArc(QRectF(16, 38, 22, 16), 200 * 16, 140 * 16);
}

void mayDay(QPainter& painter) {
    painter.setPen(outline(palette::wineDark, 1));
    painter.setBrush(palette::wine);
    painter.drawRoundedRect(QRectF(2, 44, 50, 18), 3, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::goldLight);
    // The three stars are filled with no pen, so their small points stay sharp against the wine
    // band.
    for (const double x : {12.0, 27.0, 42.0}) painter.drawPath(starPath(QPointF(x, 53), 5, 2));
    drawOutlinedText(painter, QRectF(0, 0, 28, 46), QStringLiteral("1"), decorFont(40, 0), palette::gold,
                     palette::wineDark, 2);
    // The tulips stand on the band's top edge (y 44), to the right of the "1", which fills x 0–28.
    tulip(painter, QPointF(38, 44), 22, QColor(226, 36, 36));
    tulip(painter, QPointF(46, 44), 14, QColor(236, 80, 120));
}

void balloons(QPainter& painter) {
    const std::pair<QPointF, QColor> balls[] = {
        {{16, 18}, QColor(226, 36, 60)}, {{37, 16}, QColor(40, 120, 220)}, {{27, 30}, QColor(250, 200, 40)}};
    painter.setPen(QPen(palette::ink, 0.8));
    // All strings are drawn in a separate pass before any balloon, so every balloon covers every
    // string. Each string starts 12 pixels below its centre, the ellipse's bottom, and they all
    // meet at (27, 68).
    for (const auto& [centre, colour] : balls) painter.drawLine(centre + QPointF(0, 12), QPointF(27, 68));
    for (const auto& [centre, colour] : balls) {
        // The highlight centre is offset up and left by (3, 4) from each balloon's centre.
        QRadialGradient shine(centre - QPointF(3, 4), 13);
        shine.setColorAt(0, colour.lighter(160));
        shine.setColorAt(1, colour);
        painter.setBrush(shine);
        painter.setPen(outline(colour.darker(160), 1));
        painter.drawEllipse(centre, 10, 12);
    }
}

void noteHead(QPainter& painter, QPointF centre) {
    painter.save();
    // The head is translated and tilted by −25° about its own centre. save/restore returns the
    // painter to its earlier state for the next call.
    painter.translate(centre);
    painter.rotate(-25);
    painter.drawEllipse(QPointF(0, 0), 6, 4.2);
    painter.restore();
}

void musicNotes(QPainter& painter) {
    painter.setPen(outline(palette::ink, 1));
    painter.setBrush(palette::ink);
    noteHead(painter, QPointF(13, 54));
    noteHead(painter, QPointF(39, 48));
    painter.setPen(outline(palette::ink, 2));
    // The stems stand 5.5 pixels right of the head centres, near the heads' right edge.
    painter.drawLine(QPointF(18.5, 52), QPointF(18.5, 14));
    painter.drawLine(QPointF(44.5, 46), QPointF(44.5, 8));
    // The beam is a parallelogram joining the two stem tops, 7 pixels thick.
    QPolygonF beam({QPointF(18.5, 14), QPointF(44.5, 8), QPointF(44.5, 15), QPointF(18.5, 21)});
    painter.drawPolygon(beam);
    painter.setPen(outline(palette::navy, 1));
    // Five staff lines at y 30, 37, 44, 51 and 58 cross the full width, drawn over the notes.
    for (int line = 0; line < 5; ++line) painter.drawLine(QPointF(0, 30 + line * 7), QPointF(54, 30 + line * 7));
}

void burst(QPainter& painter, QPointF centre, double radius, const QColor& colour) {
    painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int ray = 0; ray < 12; ++ray) {
        // Twelve rays 30° apart. Each runs from 0.3 × radius to radius, so for radius 12 a ray
        // covers distance 3.6 to 12 from the centre.
        const double angle = ray * std::numbers::pi / 6;
        const QPointF direction(std::cos(angle), std::sin(angle));
        painter.drawLine(centre + direction * radius * 0.3, centre + direction * radius);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour.lighter(140));
    painter.drawEllipse(centre, 2, 2);
}

void independenceDay(QPainter& painter) {
    // The night sky fills the whole canvas, so unlike the other holiday pictures this one has no
    // transparent area.
    painter.fillRect(QRectF(0, 0, 54, 70), QColor(20, 24, 60));
    burst(painter, QPointF(15, 14), 12, QColor(240, 60, 60));
    burst(painter, QPointF(40, 20), 13, QColor(250, 220, 90));
    burst(painter, QPointF(27, 36), 9, QColor(120, 170, 255));
    // A small flag of the same design as the R_USAFLAG entry stands at the bottom, below the
    // bursts.
    painter.drawImage(QPointF(9, 47), paintFlag(flagDesign(3, 34), QSize(36, 20)));
}

void guitar(QPainter& painter) {
    painter.save();
    // Every part of the guitar is drawn around (27, 35) and turned 35° clockwise on screen. The
    // final restore undoes this so later drawing is unaffected.
    painter.translate(27, 35);
    painter.rotate(35);
    painter.setPen(outline(palette::ink, 1));
    painter.setBrush(QColor(60, 40, 30));
    painter.drawRect(QRectF(-2.5, -33, 5, 30));
    painter.drawRoundedRect(QRectF(-4, -37, 8, 7), 2, 2);
    QPainterPath body;
    body.addEllipse(QRectF(-12, -6, 24, 20));
    body.addEllipse(QRectF(-15, 8, 30, 26));
    painter.setBrush(QColor(196, 110, 40));
    // The two body ellipses overlap. simplified merges them into one outline, so no seam is drawn
    // inside the body.
    painter.drawPath(body.simplified());
    painter.setBrush(palette::ink);
    painter.drawEllipse(QPointF(0, 10), 5, 5);
    painter.setBrush(palette::goldDark);
    painter.drawRect(QRectF(-7, 22, 14, 3));
    painter.setPen(QPen(palette::goldLight, 0.5));
    // Three strings run from the head (−35) to the bridge bar at 22–25 in the rotated frame, drawn
    // over everything else.
    for (const double x : {-1.5, 0.0, 1.5}) painter.drawLine(QPointF(x, -35), QPointF(x, 23));
    painter.restore();
}

void dove(QPainter& painter) {
    painter.setPen(outline(QColor(90, 110, 140), 1.2));
    painter.setBrush(Qt::white);
    QPainterPath body;
    body.moveTo(8, 44);
    body.cubicTo(14, 30, 34, 30, 42, 28);
    body.cubicTo(46, 24, 52, 26, 52, 30);
    body.lineTo(55, 32);
    body.lineTo(50, 33);
    body.cubicTo(46, 44, 30, 50, 18, 48);
    body.lineTo(2, 58);
    body.lineTo(6, 48);
    body.closeSubpath();
    // The body path runs along the back to the head, round the beak's point at (55, 32), under the
    // belly, out to the tail tip (2, 58), and closes.
    painter.drawPath(body);
    QPainterPath wing;
    wing.moveTo(22, 38);
    wing.cubicTo(18, 20, 22, 8, 34, 2);
    wing.cubicTo(32, 16, 36, 28, 34, 36);
    wing.closeSubpath();
    // The wing is drawn after the body, so it sits on top of it.
    painter.drawPath(wing);
    painter.setBrush(palette::ink);
    painter.drawEllipse(QPointF(47, 29), 1.2, 1.2);
    // The olive twig in its beak.
    painter.setPen(outline(leafDark, 1.2));
    painter.drawLine(QPointF(53, 33), QPointF(44, 44));
    painter.setBrush(leafGreen);
    // Three small leaves along the twig, which runs from the beak (53, 33) down to (44, 44).
    for (const QPointF& leaf : {QPointF(50, 38), QPointF(46, 42), QPointF(48, 43)}) painter.drawEllipse(leaf, 2.5, 1.5);
}

void computer(QPainter& painter) {
    painter.setPen(outline(palette::ink, 1.2));
    painter.setBrush(QColor(200, 200, 210));
    // The case is drawn first, then the screen inset 4 pixels inside it, then the stand, the base
    // and the keyboard below.
    painter.drawRoundedRect(QRectF(3, 8, 48, 38), 3, 3);
    painter.setBrush(QColor(10, 40, 30));
    painter.drawRect(QRectF(7, 12, 40, 30));
    painter.setBrush(QColor(170, 170, 180));
    painter.drawRect(QRectF(22, 46, 10, 6));
    painter.drawRoundedRect(QRectF(10, 52, 34, 5), 2, 2);
    painter.drawRoundedRect(QRectF(4, 59, 46, 9), 2, 2);
    QFont code(QStringLiteral("DejaVu Sans Mono"));
    code.setPixelSize(11);
    code.setBold(true);
    painter.setFont(code);
    painter.setPen(QColor(80, 240, 120));
    // Two lines of text split the screen's 30-pixel height into overlapping 15-pixel bands at y 12
    // and 26.
    painter.drawText(QRectF(7, 12, 40, 15), Qt::AlignCenter, QStringLiteral("256"));
    painter.drawText(QRectF(7, 26, 40, 15), Qt::AlignCenter, QStringLiteral("</>"));
}

void glassesAndCane(QPainter& painter) {
    painter.setPen(QPen(QColor(120, 70, 30), 4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(40, 66), QPointF(40, 18));
    // Angle 0 with a 180° span draws the upper half of the circle, the cane's hook, joining the
    // shaft's top at x 48.
    painter.drawArc(QRectF(28, 8, 20, 20), 0, 180 * 16);
    painter.setPen(outline(palette::ink, 1.8));
    // An alpha of 160 lets the cane and anything else drawn earlier show through the lenses.
    painter.setBrush(QColor(200, 230, 255, 160));
    painter.drawEllipse(QRectF(2, 34, 15, 12));
    painter.drawEllipse(QRectF(21, 34, 15, 12));
    painter.drawLine(QPointF(17, 39), QPointF(21, 39));
    // A rose beside them.
    painter.setPen(outline(leafDark, 1.4));
    painter.drawLine(QPointF(12, 66), QPointF(14, 52));
    painter.setBrush(QColor(226, 36, 60));
    painter.setPen(outline(palette::wineDark, 1));
    painter.drawEllipse(QPointF(14, 52), 5, 4.5);
}

void blackboard(QPainter& painter) {
    painter.setPen(outline(QColor(120, 70, 30), 3));
    painter.setBrush(QColor(26, 70, 46));
    painter.drawRect(QRectF(3, 8, 48, 34));
    painter.setPen(outline(QColor(120, 70, 30), 2.5));
    painter.drawLine(QPointF(12, 42), QPointF(6, 68));
    painter.drawLine(QPointF(42, 42), QPointF(48, 68));
    painter.setFont(decorFont(14, 0));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(3, 8, 48, 18), Qt::AlignCenter, QStringLiteral("2+2=4"));
    painter.drawText(QRectF(3, 24, 48, 18), Qt::AlignCenter, QStringLiteral("\u221A9=3"));
    painter.setPen(outline(palette::ink, 1));
    painter.setBrush(QColor(230, 80, 60));
    // The apple sits on the floor between the easel's legs, drawn after the board and legs.
    painter.drawEllipse(QRectF(18, 50, 16, 16));
    painter.setPen(outline(leafDark, 1.5));
    painter.drawLine(QPointF(26, 50), QPointF(28, 45));
}

void jackOLantern(QPainter& painter) {
    painter.setPen(outline(leafDark, 2.5));
    painter.drawLine(QPointF(27, 22), QPointF(30, 12));
    painter.setPen(outline(QColor(150, 60, 10), 1.2));
    // The middle lobe comes last in the list, so it is drawn over the two side lobes and shows as
    // the front.
    for (const QRectF& lobe : {QRectF(4, 22, 26, 42), QRectF(24, 22, 26, 42), QRectF(14, 20, 26, 46)}) {
        // Each lobe gets its own gradient, centred (4, 6) up and left of that lobe's centre.
        QRadialGradient glow(lobe.center() - QPointF(4, 6), 24);
        glow.setColorAt(0, pumpkin.lighter(130));
        glow.setColorAt(1, pumpkin.darker(120));
        painter.setBrush(glow);
        painter.drawEllipse(lobe);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 20, 0));
    painter.drawPolygon(QPolygonF({QPointF(12, 36), QPointF(22, 36), QPointF(17, 28)}));
    painter.drawPolygon(QPolygonF({QPointF(32, 36), QPointF(42, 36), QPointF(37, 28)}));
    QPainterPath mouth;
    mouth.moveTo(10, 46);
    // The teeth zigzag from x 14 to 44 in steps of 6, alternating between y 50 and 46. The
    // quadratic curve back to (10, 46) then closes the mouth's lower lip.
    for (int tooth = 0; tooth < 6; ++tooth) mouth.lineTo(14 + tooth * 6, tooth % 2 == 0 ? 50 : 46);
    mouth.lineTo(44, 46);
    mouth.quadTo(27, 66, 10, 46);
    painter.drawPath(mouth);
}

void turkey(QPainter& painter) {
    const QColor feathers[] = {QColor(200, 60, 30), QColor(230, 150, 40), QColor(140, 80, 30), QColor(240, 200, 60)};
    painter.setPen(outline(palette::ink, 0.8));
    // Nine feathers rotated from −80° to 80° in 20° steps about (27, 40), with colours cycling
    // through the four in feathers[]. They are drawn before the body so it covers their bases.
    for (int feather = 0; feather < 9; ++feather) {
        painter.save();
        painter.translate(27, 40);
        painter.rotate(-80 + feather * 20);
        painter.setBrush(feathers[feather % 4]);
        painter.drawEllipse(QRectF(-6, -36, 12, 30));
        painter.restore();
    }
    painter.setBrush(QColor(120, 70, 30));
    painter.drawEllipse(QRectF(14, 30, 26, 30));
    painter.drawEllipse(QRectF(21, 18, 12, 14));
    painter.setBrush(palette::gold);
    painter.drawPolygon(QPolygonF({QPointF(27, 24), QPointF(32, 26), QPointF(27, 28)}));
    painter.setBrush(QColor(226, 36, 36));
    painter.drawEllipse(QRectF(25, 27, 4, 7));
    painter.setBrush(palette::ink);
    painter.drawEllipse(QPointF(29, 22), 1.2, 1.2);
    painter.setPen(outline(palette::gold, 1.8));
    painter.drawLine(QPointF(23, 60), QPointF(22, 68));
    painter.drawLine(QPointF(31, 60), QPointF(32, 68));
}

void egg(QPainter& painter, const QRectF& box, const QColor& colour, const QColor& band) {
    QPainterPath shape;
    // The outline goes from the box's top down the right side to its bottom with one cubic, then
    // back up the left side with another.
    shape.moveTo(box.center().x(), box.top());
    shape.cubicTo(box.right(), box.top(), box.right(), box.bottom(), box.center().x(), box.bottom());
    shape.cubicTo(box.left(), box.bottom(), box.left(), box.top(), box.center().x(), box.top());
    // The shine's centre lies up and left by a fifth of the box in each direction. Its radius is
    // 0.7 of the height, so the lower edge keeps the base colour.
    QRadialGradient shine(box.center() - QPointF(box.width() / 5, box.height() / 5), box.height() * 0.7);
    shine.setColorAt(0, colour.lighter(150));
    shine.setColorAt(1, colour);
    painter.setPen(outline(colour.darker(170), 1));
    painter.setBrush(shine);
    painter.drawPath(shape);
    painter.save();
    // The bands are clipped to the egg's outline. The loop below may draw past box.right, and the
    // clip hides that. restore then removes the clip before the next egg.
    painter.setClipPath(shape);
    painter.setPen(QPen(band, 2.5));
    const double middle = box.center().y();
    painter.drawLine(QPointF(box.left(), middle - 5), QPointF(box.right(), middle - 5));
    painter.drawLine(QPointF(box.left(), middle + 5), QPointF(box.right(), middle + 5));
    painter.setPen(QPen(band, 1.2));
    // Zigzag teeth 5 pixels wide, each going from middle − 3 down to middle + 3 and back, between
    // the two straight bands at middle ± 5.
    for (double x = box.left(); x < box.right(); x += 5) {
        painter.drawLine(QPointF(x, middle - 3), QPointF(x + 2.5, middle + 3));
        painter.drawLine(QPointF(x + 2.5, middle + 3), QPointF(x + 5, middle - 3));
    }
    painter.restore();
}

void easterEggs(QPainter& painter) {
    painter.setPen(outline(leafDark, 1.2));
    painter.setBrush(leafGreen.lighter(120));
    painter.drawEllipse(QRectF(1, 54, 52, 14));
    // The large red egg is drawn first, so the smaller blue egg drawn next sits in front of it.
    egg(painter, QRectF(18, 14, 30, 42), QColor(210, 30, 30), palette::goldLight);
    egg(painter, QRectF(4, 30, 22, 30), QColor(60, 110, 210), Qt::white);
    // A sprig of willow behind the eggs.
    painter.setPen(outline(QColor(120, 70, 30), 1.2));
    painter.drawLine(QPointF(6, 28), QPointF(22, 2));
    painter.setPen(outline(QColor(200, 200, 190), 0.8));
    painter.setBrush(Qt::white);
    // Four buds step up the twig, at x 9, 13, 17, 21 and y 23, 16.5, 10, 3.5.
    for (int bud = 0; bud < 4; ++bud) painter.drawEllipse(QPointF(9 + bud * 4, 23 - bud * 6.5), 2.2, 3);
}

// Adds each bar as a rectangle. simplified then merges the overlaps into one outline, so the
// crossings show no inner edges.
QPainterPath barCross(const std::vector<QRectF>& bars) {
    QPainterPath cross;
    for (const QRectF& bar : bars) cross.addRect(bar);
    return cross.simplified();
}

void goldenCross(QPainter& painter, const QPainterPath& cross) {
    // The metal gradient runs diagonally across the whole 54 by 70 canvas, independent of the
    // cross's shape.
    QLinearGradient metal(0, 0, 54, 70);
    metal.setColorAt(0, palette::goldLight);
    metal.setColorAt(0.5, palette::gold);
    metal.setColorAt(1, palette::goldDark);
    QRadialGradient halo(QPointF(27, 30), 30);
    halo.setColorAt(0, QColor(255, 240, 180, 200));
    halo.setColorAt(1, QColor(255, 240, 180, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    // The halo is a pen-less circle whose gradient fades to full transparency at radius 30 around
    // (27, 30). It is drawn before the cross, so it glows behind it.
    painter.drawEllipse(QRectF(-3, 0, 60, 60));
    painter.setPen(outline(palette::goldDark, 1.2));
    painter.setBrush(metal);
    painter.drawPath(cross);
}

// Three bars, the lowest slanting.
void orthodoxCross(QPainter& painter) {
    // A vertical post (x 24–30, y 2–68), a short upper bar, and a wider main bar at y 20–26.
    QPainterPath cross = barCross({QRectF(24, 2, 6, 66), QRectF(17, 10, 20, 4), QRectF(8, 20, 38, 6)});
    QPainterPath foot;
    // The slanted foot rises from left to right: its left end spans y 50–55 and its right end y
    // 42–47.
    foot.addPolygon(QPolygonF({QPointF(14, 50), QPointF(40, 42), QPointF(40, 47), QPointF(14, 55)}));
    // The foot is a separate polygon, so it is united with the bars and simplified again to give
    // one outline.
    goldenCross(painter, cross.united(foot).simplified());
}

void latinCross(QPainter& painter) {
    goldenCross(painter, barCross({QRectF(23, 2, 8, 66), QRectF(9, 16, 36, 8)}));
}

// The star of Bethlehem over a candle.
void christmas(QPainter& painter) {
    painter.setPen(outline(palette::goldDark, 1));
    painter.setBrush(palette::goldLight);
    // The star is centred at (27, 16) in the upper part of the canvas, above the candle.
    painter.drawPath(starPath(QPointF(27, 16), 15, 5, 8));
    painter.setPen(QPen(QColor(252, 226, 150, 180), 1));
    for (int ray = 0; ray < 4; ++ray) {
        // Four thin rays at 45°, 135°, 225° and 315°, each 22 pixels long from the star's centre.
        const double angle = ray * std::numbers::pi / 2 + std::numbers::pi / 4;
        painter.drawLine(QPointF(27, 16), QPointF(27 + 22 * std::cos(angle), 16 + 22 * std::sin(angle)));
    }
    painter.setPen(outline(palette::wineDark, 1));
    painter.setBrush(QColor(226, 36, 36));
    painter.drawRect(QRectF(21, 42, 12, 24));
    painter.setBrush(QColor(255, 200, 40));
    QPainterPath flame;
    flame.moveTo(27, 30);
    // The flame spans y 30–41 and sits just above the candle, whose top is at y 42.
    flame.quadTo(33, 38, 27, 41);
    flame.quadTo(21, 38, 27, 30);
    painter.setPen(outline(pumpkin, 0.8));
    painter.drawPath(flame);
    painter.setPen(outline(leafDark, 1));
    painter.setBrush(leafGreen);
    painter.drawEllipse(QRectF(8, 60, 18, 8));
    painter.drawEllipse(QRectF(28, 60, 18, 8));
}

// Plain drawing functions convert to Draw directly, while the flag entries hold the closures from
// flagOnPole. std::less<> lets find take other string types without building a std::string.
std::map<std::string, Draw, std::less<>> holidayDrawings() {
    return {
        {"R_NEWYEAR", newYearTree},
        {"R_USAFLAG", flagOnPole(flagDesign(3, 34))},
        {"R_RUSFLAG", flagOnPole(flagDesign(1, 1))},
        {"R_FRAFLAG", flagOnPole(flagDesign(1, 15))},
        {"R_DEUFLAG", flagOnPole(flagDesign(1, 16))},
        {"R_ISPFLAG", flagOnPole(flagDesign(1, 43))},
        {"R_ENGFLAG", flagOnPole(flagDesign(1, 48))},
        {"R_RUSZNAN", openBook},
        {"R_RUSORDN", order},
        {"R_LOVE000", hearts},
        {"R_RUSGEOR", georgeRibbon},
        {"R_8MARCH0", eighthOfMarch},
        {"R_USAPATR", shamrock},
        {"R_1April0", jester},
        {"R_1May000", mayDay},
        {"R_BABY000", balloons},
        {"R_FRAMUS0", musicNotes},
        {"R_USA4JUL", independenceDay},
        {"R_USAELVI", guitar},
        {"R_WAR0000", dove},
        {"R_ALLPROG", computer},
        {"R_OLD0000", glassesAndCane},
        {"R_TEACHER", blackboard},
        {"R_HALLO00", jackOLantern},
        {"R_USABLAG", turkey},
        {"R_PASHA00", easterEggs},
        {"R_PRAKRES", orthodoxCross},
        {"R_KATKRES", latinCross},
        {"R_ROGDEST", christmas},
    };
}

// The animals' characters, in the order of the calendar's Eastern-year pictures.
const std::map<std::string, QString, std::less<>>& easternCharacters() {
    // A function-local static, built on its first call and reused after that. The find and end
    // calls in calendarPicture therefore compare iterators of the same map.
    static const std::map<std::string, QString, std::less<>> characters = {
        {"R_VOSMONK", QStringLiteral("猴")}, {"R_VOSPETU", QStringLiteral("鸡")}, {"R_VOSDOG0", QStringLiteral("狗")},
        {"R_VOSPIG0", QStringLiteral("猪")}, {"R_VOSKRIS", QStringLiteral("鼠")}, {"R_VOSBULL", QStringLiteral("牛")},
        {"R_VOSTIGR", QStringLiteral("虎")}, {"R_VOSRABB", QStringLiteral("兔")}, {"R_VOSDRAG", QStringLiteral("龙")},
        {"R_VOSSNAK", QStringLiteral("蛇")}, {"R_VOSHORS", QStringLiteral("马")}, {"R_VOSKOZA", QStringLiteral("羊")}};
    return characters;
}

QImage calendarPicture(const std::string& name, const std::map<std::string, Draw, std::less<>>& holidays) {
    if (name == calendar::pageBackground) return pageBackground();
    // Only four-character names that start with "R_" and have a digit third can reach this branch.
    // Every Eastern and holiday key is longer, so they never match it. For "R_05", stoi("05")
    // gives 5 and zodiacPicture receives sign 4.
    if (name.size() == 4 && name.starts_with("R_") && std::isdigit(static_cast<unsigned char>(name[2])) != 0) {
        return zodiacPicture(std::stoi(name.substr(2)) - 1);
    }
    if (const auto eastern = easternCharacters().find(name); eastern != easternCharacters().end()) {
        return easternYearPicture(eastern->second);
    }
    // The stored Draw is run by drawn on a fresh 54 by 70 canvas each time, so no image is shared
    // between names.
    if (const auto holiday = holidays.find(name); holiday != holidays.end()) return drawn(pictureSize, holiday->second);
    // A name with no matching drawing stops the build here rather than producing a blank resource.
    throw std::logic_error("no drawing for the calendar picture " + name);
}

}  // namespace

ResourceSet calendarPictures() {
    // The holiday map is built once and passed by reference, so it is not rebuilt for every
    // picture name.
    const auto holidays = holidayDrawings();
    ResourceSet set;
    for (const std::string& name : calendar::calendarPictureNames()) {
        // Resources keep the order of calendarPictureNames. Each image is paired with its name by
        // pngResource.
        set.push_back(pngResource(name, calendarPicture(name, holidays)));
    }
    return set;
}

}  // namespace torlin::respack::pictures
