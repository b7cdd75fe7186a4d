/*
 * Draws the pictures of the count window: club shields, a parchment scroll, a round account badge,
 * three coloured lamps and a spinning coin, and packs them into one resource set. Each helper
 * paints on its own transparent canvas of fixed pixel size. The still pictures go out through
 * pngResource. The coin's twenty frames are joined into one GIF resource by animatedGif with a
 * light matte.
 */
#include "respack/pictures/gif_animation.h"
#include "respack/pictures/palette.h"
#include "respack/pictures/picture_fonts.h"
#include "respack/pictures/record_window_art.h"
#include "respack/pictures/resource_encoding.h"
#include "respack/pictures/shapes.h"
#include "settings/language.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>
#include <string>

namespace torlin::respack::pictures {

namespace {

// The matte colour handed to animatedGif for the coin frames.
const QColor matte(240, 240, 240);

// Resource name, letter, suit symbol and field colour of one club's shield.
struct Emblem {
    const char* name;
    QChar letter;
    Suit suit;
    QColor field;
};

// One shield per club: the computer's (C, F), the account's (A, B), the network's (G), the online table's (E).
const Emblem emblems[] = {
    {"GClubA", 'A', Suit::Diamonds, palette::wine}, {"GClubB", 'B', Suit::Hearts, palette::wine},
    {"GClubC", 'C', Suit::Clubs, palette::felt},    {"GClubE", 'E', Suit::Spades, palette::lilac},
    {"GClubF", 'F', Suit::Hearts, palette::felt},   {"GClubG", 'G', Suit::Diamonds, palette::navy}};

// The shield has a flat top and straight sides down to 45% of its height. Two cubic curves then
// meet at a point at the bottom centre. The ±6 and -4 control offsets are pixels, not fractions,
// so the tip's shape does not scale with the box.
QPainterPath shieldPath(const QRectF& box) {
    QPainterPath shield;
    shield.moveTo(box.left(), box.top());
    shield.lineTo(box.right(), box.top());
    shield.lineTo(box.right(), box.top() + box.height() * 0.45);
    shield.cubicTo(box.right(), box.top() + box.height() * 0.8, box.center().x() + 6, box.bottom() - 4,
                   box.center().x(), box.bottom());
    shield.cubicTo(box.center().x() - 6, box.bottom() - 4, box.left(), box.top() + box.height() * 0.8, box.left(),
                   box.top() + box.height() * 0.45);
    shield.closeSubpath();
    return shield;
}

QImage emblem(const Emblem& club) {
    QImage image = transparentCanvas(64, 72);
    QPainter painter(&image);
    smoothen(painter);
    // The shield sits 6 px in from the sides and 4 px from the top of the 64x72 canvas. The
    // gradient spans the same 4 to 68 rows, so the field runs from light at the top to dark at the
    // tip.
    const QPainterPath shield = shieldPath(QRectF(6, 4, 52, 64));
    QLinearGradient field(0, 4, 0, 68);
    field.setColorAt(0, club.field.lighter(135));
    field.setColorAt(1, club.field.darker(140));
    painter.setPen(QPen(palette::gold, 3));
    painter.setBrush(field);
    painter.drawPath(shield);
    // The suit fills the upper part of the shield; the letter goes below it, from y 34.
    painter.fillPath(suitPath(club.suit, QRectF(20, 12, 24, 24)), palette::cream);
    drawOutlinedText(painter, QRectF(6, 34, 52, 28), QString(club.letter), decorFont(24, words::englishLanguage),
                     palette::goldLight, palette::ink, 2);
    return image;
}

// A parchment scroll with rolled ends, the ground of the count's values.
QImage scroll() {
    QImage image = transparentCanvas(460, 300);
    QPainter painter(&image);
    smoothen(painter);
    QLinearGradient sheet(0, 0, 0, 300);
    sheet.setColorAt(0, palette::cream);
    sheet.setColorAt(1, palette::parchment);
    painter.setPen(QPen(palette::goldDark, 1.5));
    painter.setBrush(sheet);
    painter.drawRect(QRectF(18, 14, 424, 272));
    // The rolls span x 4 to 26 and 434 to 456, overlapping both ends of the sheet (x 18 to 442).
    // They are drawn after the sheet, so they cover its ends. A dark-light-dark horizontal
    // gradient makes them look round, and they keep the sheet's gold pen.
    for (const double x : {4.0, 434.0}) {
        QLinearGradient roll(x, 0, x + 22, 0);
        roll.setColorAt(0, palette::goldDark);
        roll.setColorAt(0.5, palette::parchment);
        roll.setColorAt(1, palette::goldDark);
        painter.setBrush(roll);
        painter.drawRoundedRect(QRectF(x, 4, 22, 292), 11, 11);
    }
    return image;
}

QImage lamp(const QColor& colour) {
    QImage image = transparentCanvas(24, 24);
    QPainter painter(&image);
    smoothen(painter);
    // The light's centre at (9,9) lies up and left of the disc centre (12,12), so the highlight
    // sits off centre.
    QRadialGradient light(QPointF(9, 9), 12);
    light.setColorAt(0, colour.lighter(180));
    light.setColorAt(0.5, colour);
    light.setColorAt(1, colour.darker(170));
    painter.setPen(QPen(palette::ink, 1));
    painter.setBrush(light);
    painter.drawEllipse(QPointF(12, 12), 10, 10);
    return image;
}

// A bust on a round badge: the online account.
QImage accountIcon() {
    QImage image = transparentCanvas(48, 48);
    QPainter painter(&image);
    smoothen(painter);
    QLinearGradient badge(0, 2, 0, 46);
    badge.setColorAt(0, palette::navy.lighter(150));
    badge.setColorAt(1, palette::navy.darker(130));
    painter.setPen(QPen(palette::gold, 2));
    painter.setBrush(badge);
    painter.drawEllipse(QRectF(3, 3, 42, 42));
    QPainterPath bust;
    bust.addEllipse(QRectF(17, 10, 14, 15));
    QPainterPath shoulders;
    shoulders.moveTo(10, 40);
    shoulders.cubicTo(10, 28, 38, 28, 38, 40);
    shoulders.closeSubpath();
    // Head and shoulders become one path, so they fill as a single shape.
    bust = bust.united(shoulders);
    QPainterPath inside;
    inside.addEllipse(QRectF(4, 4, 40, 40));
    // Intersecting with the 40-px circle trims the shoulders. At their bottom edge, y 40, the
    // circle spans only x 12 to 36, while the shoulders span 10 to 38.
    painter.fillPath(bust.intersected(inside), palette::cream);
    return image;
}

// A coin that spins on its edge, the general count's sign.
QImage coinFrame(int frame) {
    QImage image = transparentCanvas(90, 90);
    QPainter painter(&image);
    smoothen(painter);
    // Over 20 frames, turn is 1 at frame 0, near 0 at frame 5 and -1 at frame 10.
    const double turn = std::cos(2 * std::numbers::pi * frame / 20);
    painter.translate(45, 45);
    // The coin is squashed horizontally by |turn|, but never below 0.06, so edge-on it still shows
    // as a thin sliver.
    painter.scale(std::max(0.06, std::abs(turn)), 1.0);
    QRadialGradient face(QPointF(-10, -10), 44);
    face.setColorAt(0, palette::goldLight);
    face.setColorAt(0.7, palette::gold);
    face.setColorAt(1, palette::goldDark);
    painter.setPen(QPen(palette::goldDark.darker(130), 2));
    painter.setBrush(face);
    painter.drawEllipse(QPointF(0, 0), 38, 38);
    // The sign of turn picks the side: hearts in wine for frames 0–4 and 16–19, spades in ink for
    // frames 6–14.
    painter.fillPath(suitPath(turn >= 0 ? Suit::Hearts : Suit::Spades, QRectF(-16, -16, 32, 32)),
                     turn >= 0 ? palette::wine : palette::ink);
    return image;
}

}  // namespace

ResourceSet countArt() {
    ResourceSet set;
    // One PNG per shield, in table order.
    for (const Emblem& club : emblems) set.push_back(pngResource(club.name, emblem(club)));
    set.push_back(pngResource("GSvitok", scroll()));
    set.push_back(pngResource("Account48", accountIcon()));
    set.push_back(pngResource("LampR24", lamp(QColor(220, 30, 30))));
    set.push_back(pngResource("LampY24", lamp(QColor(240, 200, 20))));
    set.push_back(pngResource("LampG24", lamp(QColor(30, 180, 60))));
    std::vector<QImage> frames;
    // Twenty frames make one full turn, so the loop closes without a jump.
    for (int frame = 0; frame < 20; ++frame) frames.push_back(coinFrame(frame));
    set.push_back({presentation::ResourceType::gif(), "GGenCount", animatedGif(frames, 6, matte)});
    return set;
}

}  // namespace torlin::respack::pictures
