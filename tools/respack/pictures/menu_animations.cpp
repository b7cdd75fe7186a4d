#include "respack/pictures/card_drawing.h"
#include "respack/pictures/gif_animation.h"
#include "respack/pictures/palette.h"
#include "respack/pictures/picture_generators.h"
#include "respack/pictures/resource_encoding.h"
#include "respack/pictures/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace torlin::respack::pictures {

namespace {

constexpr int width = 160;
constexpr int height = 200;
constexpr int frameCount = 24;
constexpr int frameDelay = 8;
// The menu backgrounds are dark; the antialiased edges are blended towards them.
const QColor matte(34, 52, 44);

double phaseOf(int frame) { return 2 * std::numbers::pi * frame / frameCount; }

// Five cards that spread into a fan and gather again.
QImage fanFrame(int frame) {
    QImage image = transparentCanvas(width, height);
    QPainter painter(&image);
    smoothen(painter);
    const double spread = 0.5 - 0.5 * std::cos(phaseOf(frame));
    const Suit suits[] = {Suit::Clubs, Suit::Diamonds, Suit::Spades, Suit::Hearts, Suit::Hearts};
    const char* ranks[] = {"10", "J", "Q", "K", "A"};
    const QPointF pivot(80, 196);
    const QRectF card(46, 50, 68, 100);
    for (int i = 0; i < 5; ++i) {
        painter.save();
        painter.translate(pivot);
        painter.rotate((i - 2) * 13.0 * spread);
        painter.translate(-pivot);
        drawCardFace(painter, card, suits[i], ranks[i]);
        painter.restore();
    }
    return image;
}

// One card turning over and over, back and face, with a spark at each turn.
QImage turningCardFrame(int frame) {
    QImage image = transparentCanvas(width, height);
    QPainter painter(&image);
    smoothen(painter);
    const double turn = std::cos(phaseOf(frame));
    const QRectF card(-45, -66, 90, 132);
    painter.save();
    painter.translate(80, 100);
    painter.scale(std::max(0.04, std::abs(turn)), 1.0);
    if (turn >= 0) {
        drawCardFace(painter, card, Suit::Spades, "A");
    } else {
        drawCardBack(painter, card);
    }
    painter.restore();
    const double glow = std::max(0.0, 1.0 - std::abs(turn) * 3);
    if (glow > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 236, 160, qRound(230 * glow)));
        painter.drawPath(starPath(QPointF(80, 100), 34 * glow + 6, 6 * glow + 2, 4));
    }
    return image;
}

template <typename Draw>
std::vector<QImage> framesOf(Draw draw, int count = frameCount) {
    std::vector<QImage> frames;
    for (int frame = 0; frame < count; ++frame) frames.push_back(draw(frame));
    return frames;
}

// The options window's emblem: a gold wheel of the four suits turning once; its edge blends
// into its own dark rim, so it sits on the grey and the purple designs alike. The window
// stands it on its 36th frame when animations are off, so it has forty.
constexpr int optionsEmblemFrames = 40;
constexpr int optionsEmblemSize = 48;

QImage optionsEmblemFrame(int frame) {
    QImage image = transparentCanvas(optionsEmblemSize, optionsEmblemSize);
    QPainter painter(&image);
    smoothen(painter);
    const QPointF centre(optionsEmblemSize / 2.0, optionsEmblemSize / 2.0);
    painter.translate(centre);
    painter.rotate(360.0 * frame / optionsEmblemFrames);
    painter.setPen(QPen(palette::goldDark, 1.5));
    painter.setBrush(palette::gold);
    painter.drawEllipse(QPointF(0, 0), 21, 21);
    painter.setBrush(palette::cream);
    painter.drawEllipse(QPointF(0, 0), 16, 16);
    const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
    for (int i = 0; i < 4; ++i) {
        painter.save();
        painter.rotate(90.0 * i);
        const bool red = suits[i] == Suit::Hearts || suits[i] == Suit::Diamonds;
        painter.fillPath(suitPath(suits[i], QRectF(-5, -15, 10, 10)), red ? palette::wine : palette::ink);
        painter.restore();
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::goldDark);
    painter.drawEllipse(QPointF(0, 0), 3, 3);
    return image;
}

}  // namespace

ResourceSet menuAnimations() {
    return {
        {presentation::ResourceType::gif(), "GifMenu1", animatedGif(framesOf(fanFrame), frameDelay, matte)},
        {presentation::ResourceType::gif(), "GifMenu2", animatedGif(framesOf(turningCardFrame), frameDelay, matte)},
        {presentation::ResourceType::gif(), "GOpt",
         animatedGif(framesOf(optionsEmblemFrame, optionsEmblemFrames), frameDelay, palette::goldDark)}};
}

}  // namespace torlin::respack::pictures
