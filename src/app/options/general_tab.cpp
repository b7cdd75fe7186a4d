/*
 * Builds the general page: a language list whose entries LanguageListDelegate draws with flags, a
 * window size combo limited to the sizes the screen can hold, a multiplayer box, the multimedia
 * boxes, and the speed and passport buttons. windowSize is one-based, so combo item i stands for
 * windowSize i + 1. fittingWindowSizes always offers the small window and full screen, then adds
 * each larger size in turn until the first one the screen cannot hold. showSpeedCaption and
 * showLargeFlag rebuild the speed caption and the large flag from the settings.
 */
#include "app/options_window.h"

#include "app/options/option_lists.h"
#include "app/word_text.h"
#include "settings/language.h"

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

namespace torlin::app {

namespace {

using words::Word;

constexpr std::array<Word, 5> WindowSizeNames{Word::SmallWindow, Word::FullScreen, Word::AverageWindow1,
                                               Word::AverageWindow2, Word::LargeWindow};
// The client sizes named in the list's hint; full screen has none.
constexpr std::array<const char*, 5> WindowSizeHints{"760 x 500", "", "990 x 650", "1290 x 850", "1520 x 1000"};
// The screens the three larger windows need, in list order after full screen.
constexpr std::array<QSize, 3> ScreenNeeded{QSize(990, 670), QSize(1290, 870), QSize(1520, 1020)};

}  // namespace

// "General": the language, the window size, the club kind, multimedia, speed and passport.

int fittingWindowSizes(QSize screen) {
    // The small window and full screen are always offered; for example a 1366 × 768 screen holds
    // 990 × 670 but not 1290 × 870, which gives 3.
    int fitting = 2;
    for (const QSize& needed : ScreenNeeded) {
        // Stopping at the first size that does not fit keeps the offered sizes a prefix of the
        // list.
        if (screen.width() < needed.width() || screen.height() < needed.height()) break;
        ++fitting;
    }
    return fitting;
}

QWidget* OptionsWindow::generalTab() {
    auto* tab = new QWidget;
    auto* layout = new QHBoxLayout(tab);

    languages_ = options::makeList(tab, words::languageCount);
    languages_->setObjectName(QStringLiteral("languages"));
    languages_->setItemDelegate(new LanguageListDelegate(languages_, services_.languageFlag));
    std::vector<QString> languageNames;
    for (int language = 0; language < words::languageCount; ++language) {
        languageNames.push_back(QString::fromUtf8(words::languageName(language)));
    }
    // NameLeft, 20 pixels, leaves room for the flag before the widest name.
    options::fitListWidth(languages_, LanguageListDelegate::NameLeft + options::widestText(languages_->fontMetrics(), languageNames));
    options::selectRow(languages_, settings_.languageIndex);
    connect(languages_, &QListWidget::currentRowChanged, this, &OptionsWindow::chooseLanguage);
    layout->addWidget(languages_);

    auto* middle = new QVBoxLayout;
    windowSizes_ = new QComboBox(tab);
    windowSizes_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const int fitting = fittingWindowSizes(services_.screen);
    std::vector<Word> sizeRows;
    for (int item = 0; item < fitting; ++item) {
        // Items start with no text; their words are recorded in sizeRows for lists_.
        windowSizes_->addItem(QString());
        windowSizes_->setItemData(item, QString::fromLatin1(WindowSizeHints[static_cast<std::size_t>(item)]),
                                  Qt::ToolTipRole);
        sizeRows.push_back(WindowSizeNames[static_cast<std::size_t>(item)]);
    }
    lists_.push_back({windowSizes_, sizeRows});
    // A stored size beyond what fits falls back to the last fitting one: windowSize 5 with 3
    // fitting sizes gives index 2.
    windowSizes_->setCurrentIndex(std::min(settings_.windowSize, fitting) - 1);
    windowSizes_->setToolTip(QString::fromLatin1(WindowSizeHints[static_cast<std::size_t>(windowSizes_->currentIndex())]));
    // The connection comes after the initial index is set, so setup does not call
    // chooseWindowSize.
    connect(windowSizes_, &QComboBox::currentIndexChanged, this, &OptionsWindow::chooseWindowSize);
    middle->addWidget(windowSizes_);
    multiplayer_ = addCheckBox(tab, Word::Multiplayer, settings_.networkGame, effects_.switchClub);
    middle->addWidget(multiplayer_);

    auto* multimedia = new QGroupBox(tab);
    caption(multimedia, Word::Multimedia);
    auto* boxes = new QGridLayout(multimedia);
    boxes->addWidget(addCheckBox(multimedia, Word::Sound, settings_.soundEffectsOn), 0, 0);
    boxes->addWidget(addCheckBox(multimedia, Word::Music, settings_.musicOn, effects_.applyMusic), 0, 1);
    boxes->addWidget(addCheckBox(multimedia, Word::GifAnimation, settings_.gifAnimationOn, effects_.applyAnimations), 1, 0);
    boxes->addWidget(addCheckBox(multimedia, Word::FlyCards, settings_.flyingCardsOn), 1, 1);
    boxes->addWidget(addCheckBox(multimedia, Word::RedMouseCursor, settings_.ownMouseCursor,
                                 [this] {
                                     if (effects_.applyCursors) effects_.applyCursors();
                                     // After the cursor setting changes, this window is dressed
                                     // again with the current cursors.
                                     if (services_.cursors != nullptr) services_.cursors->dress(*this);
                                 }),
                     2, 0, 1, 2);
    boxes->addWidget(addCheckBox(multimedia, Word::NewButtons, settings_.newButtons,
                                 [this] {
                                     // The options window restyles its own buttons before the
                                     // effect runs.
                                     styleButtons();
                                     if (effects_.applyNewButtons) effects_.applyNewButtons();
                                 }),
                     3, 0, 1, 2);
    middle->addWidget(multimedia);
    middle->addStretch(1);

    auto* row = new QHBoxLayout;
    speedButton_ = addButton(tab, {});
    connect(speedButton_, &QAbstractButton::clicked, this, &OptionsWindow::chooseSpeed);
    row->addWidget(speedButton_);
    passportButton_ = addButton(tab, {});
    caption(passportButton_, Word::Passport);
    // The passport window comes with the online account.
    connect(passportButton_, &QAbstractButton::clicked, this, [this] {
        if (effects_.playEffect) effects_.playEffect("WOpenFo");
    });
    row->addWidget(passportButton_);
    middle->addLayout(row);
    layout->addLayout(middle, 1);
    return tab;
}

void OptionsWindow::chooseLanguage(int language) {
    if (language < 0) return;
    settings_.languageIndex = language;
    applyTexts();
}

void OptionsWindow::chooseWindowSize(int item) {
    if (item < 0) return;
    // Combo item 0 is stored as windowSize 1.
    settings_.windowSize = item + 1;
    windowSizes_->setToolTip(QString::fromLatin1(WindowSizeHints[static_cast<std::size_t>(item)]));
    if (effects_.applyWindowSize) effects_.applyWindowSize();
    showGifRecordingChoice();
}

void OptionsWindow::chooseSpeed() {
    if (effects_.chooseSpeed) effects_.chooseSpeed();
    // The caption is rebuilt from the settings after the effect runs.
    showSpeedCaption();
}

void OptionsWindow::showSpeedCaption() {
    static_cast<presentation::CardsButton*>(speedButton_)
        ->setCaption(word(Word::Speed) + QLatin1Char('=') + QString::number(settings_.cardFlightSpeed));
}

void OptionsWindow::showLargeFlag() {
    // With no service or a null image, the label is hidden.
    const QImage flag = services_.largeFlag ? services_.largeFlag(settings_.languageIndex) : QImage();
    largeFlag_->setPixmap(QPixmap::fromImage(flag));
    largeFlag_->setVisible(!flag.isNull());
}

}  // namespace torlin::app
