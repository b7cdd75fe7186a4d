/*
 * Composes the clock and the information panel as opaque pictures. Each picture starts as an RGB32
 * copy of its backdrop with the shared face drawn over it, then adds digits, colon, flag, icon and
 * texts at fixed positions on the face. The clock's ten digits and its colon are loaded once in
 * the constructor, while the panel reads its icon and digit pictures from the resource library on
 * every call.
 */
#include "presentation/menu_clock/clock_painter.h"

#include "presentation/catalogue/pictures.h"
#include "presentation/catalogue/resample_image.h"

#include <QFont>
#include <QPainter>
#include <string>

namespace torlin::presentation {

namespace {

constexpr int IconSide = 16;
constexpr PixelPoint IconAt{10, 10};
constexpr PixelPoint LabelAt{90, 10};
constexpr PixelPoint SuffixAt{90, 25};
constexpr PixelPoint FlagAt{90, 10};
constexpr int LabelPoints = 8;
constexpr int SuffixPoints = 12;

// Writes bold text, clipped to the rectangle that runs from `at` to the face's lower right corner.
void writeText(QPainter& painter, const QString& family, int points, const QColor& colour, PixelPoint at,
               const QString& text) {
    QFont font(family);
    font.setPointSize(points);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRect(at.x, at.y, ClockFaceWidth - at.x, ClockFaceHeight - at.y), Qt::AlignLeft | Qt::AlignTop,
                     text);
}

}  // namespace

ClockPainter::ClockPainter(const ResourceLibrary& own, QString textFamily)
    : own_(own),
      textFamily_(std::move(textFamily)),
      face_(readPngPicture(own, "GClockBG")),
      colon_(readPngPicture(own, "GBClockP")) {
    for (std::size_t digit = 0; digit < clockDigits_.size(); ++digit) {
        clockDigits_[digit] = readPngPicture(own, "GBClock" + std::to_string(digit));
    }
}

QImage ClockPainter::faceOver(const QImage& backdrop) const {
    // Works on a converted copy, so the caller's backdrop is left unchanged.
    QImage picture = backdrop.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.drawImage(0, 0, face_);
    return picture;
}

QImage ClockPainter::clock(const QImage& backdrop, const ClockFace& face) const {
    QImage picture = faceOver(backdrop);
    QPainter painter(&picture);
    for (std::size_t place = 0; place < face.digits.size(); ++place) {
        // Leaves out the hours' leading zero, so 9:05 shows three digits.
        if (place == 0 && !face.hoursTensShown) continue;
        // Each digit indexes the ten preloaded pictures; clockFaceAt yields digits 0..9 for hours
        // 0..23 and minutes 0..59.
        painter.drawImage(ClockDigitLefts[place], ClockDigitTop,
                          clockDigits_[static_cast<std::size_t>(face.digits[place])]);
    }
    if (face.colonShown) painter.drawImage(ClockColonAt.x, ClockColonAt.y, colon_);
    return picture;
}

QImage ClockPainter::panel(const QImage& backdrop, const InfoPanelContent& content, const QImage& flag) const {
    QImage picture = faceOver(backdrop);
    QPainter painter(&picture);
    // The flag goes down first, so the icon, digits and texts drawn after it cover it where they
    // overlap.
    drawLeaderFlag(painter, flag);
    const QImage icon = readPngPicture(own_, content.icon);
    // A missing icon draws nothing; a found one is stretched to 16 × 16 whatever its proportions.
    if (!icon.isNull()) {
        painter.drawImage(QRect(IconAt.x, IconAt.y, IconSide, IconSide),
                          icon.scaled(IconSide, IconSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    // When panelDigitRow gives no row for the value's length, no digits are drawn.
    if (const std::optional<PanelDigitRow> row = panelDigitRow(content.value.text.size())) {
        for (std::size_t index = 0; index < row->lefts.size(); ++index) {
            // Each character of the value picks its picture from the mode's digit set, resampled
            // to the row's picture width and the panel's digit height.
            const QImage digit = readPngPicture(own_, panelDigitPicture(content.digitStem, content.value.text[index]));
            painter.drawImage(row->lefts[index], PanelDigitTop,
                              resampledPicture(digit, row->pictureWidth, PanelDigitHeight));
        }
    }
    if (!content.value.suffix.empty()) {
        // The suffix is written in cyan below the label's spot.
        writeText(painter, textFamily_, SuffixPoints, QColor(0, 255, 255), SuffixAt,
                  QString::fromStdString(content.value.suffix));
    }
    if (!content.label.isEmpty())
        writeText(painter, textFamily_, LabelPoints, content.labelColour, LabelAt, content.label);
    return picture;
}

void drawLeaderFlag(QPainter& painter, const QImage& flag) {
    // A null flag, from a mode without a leader's country or a country without a picture, leaves
    // the panel as it is.
    if (!flag.isNull()) painter.drawImage(FlagAt.x, FlagAt.y, flag);
}

}  // namespace torlin::presentation
