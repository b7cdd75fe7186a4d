/*
 * Paints the language-free pieces of the window designs with QPainter and hands each picture to
 * pngResource under a fixed resource name. Each helper draws one picture on a transparent canvas
 * and returns it. windowDesignPieces is the only public entry and calls the helpers in a fixed
 * order. It builds the plates and ribbons in loops that take their names from their sizes. The
 * helpers share only the palette colours and the shape functions, and no state passes from one
 * picture to the next.
 */
#include "respack/pictures/card_drawing.h"
#include "respack/pictures/palette.h"
#include "respack/pictures/program_icon.h"
#include "respack/pictures/resource_encoding.h"
#include "respack/pictures/shapes.h"
#include "respack/pictures/window_design_art.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cstdio>
#include <string>

namespace torlin::respack::pictures {

namespace {

// Every parchment plate is 64 pixels high; only the width differs between the plates.
constexpr int plateHeight = 64;

// A parchment plate for the second design; the window letters its name in the middle, so
// only the ends carry ornament.
QImage capPlate(int width) {
    QImage image = transparentCanvas(width, plateHeight);
    QPainter painter(&image);
    smoothen(painter);
    // The panel is inset 3 pixels at the sides and 4 at top and bottom, so a 280-wide plate is 274
    // by 56 starting at (3, 4).
    const QRectF plate(3, 4, width - 6, plateHeight - 8);
    drawPanel(painter, plate, 12, palette::cream, palette::parchment, palette::gold, 3);
    QColor line = palette::wine;
    line.setAlpha(150);
    painter.setPen(QPen(line, 1.2));
    painter.setBrush(Qt::NoBrush);
    // A half-transparent wine line, 6 pixels inside the panel, frames the middle where the window
    // writes its name.
    painter.drawRoundedRect(plate.adjusted(6, 6, -6, -6), 8, 8);
    const double suit = 18;
    // Both suits are centred vertically: the panel's centre is at y 32, so an 18-pixel suit starts
    // at y 23.
    const double top = plate.center().y() - suit / 2;
    painter.fillPath(suitPath(Suit::Hearts, QRectF(plate.left() + 14, top, suit, suit)), palette::wine);
    // The spade mirrors the heart, sitting 14 pixels in from the panel's right edge.
    painter.fillPath(suitPath(Suit::Spades, QRectF(plate.right() - 14 - suit, top, suit, suit)), palette::ink);
    return image;
}

// A wine-red ribbon: a band in front, its swallow-tailed ends folded behind and below.
QImage ribbon(QSize size) {
    const double w = size.width();
    const double h = size.height();
    QImage image = transparentCanvas(size.width(), size.height());
    QPainter painter(&image);
    smoothen(painter);

    // The band is inset 22 pixels at each end and 10 at top and bottom. The tails start at 30% of
    // the height and reach 30 pixels past the band's ends. For a 280 by 90 ribbon the tails begin
    // at y 27.
    const double bandInset = 22;
    const double bandTop = 10;
    const double bandBottom = h - 10;
    const double tailTop = h * 0.3;
    const double tailWidth = 30;
    const double notch = 12;
    QLinearGradient tailFill(0, tailTop, 0, h);
    tailFill.setColorAt(0, palette::wine.darker(130));
    tailFill.setColorAt(1, palette::wineDark);
    painter.setPen(QPen(palette::goldDark, 1.5));
    painter.setBrush(tailFill);
    // Both tails are drawn before the band, so the band covers their inner ends. The lambda
    // mirrors each offset from the right edge on the second pass.
    for (const bool left : {true, false}) {
        const auto x = [&](double fromEdge) { return left ? fromEdge : w - fromEdge; };
        // The polygon runs from the outer top corner to 52 pixels in, down to the bottom, back
        // out, and then to a notch 12 pixels inward halfway down the tail. That notch is at y 58.5
        // for a 90-high ribbon and cuts the swallow tail.
        painter.drawPolygon(QPolygonF({QPointF(x(1), tailTop), QPointF(x(tailWidth + bandInset), tailTop),
                                       QPointF(x(tailWidth + bandInset), h - 1), QPointF(x(1), h - 1),
                                       QPointF(x(1 + notch), (tailTop + h) / 2)}));
        // The fold where the band turns behind.
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(40, 0, 6));
        // The dark triangle runs along the band's bottom edge from its end to 38.5 pixels in (22 +
        // 0.55 × 30), then down to the canvas bottom, shading the tail where it passes under the
        // band.
        const double foldEnd = bandInset + tailWidth * 0.55;
        painter.drawPolygon(QPolygonF(
            {QPointF(x(bandInset), bandBottom), QPointF(x(foldEnd), bandBottom), QPointF(x(foldEnd), h - 1)}));
        // Restoring brings back the gold outline and the tail gradient, which the second tail's
        // polygon needs.
        painter.restore();
    }

    // For a 280 by 90 ribbon the band is 236 by 70 at (22, 10).
    const QRectF band(bandInset, bandTop, w - 2 * bandInset, bandBottom - bandTop);
    QLinearGradient bandFill(0, band.top(), 0, band.bottom());
    bandFill.setColorAt(0, palette::wine.lighter(125));
    bandFill.setColorAt(0.45, palette::wine);
    bandFill.setColorAt(1, palette::wineDark);
    painter.setPen(QPen(palette::goldDark, 1.5));
    painter.setBrush(bandFill);
    painter.drawRect(band);
    // Gold stitching along both edges.
    QPen stitch(palette::goldLight, 1.4, Qt::DashLine);
    // Dash and gap lengths are counted in pen widths, so with a 1.4 pen they come out at about 4.2
    // and 2.8 pixels.
    stitch.setDashPattern({3, 2});
    painter.setPen(stitch);
    // The stitch lines run 4 pixels inside the band's top and bottom edges and stop 3 pixels short
    // of its ends.
    painter.drawLine(QPointF(band.left() + 3, band.top() + 4), QPointF(band.right() - 3, band.top() + 4));
    painter.drawLine(QPointF(band.left() + 3, band.bottom() - 4), QPointF(band.right() - 3, band.bottom() - 4));
    return image;
}

// The moving decorations of the purple design: card-suit ornaments on a clear ground.
QImage optionsDecoration() {
    QImage image = transparentCanvas(48, 48);
    QPainter painter(&image);
    smoothen(painter);
    // The gradient's centre at (20, 18) is up and left of the disc's centre at (24, 24), which
    // lights the disc from the upper left.
    QRadialGradient disc(QPointF(20, 18), 24);
    disc.setColorAt(0, palette::lilac.lighter(140));
    disc.setColorAt(1, palette::lilacDark);
    painter.setPen(QPen(palette::gold, 2.5));
    painter.setBrush(disc);
    painter.drawEllipse(QPointF(24, 24), 21.5, 21.5);
    const double side = 11;
    const QPointF places[] = {{24, 10}, {38, 24}, {24, 38}, {10, 24}};
    for (int index = 0; index < 4; ++index) {
        const QPointF centre = places[index];
        const Suit suit = allSuits[index];
        // Hearts and Diamonds are light red and the other suits cream, so all four show against
        // the lilac.
        const QColor colour = suit == Suit::Hearts || suit == Suit::Diamonds ? QColor(255, 96, 96) : palette::cream;
        painter.fillPath(suitPath(suit, QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side)), colour);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::goldLight);
    // The small star fills the middle between the four suits.
    painter.drawPath(starPath(QPointF(24, 24), 6, 2.6, 4));
    return image;
}

QImage advertsDecoration() {
    QImage image = transparentCanvas(48, 48);
    QPainter painter(&image);
    smoothen(painter);
    const QRectF card(13, 9, 22, 31);
    const struct {
        double angle;
        Suit suit;
        const char* rank;
    } fan[] = {{-20, Suit::Spades, "K"}, {0, Suit::Diamonds, "Q"}, {20, Suit::Hearts, "A"}};
    for (const auto& shown : fan) {
        // Saving and restoring around each card keeps the rotations from adding up. Without it the
        // angles would accumulate as −20, −20 and 0, instead of −20, 0 and 20.
        painter.save();
        // The cards turn about (24, 42), just below their shared bottom edge at y 40, so they fan
        // out from the base like a hand of cards. Translating there, rotating and translating back
        // turns the painter about that point.
        painter.translate(24, 42);
        painter.rotate(shown.angle);
        painter.translate(-24, -42);
        drawCardFace(painter, card, shown.suit, QString::fromLatin1(shown.rank));
        painter.restore();
    }
    painter.setPen(QPen(palette::goldDark, 1));
    painter.setBrush(palette::goldLight);
    // The star is drawn after the fan, so it lies on top of the cards in the upper right.
    painter.drawPath(starPath(QPointF(40, 8), 7, 3));
    return image;
}

QImage thanksDecoration() {
    QImage image = transparentCanvas(48, 48);
    QPainter painter(&image);
    smoothen(painter);
    // A single heart fills a 38-pixel square, nearly the whole 48-pixel canvas.
    const QPainterPath heart = suitPath(Suit::Hearts, QRectF(5, 6, 38, 38));
    QRadialGradient fill(QPointF(18, 16), 30);
    fill.setColorAt(0, QColor(255, 120, 120));
    fill.setColorAt(0.5, palette::wine.lighter(120));
    fill.setColorAt(1, palette::wineDark);
    painter.setPen(QPen(palette::gold, 2.5));
    painter.setBrush(fill);
    painter.drawPath(heart);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 110));
    // A half-transparent white ellipse at the upper left is the heart's highlight.
    painter.drawEllipse(QPointF(16, 17), 5, 3.5);
    painter.setPen(QPen(palette::goldDark, 1));
    painter.setBrush(palette::goldLight);
    painter.drawPath(starPath(QPointF(39, 9), 7, 3));
    return image;
}

// A faint row of suits, so the purple surfaces are not flat.
void drawSuitTrail(QPainter& painter, const QRectF& area, double side, int alpha) {
    QColor colour = palette::cream;
    colour.setAlpha(alpha);
    // Suits are spaced 1.8 sides apart, and count is how many fit. For the header's trail area,
    // 316 pixels wide with side 14, that is floor((316 − 14) / 25.2) + 1 = 12.
    const double step = side * 1.8;
    const int count = static_cast<int>((area.width() - side) / step) + 1;
    // The row is centred. Its span is (count − 1) steps plus one side, here 11 × 25.2 + 14 =
    // 291.2, and it starts half that span left of the area's centre.
    const double left = area.center().x() - ((count - 1) * step + side) / 2;
    for (int index = 0; index < count; ++index) {
        const QRectF box(left + index * step, area.center().y() - side / 2, side, side);
        // The suits repeat in allSuits order, every four positions.
        painter.fillPath(suitPath(allSuits[index % 4], box), colour);
    }
}

// The header band of a purple window; the window writes its title between the medallions.
QImage purpleTop() {
    constexpr int width = 460;
    constexpr int height = 70;
    QImage image = transparentCanvas(width, height);
    QPainter painter(&image);
    smoothen(painter);
    const QRectF band(2, 2, width - 4, height - 4);
    drawPanel(painter, band, 16, palette::lilac.lighter(115), palette::lilacDark, palette::gold, 3);
    // The trail keeps 70 pixels clear of each end, so it runs only between the medallions. Its
    // alpha of 28 keeps it faint.
    drawSuitTrail(painter, band.adjusted(70, 8, -70, -8), 14, 28);
    // The medallions are centred 36 pixels from each end with radius 21, covering x 15 to 57 and
    // 403 to 445. They stay clear of the trail, which starts at x 72.
    for (const double centreX : {36.0, width - 36.0}) {
        const QPointF centre(centreX, height / 2.0);
        // The gradient's centre is 5 pixels up and left of the medallion's centre, which lights it
        // from the upper left.
        QRadialGradient medal(centre - QPointF(5, 5), 22);
        medal.setColorAt(0, palette::goldLight);
        medal.setColorAt(1, palette::goldDark);
        painter.setPen(QPen(palette::ink, 1));
        painter.setBrush(medal);
        painter.drawEllipse(centre, 21, 21);
        // The left medallion holds a wine heart and the right one a dark lilac spade.
        const Suit suit = centreX < width / 2.0 ? Suit::Hearts : Suit::Spades;
        painter.fillPath(suitPath(suit, QRectF(centre.x() - 11, centre.y() - 11, 22, 22)),
                         suit == Suit::Hearts ? palette::wine : palette::lilacDark);
    }
    return image;
}

// A frame for nine-patch drawing: 16-pixel corners and edges that repeat along their length.
QImage purpleFrame() {
    constexpr int side = 64;
    constexpr double border = 16;
    QImage image = transparentCanvas(side, side);
    QPainter painter(&image);
    smoothen(painter);
    const QRectF outer(1, 1, side - 2, side - 2);
    // Inner lies 13 pixels inside outer, spanning 14 to 50 on each axis. The band between them
    // therefore stays within the 16-pixel border.
    const QRectF inner = outer.adjusted(border - 3, border - 3, -(border - 3), -(border - 3));
    QPainterPath ring;
    ring.addRoundedRect(outer, 10, 10);
    ring.addRect(inner);
    // Odd-even fill makes the inner rectangle a hole, so the ring fills only the band and the
    // centre stays transparent.
    ring.setFillRule(Qt::OddEvenFill);
    // Shaded only across the band, so every edge looks the same however far it is stretched.
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::lilac);
    painter.drawPath(ring);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette::lilac.lighter(135), 2));
    painter.drawRoundedRect(outer.adjusted(4, 4, -4, -4), 7, 7);
    painter.setPen(QPen(palette::lilacDark, 3));
    painter.drawRect(inner.adjusted(-2.5, -2.5, 2.5, 2.5));
    painter.setPen(QPen(palette::gold, 2));
    painter.drawRoundedRect(outer.adjusted(1, 1, -1, -1), 9, 9);
    painter.setPen(QPen(palette::goldLight, 1.2));
    painter.drawRect(inner);
    // The diamonds sit at 8 and 56 on each axis, the centres of the four 16-pixel corner cells, so
    // cutting the frame keeps each diamond inside its corner.
    constexpr double far = side - 8;
    for (const QPointF corner : {QPointF(8, 8), QPointF(far, 8), QPointF(8, far), QPointF(far, far)}) {
        painter.fillPath(suitPath(Suit::Diamonds, QRectF(corner.x() - 4, corner.y() - 4, 8, 8)), palette::goldLight);
    }
    return image;
}

// The face of a purple window's buttons; the window writes the caption on it.
QImage purpleButton() {
    QImage image = transparentCanvas(100, 30);
    QPainter painter(&image);
    smoothen(painter);
    drawPanel(painter, QRectF(1, 1, 98, 28), 9, palette::lilac.lighter(130), palette::lilacDark, palette::gold, 2);
    return image;
}

}  // namespace

ResourceSet windowDesignPieces() {
    ResourceSet set;
    // Plates are made at widths 280, 300 and 430 and named GCap followed by the width.
    for (const int width : {280, 300, 430}) set.push_back(pngResource("GCap" + std::to_string(width), capPlate(width)));
    for (const QSize size : {optionsRibbon, countRibbon, supportRibbon}) {
        char name[32];
        // The height is zero-padded to three digits, so optionsRibbon becomes GLenta280x090 and
        // countRibbon becomes GLenta200x100.
        std::snprintf(name, sizeof name, "GLenta%dx%03d", size.width(), size.height());
        set.push_back(pngResource(name, ribbon(size)));
    }
    // The 48-pixel program icon is packed alongside the three 48-pixel decorations.
    set.push_back(pngResource("GIcon48", programIcon(48)));
    set.push_back(pngResource("GIcon48Opt", optionsDecoration()));
    set.push_back(pngResource("GIcon48Adv", advertsDecoration()));
    set.push_back(pngResource("GIcon48Thank", thanksDecoration()));
    set.push_back(pngResource("GPurpleTop", purpleTop()));
    set.push_back(pngResource("GPurpleFrame", purpleFrame()));
    set.push_back(pngResource("GPurpleButton", purpleButton()));
    return set;
}

}  // namespace torlin::respack::pictures
