/*
 * Makes the end-of-game pictures: three looping GIF animations for best, good and bad results, a
 * medal and ten place numbers. Each animation is a function from frame index to a 160-px square
 * image. animation() calls it for every frame and hands the images to animatedGif with the shared
 * delay and matte. Phases are timed by passing a shifted, scaled frame index through ease, so each
 * phase waits at 0 before it starts and holds at 1 after it ends.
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
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace torlin::respack::pictures {

namespace {

constexpr int side = 160;
constexpr int delay = 7;
// The windows are light; antialiased edges blend towards their face.
const QColor matte(240, 240, 240);
// The drawing centre sits 4 px below the canvas middle.
const QPointF centre(80, 84);

// A cosine ease from 0 to 1 with t clamped: ease(-0.5) = 0, ease(0.5) = 0.5, ease(2) = 1.
double ease(double t) { return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(t, 0.0, 1.0)); }

void drawRays(QPainter& painter, double strength, double turn) {
    // With no strength nothing is drawn; bestFrame passes 0 until frame 10.
    if (strength <= 0) return;
    painter.save();
    painter.translate(centre);
    painter.rotate(turn);
    for (int ray = 0; ray < 12; ++ray) {
        // Rotating before each wedge spreads the 12 wedges over a full 360°.
        painter.rotate(30);
        QPainterPath wedge;
        wedge.moveTo(0, 0);
        // Each wedge is 18 px wide at its far end. At strength 1 it reaches 78 px at alpha 150,
        // and both shrink in proportion.
        wedge.lineTo(-9, -78 * strength);
        wedge.lineTo(9, -78 * strength);
        wedge.closeSubpath();
        QColor light = palette::goldLight;
        light.setAlpha(qRound(150 * strength));
        painter.fillPath(wedge, light);
    }
    painter.restore();
}

// A gold cup on a plinth.
void drawCup(QPainter& painter, double scale) {
    painter.save();
    painter.translate(centre);
    painter.scale(scale, scale);
    QLinearGradient metal(-40, 0, 40, 0);
    metal.setColorAt(0, palette::goldDark);
    metal.setColorAt(0.35, palette::goldLight);
    metal.setColorAt(0.6, palette::gold);
    metal.setColorAt(1, palette::goldDark);
    painter.setPen(QPen(palette::goldDark.darker(130), 2));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette::gold, 6));
    // Qt arc angles are in sixteenths of a degree. The left handle is the left half of its ellipse
    // and the right handle the right half. They are drawn before the bowl, which covers their
    // inner ends.
    painter.drawArc(QRectF(-50, -42, 30, 34), 90 * 16, 180 * 16);
    painter.drawArc(QRectF(20, -42, 30, 34), -90 * 16, 180 * 16);
    painter.setPen(QPen(palette::goldDark.darker(130), 2));
    painter.setBrush(metal);
    QPainterPath bowl;
    // The bowl is 72 wide at y -48 and narrows to a 12-px stem from y 16 to 30. The foot widens to
    // 44 px at y 40, and the plinth panel fills y 40 to 56.
    bowl.moveTo(-36, -48);
    bowl.lineTo(36, -48);
    bowl.cubicTo(36, -4, 18, 12, 6, 16);
    bowl.lineTo(6, 30);
    bowl.lineTo(22, 40);
    bowl.lineTo(-22, 40);
    bowl.lineTo(-6, 30);
    bowl.lineTo(-6, 16);
    bowl.cubicTo(-18, 12, -36, -4, -36, -48);
    painter.drawPath(bowl);
    drawPanel(painter, QRectF(-30, 40, 60, 16), 3, palette::wine, palette::wineDark, palette::goldDark, 1.5);
    painter.fillPath(starPath(QPointF(0, -22), 13, 5.5), palette::cream);
    painter.restore();
}

// The cup rises and grows, then the rays open and turn; it holds still at its brightest.
QImage bestFrame(int frame) {
    QImage image = transparentCanvas(side, side);
    QPainter painter(&image);
    smoothen(painter);
    // The rise completes at frame 16; it scales the cup from 0.35 to full size.
    const double rise = ease(frame / 16.0);
    // The rays start opening at frame 10 and are fully open at frame 24, while turning 3° per
    // frame.
    drawRays(painter, ease((frame - 10) / 14.0), frame * 3.0);
    drawCup(painter, 0.35 + 0.65 * rise);
    for (int spark = 0; spark < 6; ++spark) {
        const double angle = spark * std::numbers::pi / 3 + frame * 0.12;
        const double reach = 40 + 30 * ease((frame - 14) / 12.0);
        // Before frame 14 the loop leaves on its first pass, so no sparks appear. After that their
        // reach grows from 40 px to 70 px by frame 26.
        if (frame < 14) break;
        painter.fillPath(starPath(centre + QPointF(std::cos(angle), std::sin(angle)) * reach, 7, 2.8, 4),
                         palette::goldLight);
    }
    return image;
}

// Four suits circle in and settle round a star.
QImage goodFrame(int frame) {
    QImage image = transparentCanvas(side, side);
    QPainter painter(&image);
    smoothen(painter);
    // The suits finish arriving at frame 22; the star starts growing at frame 8 and is full at
    // frame 22.
    const double arrive = ease(frame / 22.0);
    const double star = ease((frame - 8) / 14.0);
    QRadialGradient glow(centre, 60);
    glow.setColorAt(0, QColor(252, 226, 150, qRound(200 * star)));
    glow.setColorAt(1, QColor(252, 226, 150, 0));
    // A glow of alpha up to 200 covers the canvas and fades to nothing at radius 60.
    painter.fillRect(image.rect(), glow);
    QLinearGradient fill(0, 40, 0, 130);
    fill.setColorAt(0, palette::goldLight);
    fill.setColorAt(1, palette::gold);
    painter.setPen(QPen(palette::goldDark, 2));
    painter.setBrush(fill);
    painter.drawPath(starPath(centre, 10 + 36 * star, 4 + 15 * star));
    for (int index = 0; index < 4; ++index) {
        const Suit suit = allSuits[index];
        // At frame 0 each suit is turned 3 radians (about 172°) from its final place, 88 px out.
        // It settles on a diagonal at 58 px.
        const double angle = std::numbers::pi / 4 + index * std::numbers::pi / 2 + (1 - arrive) * 3.0;
        const double reach = 58 + (1 - arrive) * 30;
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * reach;
        painter.fillPath(suitPath(suit, QRectF(at - QPointF(13, 13), QSizeF(26, 26))), suitColour(suit));
    }
    return image;
}

// A grey cloud over a fallen card, its rain falling for ever.
QImage badsFrame(int frame) {
    QImage image = transparentCanvas(side, side);
    QPainter painter(&image);
    smoothen(painter);
    painter.save();
    // The card is drawn first, tilted -12° about (80,128), so the rain and the cloud lie over it.
    painter.translate(80, 128);
    painter.rotate(-12);
    drawPanel(painter, QRectF(-30, -20, 60, 40), 5, palette::cream, palette::parchment, palette::ink, 1.5);
    painter.fillPath(suitPath(Suit::Spades, QRectF(-10, -10, 20, 20)), palette::ink);
    painter.restore();
    painter.setPen(QPen(QColor(90, 120, 190), 2.4, Qt::SolidLine, Qt::RoundCap));
    for (int drop = 0; drop < 7; ++drop) {
        const double x = 40 + drop * 13;
        // Each drop falls 9 px per frame, wrapping within a 48-px band from y 62. Sixteen frames
        // move it 144 px, exactly three bands, so the loop has no jump. The drop*17 term staggers
        // the drops.
        const double y = 62 + std::fmod(drop * 17 + frame * 9.0, 48);
        painter.drawLine(QPointF(x, y), QPointF(x - 2, y + 8));
    }
    QRadialGradient cloud(QPointF(74, 34), 60);
    cloud.setColorAt(0, QColor(170, 176, 190));
    cloud.setColorAt(1, QColor(96, 102, 120));
    painter.setPen(Qt::NoPen);
    painter.setBrush(cloud);
    // The cloud is drawn last, so it covers everything beneath it.
    painter.drawEllipse(QPointF(56, 46), 24, 18);
    painter.drawEllipse(QPointF(82, 36), 28, 24);
    painter.drawEllipse(QPointF(106, 48), 22, 16);
    painter.drawRoundedRect(QRectF(36, 44, 92, 18), 9, 9);
    return image;
}

// Calls draw for frames 0 to frames-1, in order, and encodes them as one GIF.
template <typename Draw>
std::string animation(Draw draw, int frames) {
    std::vector<QImage> images;
    for (int frame = 0; frame < frames; ++frame) images.push_back(draw(frame));
    return animatedGif(images, delay, matte);
}

// A gold medal on a red and blue ribbon, its middle left plain for the place number.
QImage medal() {
    QImage image = transparentCanvas(110, 140);
    QPainter painter(&image);
    smoothen(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::wine);
    // Two crossing ribbon strips; the navy one is drawn second, so it overlaps the wine one where
    // they meet.
    painter.drawPolygon(QPolygonF({QPointF(22, 0), QPointF(50, 0), QPointF(62, 56), QPointF(42, 62)}));
    painter.setBrush(palette::navy);
    painter.drawPolygon(QPolygonF({QPointF(60, 0), QPointF(88, 0), QPointF(68, 62), QPointF(48, 56)}));
    const QPointF middle(55, 92);
    QRadialGradient face(middle - QPointF(12, 12), 50);
    face.setColorAt(0, palette::goldLight);
    face.setColorAt(0.6, palette::gold);
    face.setColorAt(1, palette::goldDark);
    painter.setPen(QPen(palette::goldDark.darker(130), 2));
    painter.setBrush(face);
    painter.drawEllipse(middle, 44, 44);
    painter.setPen(QPen(palette::goldDark, 1.5));
    painter.setBrush(palette::goldLight);
    // The inner plain disc, 30 px in radius, is the space left for the place number.
    painter.drawEllipse(middle, 30, 30);
    return image;
}

QImage placeNumber(int place) {
    QImage image = transparentCanvas(60, 44);
    QPainter painter(&image);
    smoothen(painter);
    QLinearGradient fill(0, 4, 0, 40);
    fill.setColorAt(0, QColor(220, 50, 50));
    fill.setColorAt(1, palette::wineDark);
    // The place is written in decimal, so 10 shows two digits.
    drawOutlinedText(painter, QRectF(0, 0, 60, 44), QString::number(place), decorFont(34, words::englishLanguage), fill,
                     palette::cream, 3);
    return image;
}

// Places below 10 get a leading zero: 1 gives GPlace01, and 10 gives GPlace10.
std::string placeName(int place) { return (place < 10 ? "GPlace0" : "GPlace") + std::to_string(place); }

}  // namespace

ResourceSet endGameArt() {
    // The three animations have 32, 30 and 16 frames.
    ResourceSet set{{presentation::ResourceType::gif(), "GEndBest", animation(bestFrame, 32)},
                    {presentation::ResourceType::gif(), "GEndGood", animation(goodFrame, 30)},
                    {presentation::ResourceType::gif(), "GEndBads", animation(badsFrame, 16)},
                    pngResource("GMedal", medal())};
    // Adds ten place pictures, making 14 resources in all.
    for (int place = 1; place <= 10; ++place) set.push_back(pngResource(placeName(place), placeNumber(place)));
    return set;
}

}  // namespace torlin::respack::pictures
