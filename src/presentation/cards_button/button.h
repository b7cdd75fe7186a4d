#pragma once

#include "presentation/cards_button/look.h"
#include "presentation/resources/resource_library.h"

#include <QAbstractButton>
#include <functional>

class QHBoxLayout;

namespace torlin::presentation {

// The owner-drawn button (`CardsButton`): its face is composed from the own resources'
// button pictures over what the window shows behind it.
class CardsButton final : public QAbstractButton {
public:
    // `behind` gives the window's picture under a rectangle of the parent.
    using Backdrop = std::function<QImage(const QRect&)>;

    CardsButton(QWidget* parent, const presentation::ResourceLibrary& ownResources, Backdrop behind);

    presentation::CardsButtonLook& look() { return look_; }
    void setLook(const presentation::CardsButtonLook& look);
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    presentation::ButtonParts partsFor(int height) const;

    const presentation::ResourceLibrary& own_;
    Backdrop behind_;
    presentation::CardsButtonLook look_;
    bool mouseOver_ = false;
};

// A button of a dialog: red with a white caption over the dialog's plain background.
// `salute` runs before the button acts (the click salute, when its setting is on).
CardsButton* makeDialogButton(QWidget* parent, const ResourceLibrary& ownResources, const QString& caption,
                              const std::function<void()>& salute);

// A dialog's row of buttons, centred.
QHBoxLayout* centredButtonRow(std::initializer_list<QWidget*> buttons);

}  // namespace torlin::presentation
