/*
 * Draws three resource sets: the radio library, the menu's radio on its shelf, and the music
 * player's buttons. radioLibrary adds two power buttons, eleven volume pictures, the logo frame
 * and the unknown-station logo. It then adds one logo for each distinct logo name in the embedded
 * station list, which it reads with radio::parseStationList. Each station logo's panel colour
 * comes from a hash of the station's name. playerButton places one of four symbol paths on a
 * shared wine-red disc.
 */
#include "extras/radio/radio_state.h"
#include "extras/radio/station_list.h"
#include "respack/pictures/palette.h"
#include "respack/pictures/picture_fonts.h"
#include "respack/pictures/picture_generators.h"
#include "respack/pictures/resource_encoding.h"
#include "respack/pictures/shapes.h"
#include "settings/language.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <set>
#include <string>

namespace torlin::embedded {
// The station list text that radioLibrary parses to find which logos to draw.
extern const std::string_view stationList;
}

namespace torlin::respack::pictures {

namespace {

constexpr int logoWidth = 140;
constexpr int logoHeight = 80;
// The frame adds 10 pixels on each side, giving a 160 by 100 image whose hole is exactly one
// logo's size.
constexpr int frameBorder = 10;

// The round on/off button of the radio window, lit green while playing and red when not.
QImage powerButton(const QColor& light, const QColor& dark) {
    QImage image = transparentCanvas(64, 64);
    QPainter painter(&image);
    smoothen(painter);
    // The gradient's centre lies up and left of the disc's centre, which gives the button a
    // highlight.
    QRadialGradient face(QPointF(26, 24), 34);
    face.setColorAt(0, light.lighter(150));
    face.setColorAt(0.55, light);
    face.setColorAt(1, dark);
    painter.setPen(QPen(palette::goldDark, 3));
    painter.setBrush(face);
    painter.drawEllipse(QRectF(3, 3, 58, 58));
    QPen symbol(palette::cream, 5, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(symbol);
    painter.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree. The arc starts at 120° and sweeps 300°, leaving a 60°
    // gap centred on the top, where the vertical stroke passes through.
    painter.drawArc(QRectF(18, 19, 28, 28), 120 * 16, 300 * 16);
    painter.drawLine(QPointF(32, 14), QPointF(32, 31));
    return image;
}

// Ten bars growing to the right; the first `step` of them lit.
QImage volumeBars(int step) {
    QImage image = transparentCanvas(120, 32);
    QPainter painter(&image);
    smoothen(painter);
    for (int bar = 0; bar < 10; ++bar) {
        // Heights grow from 6 to 28.5 with their bottoms on y 30. At an 11.6 pitch the last bar
        // ends at x 115.9.
        const double height = 6 + bar * 2.5;
        const QRectF box(3 + bar * 11.6, 30 - height, 8.5, height);
        const bool lit = bar < step;
        // Bars 0–5 are green, 6–7 gold and 8–9 wine; unlit bars are grey. Step 0 lights none, and
        // any step of 10 or more lights all ten.
        const QColor colour = !lit ? QColor(70, 64, 58) : bar < 6 ? QColor(60, 200, 80) : bar < 8 ? palette::gold
                                                                                                  : palette::wine;
        painter.setPen(QPen(palette::ink, 1));
        painter.setBrush(colour);
        painter.drawRoundedRect(box, 2, 2);
    }
    return image;
}

// The gilt frame around a station's logo.
QImage logoFrame() {
    QImage image = transparentCanvas(logoWidth + 2 * frameBorder, logoHeight + 2 * frameBorder);
    QPainter painter(&image);
    smoothen(painter);
    QLinearGradient gilt(0, 0, image.width(), image.height());
    gilt.setColorAt(0, palette::goldLight);
    gilt.setColorAt(0.5, palette::gold);
    gilt.setColorAt(1, palette::goldDark);
    QPainterPath rim;
    rim.addRoundedRect(QRectF(1, 1, image.width() - 2, image.height() - 2), 8, 8);
    // A QPainterPath fills by the odd-even rule by default, so the inner rectangle becomes a hole
    // that the logo shows through.
    rim.addRect(QRectF(frameBorder, frameBorder, logoWidth, logoHeight));
    painter.setPen(QPen(palette::ink, 1.5));
    painter.setBrush(gilt);
    painter.drawPath(rim);
    return image;
}

// A station's logo: its name lettered on a panel of a colour of its own.
QImage stationLogo(const std::string& name) {
    QImage image = transparentCanvas(logoWidth, logoHeight);
    QPainter painter(&image);
    smoothen(painter);
    // Equal names give equal hues. std::hash values can differ between standard libraries, though,
    // so the colours may change with the toolchain.
    const int hue = static_cast<int>(std::hash<std::string>{}(name) % 360);
    const QColor top = QColor::fromHsv(hue, 150, 230);
    const QColor bottom = QColor::fromHsv(hue, 220, 120);
    drawPanel(painter, QRectF(0, 0, logoWidth, logoHeight), 6, top, bottom, palette::ink, 2);
    // The name's bytes are read as Latin-1.
    const QString text = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    // The base is a 22-pixel English decor font, passed to fittedFont with a width of 126.
    const QFont font = fittedFont(decorFont(22, words::englishLanguage), text, logoWidth - 14);
    drawOutlinedText(painter, QRectF(4, 0, logoWidth - 8, logoHeight), text, font, palette::cream, palette::ink, 2.5);
    return image;
}

// The unknown station: a note over waves.
QImage unknownLogo() {
    QImage image = transparentCanvas(logoWidth, logoHeight);
    QPainter painter(&image);
    smoothen(painter);
    drawPanel(painter, QRectF(0, 0, logoWidth, logoHeight), 6, palette::navy.lighter(140), palette::navy,
              palette::ink, 2);
    painter.setPen(QPen(palette::goldLight, 3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    for (int wave = 1; wave <= 3; ++wave) {
        const double radius = 10.0 * wave;
        // For each of three radii (10, 20, 30) around (60, 42), a 90° arc is drawn facing right
        // (from −45°) and one facing left (from 135°).
        painter.drawArc(QRectF(60 - radius, 42 - radius, 2 * radius, 2 * radius), -45 * 16, 90 * 16);
        painter.drawArc(QRectF(60 - radius, 42 - radius, 2 * radius, 2 * radius), 135 * 16, 90 * 16);
    }
    painter.setBrush(palette::goldLight);
    painter.drawEllipse(QPointF(60, 42), 4, 4);
    return image;
}

// A round player button with a cream symbol.
QImage playerButton(const QPainterPath& symbol) {
    // 61 by 61; the disc is 56 across, inset 2.5. The symbol paths use this image's coordinates.
    QImage image = transparentCanvas(61, 61);
    QPainter painter(&image);
    smoothen(painter);
    QRadialGradient face(QPointF(24, 22), 36);
    face.setColorAt(0, palette::wine.lighter(160));
    face.setColorAt(0.6, palette::wine);
    face.setColorAt(1, palette::wineDark);
    painter.setPen(QPen(palette::goldLight, 2.5));
    painter.setBrush(face);
    painter.drawEllipse(QRectF(2.5, 2.5, 56, 56));
    painter.setPen(QPen(palette::ink, 1));
    painter.setBrush(palette::cream);
    // The symbol is filled cream with a 1-pixel ink outline.
    painter.drawPath(symbol);
    return image;
}

QPainterPath playSymbol() {
    QPainterPath path;
    // Repeating the first point closes the triangle.
    path.addPolygon(QPolygonF({QPointF(23, 17), QPointF(45, 30.5), QPointF(23, 44), QPointF(23, 17)}));
    return path;
}

QPainterPath pauseSymbol() {
    QPainterPath path;
    path.addRoundedRect(QRectF(20, 18, 8, 25), 2, 2);
    path.addRoundedRect(QRectF(33, 18, 8, 25), 2, 2);
    return path;
}

QPainterPath nextSymbol() {
    QPainterPath path;
    path.addPolygon(QPolygonF({QPointF(15, 19), QPointF(30, 30.5), QPointF(15, 42), QPointF(15, 19)}));
    path.addPolygon(QPolygonF({QPointF(29, 19), QPointF(44, 30.5), QPointF(29, 42), QPointF(29, 19)}));
    // A bar at x 44 to 48, just past the second triangle's tip.
    path.addRect(QRectF(44, 19, 4, 23));
    return path;
}

// A loudspeaker on the left half; the number is written over its right half by the program.
QPainterPath volumeSymbol() {
    QPainterPath path;
    path.addPolygon(QPolygonF({QPointF(10, 25), QPointF(17, 25), QPointF(26, 16), QPointF(26, 45), QPointF(17, 36),
                               QPointF(10, 36), QPointF(10, 25)}));
    return path;
}

// The wooden shelf the menu's radio stands on.
QImage shelf() {
    QImage image = transparentCanvas(220, 125);
    QPainter painter(&image);
    smoothen(painter);
    // Only rows 100 to 124 are painted: the board and two legs. The space above stays transparent
    // for the radio.
    QLinearGradient wood(0, 100, 0, 118);
    wood.setColorAt(0, QColor(170, 112, 58));
    wood.setColorAt(1, QColor(98, 58, 24));
    painter.setPen(QPen(palette::ink, 1.5));
    painter.setBrush(wood);
    painter.drawRoundedRect(QRectF(4, 100, 212, 16), 3, 3);
    painter.setBrush(QColor(98, 58, 24));
    painter.drawRect(QRectF(24, 116, 10, 8));
    painter.drawRect(QRectF(186, 116, 10, 8));
    return image;
}

// An old valve radio: a wooden case, a cloth speaker and a dial.
QImage valveRadio() {
    QImage image = transparentCanvas(150, 96);
    QPainter painter(&image);
    smoothen(painter);
    QPainterPath body;
    body.moveTo(4, 94);
    body.lineTo(4, 40);
    // The control points at y 4 arch the case's top between its two sides.
    body.cubicTo(4, 4, 146, 4, 146, 40);
    body.lineTo(146, 94);
    body.closeSubpath();
    QLinearGradient wood(0, 0, 150, 96);
    wood.setColorAt(0, QColor(196, 130, 66));
    wood.setColorAt(1, QColor(110, 62, 24));
    painter.setPen(QPen(palette::ink, 2));
    painter.setBrush(wood);
    painter.drawPath(body);
    painter.setBrush(palette::parchment.darker(115));
    painter.drawRoundedRect(QRectF(20, 24, 110, 40), 14, 14);
    painter.setPen(QPen(QColor(150, 120, 80), 1.2));
    // Vertical threads every 7 pixels from x 30 to 121 across the speaker cloth.
    for (int x = 30; x < 124; x += 7) painter.drawLine(QPointF(x, 28), QPointF(x, 60));
    painter.setPen(QPen(palette::ink, 1.5));
    painter.setBrush(palette::goldLight);
    painter.drawRoundedRect(QRectF(32, 70, 70, 14), 4, 4);
    painter.setBrush(palette::goldDark);
    painter.drawEllipse(QPointF(118, 77), 7, 7);
    return image;
}

// The radio's state light: off, ready or playing.
QImage stateLight(const QColor& colour) {
    QImage image = transparentCanvas(16, 16);
    QPainter painter(&image);
    smoothen(painter);
    // The highlight sits up and left of the lamp's centre at (8, 8).
    QRadialGradient glow(QPointF(6, 6), 9);
    glow.setColorAt(0, colour.lighter(170));
    glow.setColorAt(1, colour.darker(130));
    painter.setPen(QPen(palette::ink, 1));
    painter.setBrush(glow);
    painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    return image;
}

}  // namespace

ResourceSet radioLibrary() {
    ResourceSet set;
    set.push_back(pngResource("RRADIO_MAING", powerButton(QColor(40, 180, 70), QColor(10, 70, 24))));
    set.push_back(pngResource("RRADIO_MAINR", powerButton(QColor(200, 40, 40), QColor(80, 10, 10))));
    // Eleven pictures for steps 0 to 10, each named from that step's volume value.
    for (int step = 0; step <= 10; ++step) {
        set.push_back(pngResource(radio::volumePictureName(step * radio::VolumeStep), volumeBars(step)));
    }
    set.push_back(pngResource("RRADIO_RAMKA", logoFrame()));
    set.push_back(pngResource(std::string(radio::unknownStationLogo), unknownLogo()));
    // Seeded with the unknown logo's name so it is not added twice. When several stations share a
    // logo name, only the first station's name is lettered.
    std::set<std::string> drawn{std::string(radio::unknownStationLogo)};
    for (const radio::Station& station : radio::parseStationList(embedded::stationList)) {
        if (drawn.insert(station.logo).second) set.push_back(pngResource(station.logo, stationLogo(station.name)));
    }
    return set;
}

ResourceSet radioShelf() {
    // Five pictures: the shelf, the radio, and its state lights in dark grey, red and green.
    return {pngResource("GPolkaNw", shelf()), pngResource("GRadioA", valveRadio()),
            pngResource("GRadioB", stateLight(QColor(40, 40, 40))),
            pngResource("GRadioR", stateLight(QColor(210, 30, 30))),
            pngResource("GRadioG", stateLight(QColor(40, 200, 60)))};
}

ResourceSet musicPlayerButtons() {
    // The four buttons share one disc and differ only in their symbol.
    return {pngResource("MP_Play", playerButton(playSymbol())), pngResource("MP_Pause", playerButton(pauseSymbol())),
            pngResource("MP_Next", playerButton(nextSymbol())), pngResource("MP_Volume", playerButton(volumeSymbol()))};
}

}  // namespace torlin::respack::pictures
