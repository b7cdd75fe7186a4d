#pragma once

#include "presentation/menu_clock/clock_face.h"
#include "presentation/menu_clock/info_panel.h"
#include "presentation/resources/resource_library.h"

#include <QImage>
#include <QString>
#include <array>

class QPainter;

namespace torlin::presentation {

// Draws the menu clock and the information panel from the own pictures. The clock's
// pictures are read once; the panel reads its mode's digit set each time, once a minute.
class ClockPainter {
public:
    // `textFamily` writes the panel's labels.
    ClockPainter(const ResourceLibrary& own, QString textFamily);

    // The clock's picture over `backdrop`, the piece of the window behind it.
    QImage clock(const QImage& backdrop, const ClockFace& face) const;
    // The panel's picture over `backdrop`; `flag` is the best player's flag in mode 3,
    // null when there is none.
    QImage panel(const QImage& backdrop, const InfoPanelContent& content, const QImage& flag) const;

private:
    QImage faceOver(const QImage& backdrop) const;

    const ResourceLibrary& own_;
    QString textFamily_;
    QImage face_;
    std::array<QImage, 10> clockDigits_;
    QImage colon_;
};

// The call point for the flag of the best player's country, at its place on the panel.
void drawLeaderFlag(QPainter& painter, const QImage& flag);

}  // namespace torlin::presentation
