/*
 * Builds the options window's "Save games" tab: a check box for GIF recording, a capture-area
 * combo box and a frame-delay spin box, each writing its setting as soon as it changes.
 * showGifRecordingChoice keeps these three in step with the window size. It enables the box only
 * in the small window, and the other two only while recording is on.
 */
#include "app/options_window.h"

#include "app/options/option_lists.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QSpinBox>

namespace torlin::app {

namespace {

using words::Word;

constexpr int FirstGifDelay = 10;
constexpr int LastGifDelay = 5000;

}  // namespace

// "Save games": recording deals as GIF pictures, in the small window only.

QWidget* OptionsWindow::saveGamesTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    saveGif_ = addCheckBox(tab, Word::SaveGamesAsGifs, settings_.saveGamesAsGif, [this] { showGifRecordingChoice(); });
    layout->addWidget(saveGif_);
    captureArea_ = new QComboBox(tab);
    captureArea_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    captureArea_->addItems({QString(), QString()});
    lists_.push_back({captureArea_, {Word::SaveMainWindowOnly, Word::SaveScreenContents}});
    // The setting counts from 1 and the combo from 0. Setting 2 shows entry 1, and an out-of-range
    // value is clamped first, so 0 or 7 shows entry 0 or 1.
    captureArea_->setCurrentIndex(std::clamp(settings_.gifCaptureArea, 1, 2) - 1);
    connect(captureArea_, &QComboBox::currentIndexChanged, this, [this](int item) {
        // Index -1 arrives when the combo has no current item; it is skipped so the setting never
        // becomes 0.
        if (item >= 0) settings_.gifCaptureArea = item + 1;
    });
    layout->addWidget(captureArea_);
    auto* delayRow = new QHBoxLayout;
    auto* delayLabel = new QLabel(tab);
    caption(delayLabel, Word::DelayBetweenFrames);
    delayRow->addWidget(delayLabel);
    frameDelay_ = new QSpinBox(tab);
    frameDelay_->setRange(FirstGifDelay, LastGifDelay);
    frameDelay_->setValue(std::clamp(settings_.gifFrameDelay, FirstGifDelay, LastGifDelay));
    connect(frameDelay_, &QSpinBox::valueChanged, this, [this](int delay) { settings_.gifFrameDelay = delay; });
    delayRow->addWidget(frameDelay_);
    delayRow->addStretch(1);
    layout->addLayout(delayRow);
    layout->addStretch(1);
    return tab;
}

void OptionsWindow::showGifRecordingChoice() {
    // Recording exists for the small window only.
    const bool small = settings_.windowSize == 1;
    // Outside the small window the setting itself is cleared, not only the box.
    if (!small) settings_.saveGamesAsGif = false;
    {
        // Blocked because the box's toggled handler calls this method; showing the setting must
        // not write it or run the method again.
        const QSignalBlocker quiet(saveGif_);
        saveGif_->setChecked(settings_.saveGamesAsGif);
    }
    saveGif_->setEnabled(small);
    captureArea_->setEnabled(settings_.saveGamesAsGif);
    frameDelay_->setEnabled(settings_.saveGamesAsGif);
}

}  // namespace torlin::app
