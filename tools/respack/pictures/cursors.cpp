/*
 * Draws the program's mouse cursors on 32-pixel transparent canvases and packs them. The still red
 * arrow becomes a plain .cur file. Three animations become animated cursors that show each frame
 * for 8 sixtieths of a second: a pointing glove with a pulsing spark, four suits turning in a
 * ring, and a glowing text beam. Each resource name is paired with the hot spot where the pointer
 * acts.
 */
#include "respack/pictures/cursor_files.h"
#include "respack/pictures/palette.h"
#include "respack/pictures/picture_generators.h"
#include "respack/pictures/resource_encoding.h"
#include "respack/pictures/shapes.h"

#include <QLinearGradient>
#include <cmath>
#include <numbers>

namespace torlin::respack::pictures {

namespace {

constexpr int side = 32;
// Eight sixtieths of a second is about 133 ms per frame.
constexpr int jiffiesPerFrame = 8;
const QColor cursorRed(214, 28, 36);
const QColor outline(60, 0, 6);

QImage arrow() {
    QImage image = transparentCanvas(side, side);
    QPainter painter(&image);
    smoothen(painter);
    // The tip is at (1.5, 1.5), next to the (1, 1) hot spot given in cursors().
    const QPolygonF shape({QPointF(1.5, 1.5), QPointF(1.5, 23), QPointF(7, 18), QPointF(11, 27), QPointF(14.5, 25.5),
                           QPointF(10.5, 16.5), QPointF(17.5, 16.5)});
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::shadow);
    // The shadow is the same polygon shifted 1.5 px right and down. It is drawn first, so the
    // arrow covers all of it except its lower-right edge.
    painter.drawPolygon(shape.translated(1.5, 1.5));
    QLinearGradient fill(0, 0, 14, 24);
    fill.setColorAt(0, cursorRed.lighter(150));
    fill.setColorAt(1, cursorRed.darker(120));
    painter.setPen(QPen(outline, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPolygon(shape);
    return image;
}

// The glove with a spark pulsing at its fingertip.
std::vector<QImage> handFrames() {
    std::vector<QImage> frames;
    for (int frame = 0; frame < 8; ++frame) {
        QImage image = transparentCanvas(side, side);
        QPainter painter(&image);
        smoothen(painter);
        // The glove outline is drawn at half size and moved 5 px right. Coordinates below are in
        // glove units, so the spark at (34,8) lands near (22,4) on the canvas.
        painter.translate(5, 0);
        painter.scale(0.5, 0.5);
        const QPainterPath glove = gloveOutline();
        painter.setPen(QPen(outline, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(palette::cream);
        painter.drawPath(glove);
        painter.setPen(Qt::NoPen);
        painter.setBrush(cursorRed);
        painter.drawRoundedRect(QRectF(10, 45, 22, 13), 3, 3);
        // Over 8 frames, pulse is 0.5 at frame 0, 1 at frame 2, 0.5 at frame 4 and 0 at frame 6.
        // The spark's alpha therefore runs from 120 to 240 and its size argument from 5 to 9.
        const double pulse = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * frame / 8);
        painter.setBrush(QColor(255, 200, 60, qRound(120 + 120 * pulse)));
        painter.drawPath(starPath(QPointF(34, 8), 5 + 4 * pulse, 1.6, 4));
        frames.push_back(image);
    }
    return frames;
}

// The four suits circling the middle.
std::vector<QImage> waitFrames() {
    std::vector<QImage> frames;
    for (int frame = 0; frame < 8; ++frame) {
        QImage image = transparentCanvas(side, side);
        QPainter painter(&image);
        smoothen(painter);
        painter.translate(16, 16);
        // The ring turns 22.5° per frame about the canvas centre.
        painter.rotate(45.0 * frame / 2);
        painter.setPen(QPen(QColor(255, 255, 255, 160), 1.2));
        painter.setBrush(QColor(255, 248, 230, 90));
        painter.drawEllipse(QPointF(0, 0), 14, 14);
        for (int i = 0; i < 4; ++i) {
            // Before the frame's rotation, the suits sit at 0°, 90°, 180° and 270°, 8.5 px from
            // the centre.
            const double angle = std::numbers::pi / 2 * i;
            const QPointF centre(8.5 * std::cos(angle), 8.5 * std::sin(angle));
            const QPainterPath symbol = suitPath(allSuits[i], QRectF(centre - QPointF(5, 5), QSizeF(10, 10)));
            painter.setPen(QPen(Qt::white, 1));
            // The first two suits in allSuits are filled red and the other two ink.
            painter.setBrush(i < 2 ? cursorRed : palette::ink);
            painter.drawPath(symbol);
        }
        frames.push_back(image);
    }
    return frames;
}

// A red text beam whose glow breathes.
std::vector<QImage> editFrames() {
    std::vector<QImage> frames;
    for (int frame = 0; frame < 6; ++frame) {
        QImage image = transparentCanvas(side, side);
        QPainter painter(&image);
        smoothen(painter);
        // Glow is 1 at frame 0 and 0 at frame 3, so the halo's alpha swings between 210 and 90.
        const double glow = 0.5 + 0.5 * std::cos(2 * std::numbers::pi * frame / 6);
        QPainterPath beam;
        // The I-beam has curled serifs at top and bottom, a stem from y 8 to 24 and a short
        // crossbar at y 16.
        beam.moveTo(11, 5);
        beam.quadTo(16, 5, 16, 8);
        beam.quadTo(16, 5, 21, 5);
        beam.moveTo(16, 8);
        beam.lineTo(16, 24);
        beam.moveTo(11, 27);
        beam.quadTo(16, 27, 16, 24);
        beam.quadTo(16, 27, 21, 27);
        beam.moveTo(13, 16);
        beam.lineTo(19, 16);
        // Three strokes go widest first: glow 4.5, outline 3, red core 1.6. Each narrower stroke
        // leaves a rim of the one beneath it visible.
        painter.strokePath(beam,
                           QPen(QColor(255, 220, 120, qRound(90 + 120 * glow)), 4.5, Qt::SolidLine, Qt::RoundCap));
        painter.strokePath(beam, QPen(outline, 3, Qt::SolidLine, Qt::RoundCap));
        painter.strokePath(beam, QPen(cursorRed, 1.6, Qt::SolidLine, Qt::RoundCap));
        frames.push_back(image);
    }
    return frames;
}

PackedResource animated(const char* name, const std::vector<QImage>& frames, QPoint hotSpot) {
    // All animated cursors share the same frame time.
    return {presentation::ResourceType::aniCursor(), name, animatedCursorFile(frames, hotSpot, jiffiesPerFrame)};
}

}  // namespace

ResourceSet cursors() {
    // The arrow goes out as raw .cur bytes under the rcData type. The hand's hot spot is near its
    // top; the wait and edit cursors act at the canvas centre.
    return {{presentation::ResourceType::rcData(), "CURARROW", cursorFile(arrow(), QPoint(1, 1))},
            animated("CURHAND", handFrames(), QPoint(15, 1)),
            animated("CURWAIT", waitFrames(), QPoint(16, 16)),
            animated("CUREDIT", editFrames(), QPoint(16, 16))};
}

}  // namespace torlin::respack::pictures
