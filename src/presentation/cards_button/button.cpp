/*
 * Implements an owner-drawn QAbstractButton whose face is recomposed on every paint event. The
 * backdrop callback supplies the window image under the button, and partsFor loads the end and
 * middle pictures matching its height and set. paintCardsButton then combines them with the look
 * and the current pressed, enabled, hover and focus state. Hover is tracked by the enter and leave
 * events, each of which requests a repaint. makeDialogButton builds the white-captioned dialog
 * variant over a plain backdrop in the parent's window colour.
 */
#include "presentation/cards_button/button.h"

#include "presentation/cards_button/look.h"
#include "presentation/cards_button/painter.h"
#include "presentation/catalogue/pictures.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>

namespace torlin::presentation {

CardsButton::CardsButton(QWidget* parent, const presentation::ResourceLibrary& ownResources, Backdrop behind)
    : QAbstractButton(parent), own_(ownResources), behind_(std::move(behind)) {
    setFocusPolicy(Qt::StrongFocus);
}

void CardsButton::setLook(const presentation::CardsButtonLook& look) {
    look_ = look;
    // Keeps the base class's text in step with the caption that the painter draws.
    setText(look.caption);
    update();
}

void CardsButton::setCaption(const QString& caption) {
    look_.caption = caption;
    setText(caption);
    update();
}

// Reads the pictures on every call: the three names with suffixes _L, _R and _2 of the set chosen
// by this height and the tint's squareSet flag.
presentation::ButtonParts CardsButton::partsFor(int height) const {
    const presentation::ButtonPictureSet set = presentation::pictureSetFor(height, look_.tint.squareSet);
    return {presentation::readPngPicture(own_, set.pictureName("_L")),
            presentation::readPngPicture(own_, set.pictureName("_R")),
            presentation::readPngPicture(own_, set.pictureName("_2"))};
}

void CardsButton::paintEvent(QPaintEvent*) {
    // The backdrop is asked for the button's rectangle in parent coordinates; a result of another
    // size is stretched to the widget, so the composed face lines up pixel for pixel.
    QImage surface = behind_(geometry());
    if (surface.size() != size()) surface = surface.scaled(size());
    const presentation::CardsButtonState state{
        .pressed = isDown(), .enabled = isEnabled(), .mouseOver = mouseOver_, .focused = hasFocus()};
    QPainter painter(this);
    painter.drawImage(0, 0, presentation::paintCardsButton(surface, partsFor(height()), look_, state));
}

void CardsButton::keyPressEvent(QKeyEvent* event) {
    // Enter presses the focused button as Space does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // animateClick shows the pressed face briefly and then emits clicked; a disabled button
        // swallows Enter without passing it to the base class.
        if (isEnabled()) animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void CardsButton::enterEvent(QEnterEvent* event) {
    mouseOver_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void CardsButton::leaveEvent(QEvent* event) {
    mouseOver_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

CardsButton* makeDialogButton(QWidget* parent, const ResourceLibrary& ownResources, const QString& caption,
                              const std::function<void()>& salute) {
    // The backdrop ignores the rectangle's position and fills its size with the parent's Window
    // colour; it keeps the parent pointer, which stays valid because the button is the parent's
    // child.
    const auto plain = [parent](const QRect& rect) {
        QImage behind(rect.size(), QImage::Format_ARGB32_Premultiplied);
        behind.fill(parent->palette().color(QPalette::Window));
        return behind;
    };
    auto* button = new CardsButton(parent, ownResources, plain);
    CardsButtonLook look = button->look();
    look.caption = caption;
    look.fontColor = Qt::white;
    look.lightFont = true;
    look.grayDisabled = true;
    look.font = parent->font();
    look.font.setBold(true);
    button->setLook(look);
    // The fixed vertical policy keeps a row of these buttons from stretching in height.
    button->setMinimumSize(100, 30);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Connected first, so the salute plays before the button acts.
    if (salute) QObject::connect(button, &QAbstractButton::clicked, button, [salute] { salute(); });
    return button;
}

QHBoxLayout* centredButtonRow(std::initializer_list<QWidget*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QWidget* button : buttons) row->addWidget(button);
    row->addStretch();
    return row;
}

}  // namespace torlin::presentation
