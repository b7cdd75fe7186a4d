/*
 * Draws the radio shelf on the main menu from the program's library and passes mouse clicks to the
 * actions. Its position comes from the menu layout. Its light and tooltip come from the
 * RadioService, which it reads but never changes. The light is read at every paint, but the
 * tooltip is set only in refresh(), so refresh() must be called after a station change.
 */
#include "app/extras_ui/radio_widget.h"

#include "app/windows1251.h"
#include "app/word_text.h"
#include "presentation/catalogue/pictures.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

namespace torlin::app {

namespace {

constexpr QPoint RadioAt{35, 8};
// The light sits 122 pixels right of and 70 pixels below the radio picture's corner, which puts it
// at (157, 78).
constexpr QPoint LightAt{RadioAt.x() + 122, RadioAt.y() + 70};

}  // namespace

QRect radioWidgetRect(const presentation::MainMenuLayout& layout) {
    // The widget is centred between the first animation's right edge and the new-player button's
    // left edge, with its top at the bottom of menu button 4; for example, edges at 300 and 500
    // give a centre of 400.
    const int centre = (layout.animations[0].right() + layout.newPlayerButton.left) / 2;
    return {centre - RadioWidgetWidth / 2, layout.menuButtons[4].bottom(), RadioWidgetWidth, RadioWidgetHeight};
}

// The language index is held by reference, so the next refresh() uses the current language.
RadioWidget::RadioWidget(QWidget* parent, const presentation::ResourceLibrary& own, const RadioService& radio,
                         const int& languageIndex, Actions actions)
    : QWidget(parent), own_(own), radio_(radio), languageIndex_(languageIndex), actions_(std::move(actions)) {
    setFixedSize(RadioWidgetWidth, RadioWidgetHeight);
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
    refresh();
}

void RadioWidget::placeFor(const presentation::MainMenuLayout& layout, double scale) {
    move(radioWidgetRect(layout).topLeft());
    setVisible(scale >= RadioWidgetSmallestScale);
    raise();
}

// There are three pictures: one for an unavailable radio, one for playing and one for stopped.
const char* RadioWidget::lightShown() const {
    if (!radio_.available()) return "GRadioB";
    return radio_.state().playing ? "GRadioG" : "GRadioR";
}

void RadioWidget::refresh() {
    setToolTip(wordText(words::Word::QimInternetRadio, languageIndex_) + QStringLiteral(": ") +
               fromWindows1251(radio_.state().stationName));
    update();
}

void RadioWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The pictures are read from the library again at each paint.
    painter.drawImage(0, 0, presentation::readPngPicture(own_, "GPolkaNw"));
    painter.drawImage(RadioAt, presentation::readPngPicture(own_, "GRadioA"));
    painter.drawImage(LightAt, presentation::readPngPicture(own_, lightShown()));
}

void RadioWidget::mousePressEvent(QMouseEvent* event) {
    // A left press toggles playing and a right press opens the window; other buttons are ignored.
    if (event->button() == Qt::LeftButton && actions_.toggle) actions_.toggle();
    if (event->button() == Qt::RightButton && actions_.openWindow) actions_.openWindow();
}

// Accepting the context-menu event keeps it from reaching the parent, since the right press has
// already opened the window.
void RadioWidget::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

}  // namespace torlin::app
