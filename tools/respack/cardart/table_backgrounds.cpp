/*
 * Generates table background pictures procedurally, one for each material set and tint. Every
 * material computes a brightness factor per pixel in a space 760 units wide, and shaded multiplies
 * the tint by that factor and by a vignette. The patterned sets first paint felt or silk, then
 * draw lines over it through drawWithBaseScale. backgroundName builds the matching resource name,
 * and paintBackground dispatches by a 1-based set number.
 */
#include "respack/cardart/table_backgrounds.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

namespace torlin::respack::cardart {

namespace {

constexpr double tau = 2 * std::numbers::pi;
// Each pixel maps to u in 0..760, and v uses the same scale, so patterns keep their proportions at
// any picture size.
constexpr double baseWidth = 760.0;

// Indexed by tint, like tints, to form the end of a background's name.
constexpr std::array<const char*, backgroundTintCount> tintCodes{"Gr", "Re", "Or", "Ye", "B1", "B2", "Fi"};

// The tints in the order the options window names them.
const std::array<QColor, backgroundTintCount> tints{{
    QColor(24, 104, 58),   // green
    QColor(122, 26, 32),   // red
    QColor(172, 86, 26),   // orange
    QColor(84, 44, 112),   // violet
    QColor(168, 136, 40),  // yellow
    QColor(46, 118, 168),  // light blue
    QColor(22, 40, 98),    // dark blue
}};

// A deterministic lattice hash: the same x, y and seed always give the same value, with the low 16
// bits mapped into 0..1.
double hashNoise(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xffffu) / 65535.0;
}

// Smooth value noise in 0..1.
double valueNoise(double x, double y, int seed) {
    // Hashes the four lattice corners around the point and blends them. sx and sy are the
    // smoothstep 3f² − 2f³, whose zero slope at cell edges hides the grid.
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    const double fx = x - ix;
    const double fy = y - iy;
    const double sx = fx * fx * (3 - 2 * fx);
    const double sy = fy * fy * (3 - 2 * fy);
    const double top = std::lerp(hashNoise(ix, iy, seed), hashNoise(ix + 1, iy, seed), sx);
    const double bottom = std::lerp(hashNoise(ix, iy + 1, seed), hashNoise(ix + 1, iy + 1, seed), sx);
    return std::lerp(top, bottom, sy);
}

// Noise over several scales, centred on 0, roughly −0.5..0.5.
double fractalNoise(double x, double y, int seed, int octaves = 4) {
    // Each octave uses its own seed, doubles the frequency and halves the amplitude. With four
    // octaves the extreme bound is 2 × 0.5 × (0.5 + 0.25 + 0.125 + 0.0625) = ±0.9375.
    double sum = 0;
    double amplitude = 0.5;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += amplitude * (valueNoise(x, y, seed + octave) - 0.5);
        x *= 2;
        y *= 2;
        amplitude /= 2;
    }
    return sum * 2;
}

// Shading per pixel in window coordinates of the small window's scale; the darkened edges
// keep the eye on the cards in the middle.
using Shade = std::function<double(double u, double v)>;

QImage shaded(QSize size, const QColor& base, const Shade& shade) {
    QImage image(size, QImage::Format_RGB32);
    // Pixel centres (x + 0.5) are mapped into base units. The vignette factor 1 − 0.55 r² leaves
    // the centre at full strength and the corners, where r² = 0.5, at 0.725.
    const double scale = baseWidth / size.width();
    const double height = size.height() * scale;
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const double u = (x + 0.5) * scale;
            const double v = (y + 0.5) * scale;
            const double dx = u / baseWidth - 0.5;
            const double dy = v / height - 0.5;
            const double factor = shade(u, v) * (1.0 - 0.55 * (dx * dx + dy * dy));
            // Factors above 1 brighten, so each channel is rounded and clamped. Base 104 times 1.1
            // gives 114.9, which rounds to 115; base 240 times 1.3 would clamp to 255.
            const auto channel = [factor](int c) { return std::clamp(static_cast<int>(c * factor + 0.5), 0, 255); };
            line[x] = qRgb(channel(base.red()), channel(base.green()), channel(base.blue()));
        }
    }
    return image;
}

double grain(double u, double v) {
    // A ±0.015 flicker that stays constant over cells a third of a base unit wide.
    return 0.03 * (hashNoise(static_cast<int>(u * 3), static_cast<int>(v * 3), 7) - 0.5);
}

QImage sun(QSize size, const QColor& base) {
    return shaded(size, base, [](double u, double v) {
        const double dx = (u - baseWidth / 2) / baseWidth;
        // The light centre sits at (380, 120). Brightness falls from 1.3 there to 0.7 one base
        // width away, and the 18 rays fade in over the first quarter width.
        const double dy = (v - 120) / baseWidth;
        const double distance = std::hypot(dx, dy);
        const double rays = 0.035 * std::sin(std::atan2(dy, dx) * 18) * std::min(1.0, distance * 4);
        return 1.3 - 0.6 * std::min(distance, 1.0) + rays + grain(u, v);
    });
}

QImage felt(QSize size, const QColor& base) {
    return shaded(size, base, [](double u, double v) {
        // Fine fibres from two octaves at a 3-unit scale, over broad mottling at 90 units.
        return 1.05 + 0.12 * fractalNoise(u / 3, v / 3, 11, 2) + 0.08 * fractalNoise(u / 90, v / 90, 21);
    });
}

QImage gradient(QSize size, const QColor& base) {
    // A linear diagonal falloff, from 1.35 at the top-left corner down to 0.75 where u + v = 1216.
    return shaded(size, base,
                  [](double u, double v) { return 1.35 - 0.6 * (u + v) / (baseWidth * 1.6) + grain(u, v) * 0.5; });
}

QImage cloth(QSize size, const QColor& base) {
    return shaded(size, base, [](double u, double v) {
        const double warp = std::sin(tau * u / 2.4) * 0.5 + 0.5;
        const double weft = std::sin(tau * v / 2.4) * 0.5 + 0.5;
        // Square cells 2.4 units wide alternate between the warp and weft ripple, laid over
        // large-scale noise.
        const bool over = (static_cast<int>(u / 2.4) + static_cast<int>(v / 2.4)) % 2 == 0;
        return 1.0 + 0.07 * (over ? warp : weft) + 0.07 * fractalNoise(u / 120, v / 120, 31);
    });
}

QImage wood(QSize size, const QColor& base) {
    // Blends 55 % of the tint with 45 % of a fixed colour before shading, so all tints share a
    // common stain.
    const QColor stained = QColor::fromRgbF(base.redF() * 0.55 + 0.45 * 0.55, base.greenF() * 0.55 + 0.45 * 0.35,
                                            base.blueF() * 0.55 + 0.45 * 0.18);
    return shaded(size, stained, [](double u, double v) {
        const double rings = v / 9 + 3.5 * fractalNoise(u / 260, v / 40, 41) + 0.4 * fractalNoise(u / 12, v / 3, 43, 2);
        const double band = 0.5 + 0.5 * std::sin(tau * rings);
        // Planks are 125 units tall. Alternate planks are 0.05 lighter, and the first 1.2 units of
        // each are darkened to 0.7 as a seam. Rings repeat every 9 units of v, bent by noise.
        const int plank = static_cast<int>(v / 125);
        const double seam = std::fmod(v, 125.0) < 1.2 ? 0.7 : 1.0;
        return (0.95 + 0.16 * band * band + 0.05 * (plank % 2)) * seam;
    });
}

QImage silk(QSize size, const QColor& base) {
    return shaded(size, base, [](double u, double v) {
        // Folds run diagonally with a 260-unit period along u + 0.6 v, warped by noise, with a
        // faint sheen added every 1.5 units.
        const double fold = std::sin(tau * (u + 0.6 * v) / 260 + 2.5 * fractalNoise(u / 320, v / 320, 51, 3));
        return 1.06 + 0.1 * fold + 0.015 * std::sin(tau * v / 1.5);
    });
}

// Pictures with a drawn design start from a quiet felt and add lines in a lighter tint.
QColor lighterLine(const QColor& base, int alpha) {
    QColor line = base.lighter(175);
    line.setAlpha(alpha);
    return line;
}

void drawWithBaseScale(QImage& image, const std::function<void(QPainter&, QSizeF)>& draw) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scales the painter so drawings use base units. A 1520 × 1000 image gives scale 2 and an area
    // of 760 × 500.
    const double scale = image.width() / baseWidth;
    painter.scale(scale, scale);
    draw(painter, QSizeF(baseWidth, image.height() / scale));
}

QImage carpet(QSize size, const QColor& base) {
    QImage image = felt(size, base);
    drawWithBaseScale(image, [&](QPainter& painter, QSizeF area) {
        painter.setPen(QPen(lighterLine(base, 46), 2));
        painter.setBrush(Qt::NoBrush);
        constexpr double cell = 76;
        // The loops run one cell past each edge, so shapes cut by the right and bottom borders are
        // still drawn.
        for (double y = 0; y < area.height() + cell; y += cell) {
            for (double x = 0; x < area.width() + cell; x += cell) {
                const QPointF c(x, y);
                painter.drawPolygon(
                    QPolygonF({c + QPointF(0, -30), c + QPointF(30, 0), c + QPointF(0, 30), c + QPointF(-30, 0)}));
                painter.drawEllipse(c, 8, 8);
            }
        }
        painter.setPen(QPen(lighterLine(base, 70), 6));
        painter.drawRect(QRectF(QPointF(), area).adjusted(14, 14, -14, -14));
    });
    return image;
}

QImage casino(QSize size, const QColor& base) {
    QImage image = felt(size, base);
    drawWithBaseScale(image, [&](QPainter& painter, QSizeF area) {
        const QRectF track = QRectF(QPointF(), area).adjusted(40, 34, -40, -34);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(232, 196, 110, 150), 3));
        // A radius of height / 2.2 rounds the track's ends nearly into semicircles. The inner line
        // sits 9 units inside.
        painter.drawRoundedRect(track, track.height() / 2.2, track.height() / 2.2);
        painter.setPen(QPen(QColor(232, 196, 110, 90), 1.2));
        painter.drawRoundedRect(track.adjusted(9, 9, -9, -9), track.height() / 2.4, track.height() / 2.4);
    });
    return image;
}

QImage pattern(QSize size, const QColor& base) {
    QImage image = felt(size, base);
    drawWithBaseScale(image, [&](QPainter& painter, QSizeF area) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(lighterLine(base, 28));
        constexpr double cell = 48;
        int row = 0;
        for (double y = 0; y < area.height() + cell; y += cell, ++row) {
            // Odd rows shift by half a cell, giving a staggered grid of four-petal flowers turned
            // 45°.
            for (double x = row % 2 ? cell / 2 : 0; x < area.width() + cell; x += cell) {
                for (int petal = 0; petal < 4; ++petal) {
                    painter.save();
                    painter.translate(x, y);
                    painter.rotate(90.0 * petal + 45);
                    painter.drawEllipse(QPointF(0, -8), 4, 8);
                    painter.restore();
                }
            }
        }
    });
    return image;
}

QImage ornament(QSize size, const QColor& base) {
    QImage image = silk(size, base);
    drawWithBaseScale(image, [&](QPainter& painter, QSizeF area) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(lighterLine(base, 40), 1.6));
        constexpr double cell = 64;
        for (double y = 0; y < area.height() + cell; y += cell) {
            for (double x = 0; x < area.width() + cell; x += cell) {
                // Circles of radius cell / 2 touch their neighbours, with a small circle centred
                // in each gap.
                painter.drawEllipse(QPointF(x, y), cell / 2, cell / 2);
                painter.drawEllipse(QPointF(x + cell / 2, y + cell / 2), cell / 6, cell / 6);
            }
        }
        painter.setPen(QPen(lighterLine(base, 80), 4));
        painter.drawRect(QRectF(QPointF(), area).adjusted(10, 10, -10, -10));
        painter.setPen(QPen(lighterLine(base, 60), 1.5));
        painter.drawRect(QRectF(QPointF(), area).adjusted(20, 20, -20, -20));
    });
    return image;
}

}  // namespace

std::string backgroundName(int set, int tint) {
    const std::string number = std::to_string(set);
    // Set numbers below 10 get a leading zero: set 3 with tint 0 gives "Fon03" followed by
    // tintCodes[0].
    return "Fon" + std::string(set < 10 ? "0" : "") + number + tintCodes[tint];
}

QImage paintBackground(int set, int tint, QSize size) {
    using Material = QImage (*)(QSize, const QColor&);
    // The sets in the order the options window names them: sun, felt, gradient, cloth,
    // carpet, tree, casino, pattern, silk, ornament.
    constexpr std::array<Material, backgroundSetCount> materials{sun,  felt,   gradient, cloth, carpet,
                                                                 wood, casino, pattern,  silk,  ornament};
    // set must lie in 1..backgroundSetCount and tint in 0..backgroundTintCount − 1; set 1 paints
    // sun.
    return materials[set - 1](size, tints[tint]);
}

}  // namespace torlin::respack::cardart
