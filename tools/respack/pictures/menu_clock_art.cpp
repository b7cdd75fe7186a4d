/*
 * Draws the menu clock's pictures and gathers them, as PNG resources, into the set menuClockArt
 * returns: a gilt face, ten seven-segment digits and a minus sign in each of seven colours, the
 * blue set's colon, two edition icons and six twinkle frames. Each digit is built by segmentDigit
 * from seven bars shaped by segmentBar, and is lit by the letters listed for it in digitSegments.
 * The twinkle frames are painted with alpha, then flattened onto an opaque green key colour, with
 * their kept edges blended towards a dark matte.
 */
#include "respack/pictures/palette.h"
#include "respack/pictures/picture_generators.h"
#include "respack/pictures/resource_encoding.h"
#include "respack/pictures/shapes.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace torlin::respack::pictures {

namespace {

// Every digit image is this tall; segmentDigit derives the top, bottom and middle of the segment
// layout from it.
constexpr int digitHeight = 40;
// The width the digit's segments are laid out for; a wider image splits the extra width evenly
// into the two side margins.
constexpr int digitWidth = 18;

// Segments a to g of the digits 0-9, and the minus sign.
constexpr std::array<const char*, 10> digitSegments{"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                                    "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};
// Only segment g, the middle bar, so the minus is the digit layout with the centre lit.
constexpr const char* minusSegments = "g";

// The glass of the face: light only inside, so its dark gaps between segments are the glass too.
const QColor glassTop(26, 30, 38);
// Stops of the glass gradient in clockFace, running from y 5 at the top to y 59 at the bottom.
const QColor glassBottom(6, 8, 12);

// One lit segment as a pointed bar from `from` to `to`.
QPainterPath segmentBar(QPointF from, QPointF to, double thickness) {
    // `from` and `to` must differ, since their distance is the divisor for the unit vector.
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    const QPointF unit = along / length;
    // The unit vector turned a quarter turn and scaled to half the thickness, so the two long
    // sides lie `thickness` apart.
    const QPointF across(-unit.y() * thickness / 2, unit.x() * thickness / 2);
    // The tip offset has the same length as `across`, so each end closes in a right-angled point.
    const QPointF tip = unit * (thickness / 2);
    QPainterPath bar;
    // The outline runs from the `from` point along one long side to the `to` point and back along
    // the other, which makes the path symmetric about its ends.
    bar.moveTo(from);
    bar.lineTo(from + tip + across);
    bar.lineTo(to - tip + across);
    bar.lineTo(to);
    bar.lineTo(to - tip - across);
    bar.lineTo(from + tip - across);
    bar.closeSubpath();
    return bar;
}

// A seven-segment digit leaning a little to the right, as LED clocks do: the lit segments
// glow in `colour`, the dark ones stay faintly visible.
QImage segmentDigit(int width, const char* lit, const QColor& colour) {
    QImage image = transparentCanvas(width, digitHeight);
    QPainter painter(&image);
    smoothen(painter);
    const double slant = 0.09;
    const double thickness = 3.6;
    // With width 18 the bars run from x 2.6 to 15.4; with width 19 from 3.1 to 15.9. The digit
    // keeps its 12.8 span and stays centred.
    const double left = 2.6 + (width - digitWidth) / 2.0;
    const double right = width - 2.6 - (width - digitWidth) / 2.0;
    const double top = 2.5;
    const double bottom = digitHeight - 2.5;
    const double middle = digitHeight / 2.0;
    // Shears each point sideways by its distance above the middle: the top row (y 2.5) moves 1.575
    // right and the bottom row 1.575 left, so the digit leans right.
    const auto at = [&](double x, double y) { return QPointF(x + (middle - y) * slant, y); };
    // Pulls each bar's ends 0.7 away from the corners, so neighbouring segments do not touch.
    const double gap = 0.7;
    // Index i is segment 'a' + i: top, upper right, lower right, bottom, lower left, upper left,
    // middle. Vertical bars are listed top end first.
    const std::array<QPainterPath, 7> segments{segmentBar(at(left + gap, top), at(right - gap, top), thickness),
                                               segmentBar(at(right, top + gap), at(right, middle - gap), thickness),
                                               segmentBar(at(right, middle + gap), at(right, bottom - gap), thickness),
                                               segmentBar(at(left + gap, bottom), at(right - gap, bottom), thickness),
                                               segmentBar(at(left, middle + gap), at(left, bottom - gap), thickness),
                                               segmentBar(at(left, top + gap), at(left, middle - gap), thickness),
                                               segmentBar(at(left + gap, middle), at(right - gap, middle), thickness)};
    // Copied so find can test each letter. Letters outside a–g are never looked up.
    const std::string on = lit;
    painter.setPen(Qt::NoPen);
    // Unlit segments are painted first as faint ghosts at alpha 34, so the lit pass draws over any
    // place where they meet.
    for (std::size_t index = 0; index < segments.size(); ++index) {
        if (on.find(static_cast<char>('a' + index)) != std::string::npos) continue;
        QColor ghost = colour;
        ghost.setAlpha(34);
        painter.setBrush(ghost);
        painter.drawPath(segments[index]);
    }
    for (std::size_t index = 0; index < segments.size(); ++index) {
        if (on.find(static_cast<char>('a' + index)) == std::string::npos) continue;
        // A soft halo first, then the bar with a bright core.
        QColor halo = colour;
        // The outline is stroked 2.2 wide. The fill that follows covers its inner half, leaving a
        // glow outside the bar.
        halo.setAlpha(70);
        painter.setPen(QPen(halo, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(segments[index]);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPath(segments[index]);
        // A 1-pixel line in a lighter tint runs down the bar's middle as its bright core.
        painter.setPen(QPen(colour.lighter(150), 1.0, Qt::SolidLine, Qt::RoundCap));
        const QRectF bounds = segments[index].boundingRect();
        // Horizontal bars (a, d, g) are unsheared, so their bounding box's centre line, inset 2
        // pixels at each end, follows them.
        if (bounds.width() > bounds.height()) {
            painter.drawLine(QPointF(bounds.left() + 2, bounds.center().y()),
                             QPointF(bounds.right() - 2, bounds.center().y()));
        } else {
            // Slanted vertical bars need their own axis. By the path's symmetry, 0% is the `from`
            // tip and 50% the `to` tip. Trimming 20% at each end leaves the core on the middle
            // 60%.
            const QPointF upper = segments[index].pointAtPercent(0.0);
            const QPointF lower = segments[index].pointAtPercent(0.5);
            painter.drawLine(upper + (lower - upper) * 0.2, lower - (lower - upper) * 0.2);
        }
        painter.setPen(Qt::NoPen);
    }
    return image;
}

// The colon of the clock: two glowing dots, 3 pixels wide.
QImage colon(const QColor& colour) {
    // 3 pixels wide and 27 tall; the two dots are centred at y 7 and y 20, each a 3 by 3.6 rounded
    // bar with a lighter oval core.
    QImage image = transparentCanvas(3, 27);
    QPainter painter(&image);
    smoothen(painter);
    painter.setPen(Qt::NoPen);
    for (const double y : {7.0, 20.0}) {
        painter.setBrush(colour);
        painter.drawRoundedRect(QRectF(0, y - 1.8, 3, 3.6), 1.2, 1.2);
        painter.setBrush(colour.lighter(150));
        painter.drawEllipse(QPointF(1.5, y), 0.7, 0.9);
    }
    return image;
}

// The face of the clock and the panel: a gilt bezel round dark glass with a gloss on top.
QImage clockFace() {
    // 115 by 64. The bezel gradient runs light at the top to dark at the bottom.
    QImage image = transparentCanvas(115, 64);
    QPainter painter(&image);
    smoothen(painter);
    QLinearGradient rim(0, 0, 0, 64);
    rim.setColorAt(0, palette::goldLight);
    rim.setColorAt(0.5, palette::gold);
    rim.setColorAt(1, palette::goldDark);
    painter.setPen(QPen(palette::ink, 1.2));
    painter.setBrush(rim);
    // Inset 0.6, half the pen's width, so the 1.2-wide outline stays inside the image.
    painter.drawRoundedRect(QRectF(0.6, 0.6, 113.8, 62.8), 10, 10);
    QLinearGradient glass(0, 5, 0, 59);
    glass.setColorAt(0, glassTop);
    glass.setColorAt(1, glassBottom);
    painter.setPen(QPen(palette::goldDark.darker(150), 1));
    painter.setBrush(glass);
    // The glass sits 5 pixels in, matching the y 5 to 59 span of its gradient.
    painter.drawRoundedRect(QRectF(5, 5, 105, 54), 7, 7);
    QLinearGradient gloss(0, 5, 0, 30);
    gloss.setColorAt(0, QColor(255, 255, 255, 46));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    // The gloss covers the upper part of the glass and fades to fully transparent at y 30.
    painter.drawRoundedRect(QRectF(7, 6.5, 101, 22), 6, 6);
    // Four rivets in the bezel's corners.
    for (const QPointF rivet : {QPointF(4, 4), QPointF(111, 4), QPointF(4, 60), QPointF(111, 60)}) {
        // The pen is still NoPen from the gloss, so the rivets have no outline. Their highlight
        // sits half a pixel up and left.
        QRadialGradient head(rivet - QPointF(0.5, 0.5), 2.2);
        head.setColorAt(0, palette::cream);
        head.setColorAt(1, palette::goldDark);
        painter.setBrush(head);
        painter.drawEllipse(rivet, 1.6, 1.6);
    }
    return image;
}

// A window of four panes in a wooden frame, for the computer edition.
QImage windowIcon() {
    QImage image = transparentCanvas(48, 48);
    QPainter painter(&image);
    smoothen(painter);
    painter.setPen(QPen(palette::ink, 2));
    painter.setBrush(palette::goldDark);
    // The frame fills x and y from 4 to 44, drawn under the panes with a 2-pixel ink outline.
    painter.drawRoundedRect(QRectF(4, 4, 40, 40), 4, 4);
    // Each pane is 13.5 square. 9 + 13.5 = 22.5 and the next starts at 25.5, leaving 3-pixel bars
    // between the panes and a 5-pixel frame outside them.
    const std::array<QRectF, 4> panes{QRectF(9, 9, 13.5, 13.5), QRectF(25.5, 9, 13.5, 13.5),
                                      QRectF(9, 25.5, 13.5, 13.5), QRectF(25.5, 25.5, 13.5, 13.5)};
    painter.setPen(QPen(palette::ink, 1));
    for (const QRectF& pane : panes) {
        QLinearGradient glass(pane.topLeft(), pane.bottomRight());
        glass.setColorAt(0, QColor(190, 230, 255));
        glass.setColorAt(1, QColor(40, 110, 200));
        painter.setBrush(glass);
        painter.drawRect(pane);
        // save/restore keep the 1-pixel ink pen for the next pane's outline after the highlight
        // stroke.
        painter.save();
        painter.setPen(QPen(QColor(255, 255, 255, 170), 1.6));
        painter.drawLine(pane.topLeft() + QPointF(3, 8), pane.topLeft() + QPointF(8, 3));
        painter.restore();
    }
    return image;
}

// A small tin robot, for the mobile edition.
QImage robotIcon() {
    QImage image = transparentCanvas(48, 48);
    QPainter painter(&image);
    smoothen(painter);
    const QColor steel(176, 188, 204);
    // The gradient spans the whole 48 by 48 canvas, so each body part shows a different stretch of
    // it.
    QLinearGradient metal(0, 0, 48, 48);
    metal.setColorAt(0, steel.lighter(125));
    metal.setColorAt(1, steel.darker(140));
    painter.setPen(QPen(palette::ink, 1.6));
    // The antenna stem is drawn first, so its ball and the head cover its ends. The same ink pen
    // then outlines every metal part.
    painter.drawLine(QPointF(24, 4), QPointF(24, 10));
    painter.setBrush(palette::wine);
    painter.drawEllipse(QPointF(24, 4), 2.8, 2.8);
    painter.setBrush(metal);
    painter.drawRoundedRect(QRectF(11, 10, 26, 17), 4, 4);
    painter.drawRoundedRect(QRectF(13, 29, 22, 14), 3, 3);
    painter.drawRoundedRect(QRectF(5, 30, 6, 11), 2.5, 2.5);
    painter.drawRoundedRect(QRectF(37, 30, 6, 11), 2.5, 2.5);
    // Eyes, mouth and button are filled without outlines.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 214, 64));
    painter.drawRect(QRectF(16, 15, 5, 5));
    painter.drawRect(QRectF(27, 15, 5, 5));
    painter.setBrush(palette::ink);
    painter.drawRect(QRectF(18, 22.5, 12, 1.6));
    painter.setBrush(palette::navy);
    painter.drawEllipse(QPointF(24, 36), 3.2, 3.2);
    return image;
}

// A twinkling light: a four-rayed star whose size and colour follow `frame` round a cycle
// of six. The light is keyed on green, so its edge is blended towards the dark menu
// backgrounds instead of towards the key.
QImage twinkle(int frame) {
    const QColor key(0, 128, 0);
    const QColor matte(34, 52, 44);
    // Rises from 0 at frame 0 to 1 at frame 3 and falls back. For example, reach goes from 3.5 to
    // 14 over that half cycle.
    const double strength = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * frame / 6.0);
    QImage light = transparentCanvas(20, 30);
    {
        QPainter painter(&light);
        smoothen(painter);
        painter.setPen(Qt::NoPen);
        const QPointF centre(10, 15);
        // Even frames use goldLight and odd frames a near-white, so the colour flickers as the
        // star grows.
        const QColor warm = frame % 2 == 0 ? palette::goldLight : QColor(255, 250, 236);
        const double reach = 3.5 + 10.5 * strength;
        // The rays turn a little each frame, so that no two frames are alike.
        painter.translate(centre);
        // 7.5 degrees a frame, so frame 5 stands at 37.5 degrees.
        painter.rotate(frame * 7.5);
        painter.translate(-centre);
        painter.setBrush(warm);
        painter.drawPath(starPath(centre, reach, 1.2 + 0.5 * strength, 4));
        // A second, shorter star turned a further 45 degrees puts short rays between the long
        // ones.
        painter.save();
        painter.translate(centre);
        painter.rotate(45);
        painter.translate(-centre);
        painter.drawPath(starPath(centre, reach * 0.45, 1.0, 4));
        painter.restore();
        QRadialGradient core(centre, 2.5 + 2.5 * strength);
        core.setColorAt(0, Qt::white);
        core.setColorAt(1, warm);
        painter.setBrush(core);
        painter.drawEllipse(centre, 1.6 + 1.4 * strength, 1.6 + 1.4 * strength);
    }
    // This format has no alpha, so transparency is carried by the key colour alone.
    QImage keyed(20, 30, QImage::Format_RGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        for (int x = 0; x < keyed.width(); ++x) {
            const QColor pixel = light.pixelColor(x, y);
            // Pixels below alpha 96 of 255 become pure key, which drops the faint fringe. The rest
            // is mixed over the matte. For example, white at alpha 0.5 becomes about (145, 154,
            // 150).
            if (pixel.alpha() < 96) {
                keyed.setPixelColor(x, y, key);
                continue;
            }
            const double a = pixel.alphaF();
            keyed.setPixelColor(x, y,
                                QColor::fromRgbF(static_cast<float>(pixel.redF() * a + matte.redF() * (1 - a)),
                                                 static_cast<float>(pixel.greenF() * a + matte.greenF() * (1 - a)),
                                                 static_cast<float>(pixel.blueF() * a + matte.blueF() * (1 - a))));
        }
    }
    return keyed;
}

}  // namespace

ResourceSet menuClockArt() {
    ResourceSet set;
    // The image order is the face, then 77 digit images, the colon, the two icons and six twinkle
    // frames: 87 in all.
    set.push_back(pngResource("GClockBG", clockFace()));
    // The clock's own blue, then one colour a panel mode.
    const std::array<std::pair<const char*, QColor>, 7> digitSets{{{"GBClock", QColor(70, 170, 255)},
                                                                   {"GRClock", QColor(255, 56, 48)},
                                                                   {"GAClock", QColor(40, 236, 236)},
                                                                   {"GGClock", QColor(70, 240, 90)},
                                                                   {"GYClock", QColor(255, 220, 40)},
                                                                   {"GVClock", QColor(200, 110, 255)},
                                                                   {"GNClock", QColor(255, 150, 40)}}};
    // Each colour stem yields stem0 to stem9 and then stem plus "M" for the minus.
    for (const auto& [stem, colour] : digitSets) {
        for (int digit = 0; digit <= 9; ++digit) {
            // The clock's four is one pixel wider.
            const bool clockFour = digit == 4 && std::string(stem) == "GBClock";
            const int width = clockFour ? digitWidth + 1 : digitWidth;
            set.push_back(pngResource(stem + std::to_string(digit),
                                      segmentDigit(width, digitSegments[static_cast<std::size_t>(digit)], colour)));
        }
        set.push_back(pngResource(std::string(stem) + "M", segmentDigit(digitWidth, minusSegments, colour)));
    }
    // Only the blue set gets a colon, named GBClockP.
    set.push_back(pngResource("GBClockP", colon(digitSets[0].second)));
    set.push_back(pngResource("Windows", windowIcon()));
    set.push_back(pngResource("Android", robotIcon()));
    // "Account48" is the general count window's picture too, drawn with it.
    for (int frame = 0; frame < 6; ++frame) {
        // GTwinkle0 to GTwinkle5, one for each step of the six-frame cycle.
        set.push_back(pngResource("GTwinkle" + std::to_string(frame), twinkle(frame)));
    }
    return set;
}

}  // namespace torlin::respack::pictures
