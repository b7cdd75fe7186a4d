#include "respack/pictures/palette.h"
#include "respack/pictures/picture_generators.h"
#include "respack/pictures/resource_encoding.h"
#include "respack/pictures/shapes.h"

namespace torlin::respack::pictures {

namespace {

// A light bar for the red notices over the table ("Please, wait...", "Creating a GIF...").
QImage noticeBar() {
    QImage image(350, 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawPanel(painter, QRectF(1.5, 1.5, 347, 77), 18, palette::cream, palette::parchment, palette::goldDark, 3);
    return image;
}

// The table behind a recorded deal: flat felt with a sparse lattice, a few colours only, so
// the frames compress well and a median-cut palette has its colours left for the cards.
QImage recordingBackground() {
    QImage image(760, 500, QImage::Format_RGB32);
    image.fill(palette::felt);
    QPainter painter(&image);
    painter.setPen(QPen(palette::felt.darker(115), 1));
    for (int offset = -500; offset < 760; offset += 40) {
        painter.drawLine(offset, 0, offset + 500, 500);
        painter.drawLine(offset + 500, 0, offset, 500);
    }
    return image;
}

}  // namespace

ResourceSet recordingPictures() {
    return {pngResource("AdvBar3", noticeBar()), pngResource("GIFBackGr", recordingBackground())};
}

}  // namespace torlin::respack::pictures
