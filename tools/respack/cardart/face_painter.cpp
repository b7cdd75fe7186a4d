/*
 * Renders one card face into an opaque white image. If the style has a frame, paintFrame fills a
 * band and outlines it first. The deck then draws the card centred in whatever area remains.
 */
#include "respack/cardart/face_painter.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace torlin::respack::cardart {

namespace {

// Paints the band and returns the area left inside it for the card.
QRectF paintFrame(QPainter& painter, const FaceFrame& frame, QSize size) {
    // The margin scales with height but never drops under 3 px. At height 198 it is round(6.336) =
    // 6, so a 146 × 198 face leaves a 134 × 186 card area, with the outline drawn 3 px in.
    const double margin = std::max(3.0, std::round(size.height() * 0.032));
    const QRectF whole(QPointF(), size);
    painter.fillRect(whole, QColor(frame.band));
    const double lineWidth = size.height() > 120 ? 1.5 : 1.0;
    painter.setPen(QPen(QColor(frame.line), lineWidth));
    painter.setBrush(Qt::NoBrush);
    const double inset = margin / 2.0;
    painter.drawRoundedRect(whole.adjusted(inset, inset, -inset, -inset), margin, margin);
    return whole.adjusted(margin, margin, -margin, -margin);
}

}  // namespace

QImage paintFace(const FaceStyle& style, const SvgDeck& deck, Rank rank, Suit suit, QSize size) {
    QImage face(size, QImage::Format_RGB32);
    face.fill(Qt::white);
    QPainter painter(&face);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF area = style.frame ? paintFrame(painter, *style.frame, size) : QRectF(QPointF(), size);
    deck.paintCard(painter, rank, suit, area);
    return face;
}

}  // namespace torlin::respack::cardart
