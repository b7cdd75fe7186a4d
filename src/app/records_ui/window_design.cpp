/*
 * Chooses among the auxiliary windows' four looks and draws each window's title from the design
 * library's pictures. WindowDesignTitle builds everything in redraw, which setTitle and setKind
 * call. The plate and the purple band get the title text painted over them, the ribbon gets a
 * language-specific picture centred on it, and the pictured design shows a language-specific
 * picture as it is. Only the purple kind starts the timer whose ticks advance decorationStep_ and
 * repaint, so paintEvent slides the decoration across the stretched band. The free functions set a
 * window's palette, a button's look and the font, and makeWindowDesignTitle applies the palette
 * before creating the title.
 */
#include "app/records_ui/window_design.h"

#include "app/button_designs.h"
#include "app/records_ui/record_pictures.h"
#include "presentation/fonts/font_families.h"
#include "settings/language.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <utility>

namespace torlin::app {

namespace {

constexpr int PlateHeight = 64;
constexpr int PurpleBandWidth = 460;
constexpr int PurpleBandHeight = 70;
constexpr int DecorationStepPixels = 6;
// Space kept clear on each side of a title; drawTitleText takes it twice off the width it fits the
// text into.
constexpr int TitleTextMargin = 24;
// The plates keep a suit at each end; their text goes between.
constexpr int PlateEndWidth = 44;

const QColor PurpleText(230, 200, 255);
const QColor PurpleBase(40, 0, 56);
const QColor PurpleHighlight(150, 60, 200);
const QColor PlateText(110, 18, 32);
// The default link blue vanishes on black.
const QColor PurpleLink(170, 200, 255);

// The upper-case title in font 2, as large as fits the width; a light title gets a dark edge
// that keeps it readable on any picture.
void drawTitleText(QPainter& painter, const QRect& area, const QString& text, const QString& family, QColor colour) {
    QFont font(family);
    font.setBold(true);
    // The size starts at half the area's height and shrinks one pixel at a time until the text
    // fits within the margins. For example, a 64-pixel plate starts at 32. It never goes below 8,
    // so a very long title can still overflow.
    int size = area.height() / 2;
    font.setPixelSize(size);
    while (size > 8 && QFontMetrics(font).horizontalAdvance(text) > area.width() - 2 * TitleTextMargin) {
        font.setPixelSize(--size);
    }
    painter.setFont(font);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Only colours lighter than mid-lightness get the translucent black shadow, offset 2 pixels
    // and drawn first so the text covers it; the dark plate text has none.
    if (colour.lightness() > 128) {
        painter.setPen(QColor(0, 0, 0, 170));
        painter.drawText(area.translated(2, 2), Qt::AlignCenter, text);
    }
    painter.setPen(colour);
    painter.drawText(area, Qt::AlignCenter, text);
}

}  // namespace

// Purple overrides any design number; 1 and 3 pick their designs and every other value, 2
// included, gives the plate.
WindowDesignKind windowDesignKind(int auxiliaryWindowDesign, bool purple) {
    if (purple) return WindowDesignKind::Purple;
    switch (auxiliaryWindowDesign) {
        case 1: return WindowDesignKind::Pictured;
        case 3: return WindowDesignKind::Ribbon;
        default: return WindowDesignKind::Plate;
    }
}

WindowDesignKind windowDesignKind(const RecordsUiContext& context) {
    return windowDesignKind(context.auxiliaryWindowDesign, context.purpleWindows);
}

// The final return is reached only for a value outside the enumerators, and gives the plate's
// height.
int optionsClientHeight(WindowDesignKind kind) {
    switch (kind) {
        case WindowDesignKind::Pictured: return 360;
        case WindowDesignKind::Plate: return 375;
        case WindowDesignKind::Ribbon: return 410;
        case WindowDesignKind::Purple: return 400;
    }
    return 375;
}

WindowDesignTitle::WindowDesignTitle(QWidget* parent, WindowDesignKind kind,
                                     const presentation::ResourceLibrary* design, QString smallFont)
    : QWidget(parent), kind_(kind), design_(design), smallFont_(std::move(smallFont)) {
    // Each tick advances the step without bound and repaints; paintEvent folds the step back into
    // range with a modulo.
    connect(&decorationTimer_, &QTimer::timeout, this, [this] {
        ++decorationStep_;
        update();
    });
}

// A running timer takes the new interval at once; otherwise it is only stored, and a later
// setTitle replaces it with the parts' own interval.
void WindowDesignTitle::setDecorationInterval(int ms) {
    parts_.decorationIntervalMs = ms;
    if (decorationTimer_.isActive()) decorationTimer_.start(ms);
}

void WindowDesignTitle::setTitle(const WindowTitleParts& parts, int language) {
    parts_ = parts;
    language_ = language;
    redraw();
}

void WindowDesignTitle::setKind(WindowDesignKind kind) {
    kind_ = kind;
    redraw();
}

QImage WindowDesignTitle::plate() const {
    // The plate is looked up by width, "GCap300" by default; without it the title is null, with no
    // plain text drawn instead.
    QImage plate = recordPicture(design_, "GCap" + std::to_string(parts_.plateWidth));
    if (plate.isNull()) return {};
    // Converting gives a format QPainter can paint onto while keeping the plate's transparency.
    plate = plate.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&plate);
    // The area starts PlateEndWidth - TitleTextMargin = 20 pixels in and ends 20 before the right
    // edge. drawTitleText then keeps 24 more on each side, so the text stays between the 44-pixel
    // ends. The height is capped at PlateHeight, keeping the text in the top 64 pixels of a taller
    // plate.
    drawTitleText(painter,
                  QRect(PlateEndWidth - TitleTextMargin, 0, plate.width() - 2 * (PlateEndWidth - TitleTextMargin),
                        std::min(plate.height(), PlateHeight)),
                  parts_.text, smallFont_, PlateText);
    return plate;
}

QImage WindowDesignTitle::ribbon() const {
    QImage ribbon = recordPicture(design_, parts_.ribbon);
    const QImage title = recordPicture(design_, words::resourceName(parts_.ribbonPicture, language_));
    // Without the ribbon the bare title picture is shown instead, itself null when that is missing
    // too.
    if (ribbon.isNull()) return title;
    ribbon = ribbon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!title.isNull()) {
        QPainter painter(&ribbon);
        // A title larger than the ribbon in either direction is scaled down, keeping its
        // proportions, to fit; a smaller one keeps its own size and is centred.
        const QImage fitted = title.width() > ribbon.width() || title.height() > ribbon.height()
                                  ? title.scaled(ribbon.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                  : title;
        painter.drawImage((ribbon.width() - fitted.width()) / 2, (ribbon.height() - fitted.height()) / 2, fitted);
    }
    return ribbon;
}

QImage WindowDesignTitle::purpleBand() const {
    // band_ must already be loaded by redraw. A missing "GPurpleTop" becomes a black 460 x 70
    // band, so the purple title is never null.
    QImage band = band_;
    if (band.isNull()) {
        band = QImage(PurpleBandWidth, PurpleBandHeight, QImage::Format_ARGB32_Premultiplied);
        band.fill(Qt::black);
    }
    band = band.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&band);
    drawTitleText(painter, band.rect(), parts_.text, smallFont_, PurpleText);
    return band;
}

void WindowDesignTitle::redraw() {
    // Stopping first means only a purple redraw restarts the timer, and switching to another kind
    // halts the decoration.
    decorationTimer_.stop();
    // band_ and decoration_ are loaded for every kind, before the switch, because purpleBand reads
    // band_.
    band_ = recordPicture(design_, "GPurpleTop");
    decoration_ = recordPicture(design_, parts_.decoration);
    switch (kind_) {
        case WindowDesignKind::Pictured:
            picture_ = recordPicture(design_, words::resourceName(parts_.picture, language_));
            break;
        case WindowDesignKind::Plate: picture_ = plate(); break;
        case WindowDesignKind::Ribbon: picture_ = ribbon(); break;
        case WindowDesignKind::Purple:
            picture_ = purpleBand();
            decorationTimer_.start(parts_.decorationIntervalMs);
            break;
    }
    // The purple title is at least its band's width, may grow sideways and keeps a fixed height;
    // the other designs are fixed to their picture, or to zero size when nothing loaded.
    if (kind_ == WindowDesignKind::Purple) {
        setMinimumWidth(picture_.width());
        setMaximumWidth(QWIDGETSIZE_MAX);
        setFixedHeight(picture_.height());
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setFixedSize(picture_.isNull() ? QSize(0, 0) : picture_.size());
    }
    updateGeometry();
    update();
}

void WindowDesignTitle::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    // Grey designs paint the finished picture at its natural size and nothing else.
    if (kind_ != WindowDesignKind::Purple) {
        painter.drawImage(0, 0, picture_);
        return;
    }
    // The band stretches to the window; its decoration glides across it behind the title.
    if (!band_.isNull()) painter.drawImage(rect(), band_);
    if (!decoration_.isNull()) {
        // The decoration enters fully hidden at the left and leaves past the right edge. For
        // example, 460 wide with a 48-wide decoration gives a travel of 508, and step 10 puts it
        // at 60 - 48 = 12.
        const int travel = width() + decoration_.width();
        const int x = (decorationStep_ * DecorationStepPixels) % travel - decoration_.width();
        painter.setOpacity(0.7);
        painter.drawImage(x, (height() - decoration_.height()) / 2, decoration_);
        painter.setOpacity(1.0);
    }
    // The text is drawn afresh over the stretched band instead of painting picture_, so it stays
    // centred at any width; picture_ only has to be non-null for anything to paint.
    drawTitleText(painter, rect(), parts_.text, smallFont_, PurpleText);
}

void applyWindowDesignColours(QWidget& window, WindowDesignKind kind) {
    // Starting from the application palette keeps every role the designs do not set.
    QPalette palette = QApplication::palette();
    if (kind == WindowDesignKind::Purple) {
        palette.setColor(QPalette::Window, Qt::black);
        palette.setColor(QPalette::WindowText, PurpleText);
        palette.setColor(QPalette::Base, PurpleBase);
        palette.setColor(QPalette::AlternateBase, PurpleBase.lighter(130));
        palette.setColor(QPalette::Text, Qt::white);
        palette.setColor(QPalette::Button, PurpleBase);
        palette.setColor(QPalette::ButtonText, PurpleText);
        palette.setColor(QPalette::Highlight, PurpleHighlight);
        palette.setColor(QPalette::HighlightedText, Qt::white);
        palette.setColor(QPalette::Link, PurpleLink);
        palette.setColor(QPalette::LinkVisited, PurpleLink);
        palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(110, 90, 130));
        palette.setColor(QPalette::Disabled, QPalette::Text, QColor(110, 90, 130));
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(110, 90, 130));
    } else {
        // The system's face colour, which dialogs show behind their controls.
        palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    }
    window.setPalette(palette);
    // Without autoFillBackground the widget would not paint its own Window colour.
    window.setAutoFillBackground(true);
}

void applyWindowDesignButton(presentation::CardsButton& button, WindowDesignKind kind, bool newButtons) {
    presentation::CardsButtonLook look = button.look();
    // A default Settings carries only newButtons into applyDesign; its other fields keep their
    // defaults.
    settings::Settings buttons;
    buttons.newButtons = newButtons;
    // The purple flag, a red button colour and a white caption are handed to the shared button
    // design.
    applyDesign(look, kind == WindowDesignKind::Purple, presentation::ButtonColor::Red, Qt::white, buttons);
    button.setLook(look);
}

void setUpAuxiliaryWindow(QDialog& window, const RecordsUiContext& context, const QString& caption) {
    window.setWindowTitle(caption);
    window.setModal(true);
    // Font 2 of the settings at 14 pixels, set on the window so its children take it.
    QFont font2(presentation::fontFamily(QString::fromStdString(context.smallFont), context.language));
    font2.setPixelSize(14);
    window.setFont(font2);
}

WindowDesignTitle* makeWindowDesignTitle(QWidget& window, const RecordsUiContext& context,
                                         const WindowTitleParts& parts) {
    const WindowDesignKind kind = windowDesignKind(context);
    applyWindowDesignColours(window, kind);
    // The palette is applied before the title exists. The title stays empty until setTitle runs
    // its first redraw.
    auto* title = new WindowDesignTitle(&window, kind, context.design, presentation::fontFamily(QString::fromStdString(context.smallFont), context.language));
    title->setTitle(parts, context.language);
    return title;
}

}  // namespace torlin::app
