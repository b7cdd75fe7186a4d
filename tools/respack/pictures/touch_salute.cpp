/*
 * Renders a firework burst as 30 frames of 100×100 laid side by side in one 3000×100 strip. The
 * sparks are generated once from a seeded generator, so every frame moves the same sparks. Each
 * frame draws them at a time t from 0 to 1: a flash that fades out before t 0.3, heads that spread
 * out fast and slow down, trails that fade toward the centre, a slight downward fall, and a
 * fade-out after t 0.55. Late frames also add twinkling four-pointed stars on the spark heads.
 */
#include "respack/pictures/picture_generators.h"
#include "respack/pictures/resource_encoding.h"
#include "respack/pictures/shapes.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace torlin::respack::pictures {

namespace {

constexpr int frameSide = 100;
constexpr int frameCount = 30;
// Two rings: a wide outer one and a short inner one that fills the middle.
constexpr int outerSparks = 24;
constexpr int innerSparks = 14;

// The direction in radians, the final distance of the spark's head from the centre in pixels, and
// its colour.
struct Spark {
    double angle;
    double reach;
    QColor colour;
};

// A fixed seed, so that every build draws the same burst.
std::vector<Spark> sparks() {
    const QColor colours[] = {{255, 214, 90}, {255, 140, 40}, {236, 40, 60}, {255, 120, 170}, {255, 250, 220}};
    std::mt19937 random(20261212);
    // This yields a value from 0 to 1.
    const auto unit = [&] { return static_cast<double>(random()) / static_cast<double>(std::mt19937::max()); };
    std::vector<Spark> result;
    const auto addRing = [&](int count, double reach, double variation, int firstColour) {
        for (int i = 0; i < count; ++i) {
            // The angles are spaced evenly with a jitter of up to 0.4 of a slot, 6° of the outer
            // ring's 15° slots, so sparks never pass their neighbours.
            const double angle = 2 * std::numbers::pi * (i + 0.4 * unit()) / count;
            // Reach is 30 to 40 px on the outer ring and 15 to 21 px on the inner one. Colours
            // cycle through all five, with the inner ring starting at the third so the rings are
            // offset.
            result.push_back({angle, reach + variation * unit(), colours[(i + firstColour) % 5]});
        }
    };
    // Both rings draw from the same generator, so reordering these calls changes every spark.
    addRing(outerSparks, 30, 10, 0);
    addRing(innerSparks, 15, 6, 2);
    return result;
}

QColor faded(QColor colour, double opacity) {
    // The opacity is clamped to 0 to 1, so the time formulas may overshoot.
    colour.setAlphaF(static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
    return colour;
}

void drawFlash(QPainter& painter, QPointF centre, double t) {
    // Strength falls linearly to 0 at t 0.3, and nothing is drawn after that. At t 0.15 the
    // strength is 0.5 and the radius is 9.6.
    const double strength = 1 - t / 0.3;
    if (strength <= 0) return;
    const double radius = 6 + 24 * t;
    QRadialGradient flash(centre, radius);
    flash.setColorAt(0, faded(QColor(255, 255, 240), strength));
    flash.setColorAt(0.4, faded(QColor(255, 224, 120), strength * 0.8));
    flash.setColorAt(1, faded(QColor(255, 160, 60), 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(flash);
    painter.drawEllipse(centre, radius, radius);
}

// One moment of the burst: t runs from 0 (the click) to 1 (gone).
QImage saluteFrame(const std::vector<Spark>& burst, double t) {
    QImage image = transparentCanvas(frameSide, frameSide);
    QPainter painter(&image);
    smoothen(painter);
    const QPointF centre(frameSide / 2.0, frameSide / 2.0);
    drawFlash(painter, centre, t);
    // This is a cubic ease-out: at t 0.5 the sparks have already covered 0.875 of their reach.
    const double spread = 1 - std::pow(1 - t, 3);
    // Opacity stays full up to t 0.55, then falls linearly to 0 at t 1.
    const double opacity = t < 0.55 ? 1.0 : 1 - (t - 0.55) / 0.45;
    // Heads drop up to 6 px by the end, while tails drop only 0.6 of that, so the trails tilt
    // downward.
    const double fall = 6 * t * t;
    for (const Spark& spark : burst) {
        const QPointF direction(std::cos(spark.angle), std::sin(spark.angle));
        const QPointF head = centre + direction * spark.reach * spread + QPointF(0, fall);
        // The tail sits at 55% of the head's distance, and the trail gradient runs from
        // transparent at the tail to 0.8 of the head's opacity.
        const QPointF tail = centre + direction * spark.reach * spread * 0.55 + QPointF(0, fall * 0.6);
        QLinearGradient trail(tail, head);
        trail.setColorAt(0, faded(spark.colour, 0));
        trail.setColorAt(1, faded(spark.colour, opacity * 0.8));
        painter.setPen(QPen(QBrush(trail), 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(tail, head);
        painter.setPen(Qt::NoPen);
        painter.setBrush(faded(spark.colour.lighter(120), opacity));
        painter.drawEllipse(head, 2.2, 2.2);
        // Late in the burst the sparks twinkle into little stars.
        if (t > 0.45) {
            // The twinkle runs 0 to 1 over time, with a per-spark phase taken from the angle so
            // the sparks do not pulse in step.
            const double twinkle = 0.5 + 0.5 * std::sin(t * 40 + spark.angle * 3);
            painter.setBrush(faded(QColor(255, 250, 220), opacity * twinkle));
            // The star's outer radius grows with the twinkle from 1 to 5.5 px.
            painter.drawPath(starPath(head, 4.5 * twinkle + 1, 0.9, 4));
        }
    }
    return image;
}

QImage strip() {
    const std::vector<Spark> burst = sparks();
    QImage image = transparentCanvas(frameSide * frameCount, frameSide);
    QPainter painter(&image);
    for (int frame = 0; frame < frameCount; ++frame) {
        // Dividing by frameCount − 1 makes frame 0 t 0 and frame 29 exactly t 1, where everything
        // is drawn at zero opacity.
        painter.drawImage(frame * frameSide, 0, saluteFrame(burst, double(frame) / (frameCount - 1)));
    }
    return image;
}

}  // namespace

// The click salute: a firework burst in 100 x 100 frames, side by side.
ResourceSet touchSalute() { return {pngResource("GTouch", strip())}; }

}  // namespace torlin::respack::pictures
