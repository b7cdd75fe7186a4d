/*
 * Builds the modal dialog for choosing the card flight speed: a design title, a label, a ticked
 * slider from the slowest to the fastest speed and the numbers under its ticks. Each move of the
 * slider reaches the caller at once through changeSpeed and also retimes the purple title's
 * decoration, quicker for faster speeds. ScaleNumbers asks the slider's own style where the handle
 * would sit for each value, so the numbers stay under the ticks whatever the style.
 */
#include "app/speed_window.h"

#include "app/records_ui/ok_button.h"
#include "app/records_ui/window_design.h"
#include "app/word_text.h"
#include "presentation/fonts/font_families.h"

#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <utility>

namespace torlin::app {

namespace {

using words::Word;

// The values under the ticks, each centred where the slider's style puts the handle for it,
// so that they line up in any style.
class ScaleNumbers final : public QWidget {
public:
    ScaleNumbers(QWidget* parent, const QSlider* slider) : QWidget(parent), slider_(slider) {
        // One line of the widget's font is all the height the numbers need.
        setFixedHeight(fontMetrics().height());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStyleOptionSlider option;
        // The option mirrors the slider's own settings, so the style computes the same handle
        // rectangles it would use when painting the slider.
        option.initFrom(slider_);
        option.orientation = slider_->orientation();
        option.minimum = slider_->minimum();
        option.maximum = slider_->maximum();
        option.tickPosition = slider_->tickPosition();
        option.tickInterval = slider_->tickInterval();
        // The offset turns the slider's x coordinates into this widget's, since both sit in the
        // same window at different positions.
        const int offset = slider_->mapTo(window(), QPoint()).x() - mapTo(window(), QPoint()).x();
        QPainter painter(this);
        for (int value = slider_->minimum(); value <= slider_->maximum(); ++value) {
            option.sliderPosition = value;
            option.sliderValue = value;
            const QRect handle =
                slider_->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider_);
            const QString text = QString::number(value);
            const int width = fontMetrics().horizontalAdvance(text);
            // Each number gets a box twice its width centred on the handle's middle, so it sits
            // centred under the handle.
            painter.drawText(QRect(offset + handle.center().x() - width, 0, 2 * width, height()), Qt::AlignCenter,
                             text);
        }
    }

private:
    const QSlider* slider_;
};

// How often the purple title's decoration steps at a speed: it glides faster as the cards fly faster.
int decorationMsAtSpeed(int speed) {
    // One pace per speed, indexed by speed - 1: speed 1 steps every 110 ms, speed 6 every 25 ms.
    // The array's size is the fastest speed, which matches only while the slowest is 1.
    constexpr std::array<int, FastestFlightSpeed> PaceBySpeed{110, 95, 80, 65, 40, 25};
    // Out-of-range speeds are clamped first, so 0 reads as 1 and 9 as 6.
    return PaceBySpeed[static_cast<std::size_t>(std::clamp(speed, SlowestFlightSpeed, FastestFlightSpeed) - 1)];
}

}  // namespace

SpeedWindow::SpeedWindow(QWidget* parent, const RecordsUiContext& context, int speed, std::function<void(int)> changeSpeed)
    : QDialog(parent) {
    setWindowTitle(wordText(Word::ChoiceOfSpeed, context.language));
    setModal(true);
    // Set before the children are made, so that they all take font 2.
    QFont font2(presentation::fontFamily(QString::fromStdString(context.smallFont), context.language));
    font2.setPixelSize(14);
    setFont(font2);

    auto* layout = new QVBoxLayout(this);
    // The title's starting interval already matches the opening speed.
    title_ = makeWindowDesignTitle(*this, context,
                                   {.picture = "Speed",
                                    .ribbonPicture = "GFormSpeed",
                                    .ribbon = "GLenta280x090",
                                    .plateWidth = 280,
                                    .text = wordText(Word::ChoiceOfSpeed, context.language).toUpper(),
                                    .decorationIntervalMs = decorationMsAtSpeed(speed)});
    layout->addWidget(title_, 0, Qt::AlignHCenter);

    layout->addWidget(new QLabel(wordText(Word::SelectFlightSpeed, context.language), this));
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setRange(SlowestFlightSpeed, FastestFlightSpeed);
    // A page step of one makes a click on the track move by a single speed.
    slider_->setPageStep(1);
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setTickInterval(1);
    slider_->setMinimumWidth(260);
    // Set before connecting: opening the window is not a choice.
    slider_->setValue(speed);
    // The title is retimed before the caller hears of the change; an empty changeSpeed is skipped.
    connect(slider_, &QSlider::valueChanged, this, [this, changeSpeed = std::move(changeSpeed)](int value) {
        title_->setDecorationInterval(decorationMsAtSpeed(value));
        if (changeSpeed) changeSpeed(value);
    });
    auto* scale = new QVBoxLayout;
    scale->setSpacing(0);
    scale->addWidget(slider_);
    scale->addWidget(new ScaleNumbers(this, slider_));
    layout->addLayout(scale);

    addOkButton(*this, *layout, context);
    // SetFixedSize holds the dialog at its layout's size hint, so it cannot be resized and follows
    // its contents' size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int SpeedWindow::speed() const { return slider_->value(); }

QPixmap SpeedWindow::titleShown() const { return QPixmap::fromImage(title_->picture()); }

void chooseFlightSpeed(QWidget* parent, const RecordsUiContext& context, int speed,
                       std::function<void(int)> changeSpeed) {
    // The window lives on the stack and exec blocks until it closes; the chosen speed is not
    // returned, so callers learn it only through changeSpeed.
    SpeedWindow window(parent, context, speed, std::move(changeSpeed));
    window.exec();
}

}  // namespace torlin::app
