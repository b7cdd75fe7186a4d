/*
 * Builds the modal options dialog: a design title, nine tabs from their builder methods, and a
 * foot with the emblem animation, a hidden progress bar, the Ok button and the large flag.
 * Controls register their word-table rows through caption and lists_, so applyTexts can rename
 * everything in place when the language changes. Every dialog button is kept in buttons_, so
 * styleButtons and fitButtonsToCaptions can restyle and resize them. The constructor depends on
 * order: all tabs must exist before applyDesign, applyTexts and the enable calls walk their
 * controls. Closing only records the current tab, since settings are written as the controls move.
 */
#include "app/options_window.h"

#include "app/records_ui/record_animation.h"
#include "app/records_ui/record_pictures.h"
#include "app/word_text.h"
#include "presentation/catalogue/styles.h"
#include "presentation/fonts/font_families.h"
#include "presentation/layout/window_size.h"
#include "presentation/resources/resource_library.h"
#include "settings/language.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace torlin::app {

namespace {

using words::Word;

constexpr int ButtonFontSize = 20;
constexpr int MinimumButtonWidth = 100;
constexpr int TabTitleFontSize = 16;
constexpr int ControlFontSize = 13;

// The order matches the Tab enum and the addTab calls, because applyTexts titles tab i with
// TabTitles[i].
constexpr std::array<Word, OptionsWindow::TabCount> TabTitles{
    Word::General, Word::CardsTab, Word::Decks,  Word::CounterGame, Word::Fonts,
    Word::BgTab,   Word::SaveGames, Word::DllTab, Word::Design};

}  // namespace

// designLibrary_ is opened from services_.programDir, which works only because services_ is
// declared, and so initialised, before designLibrary_.
OptionsWindow::OptionsWindow(QWidget* parent, settings::Settings& settings, MainWindowEffects effects,
                             OptionsServices services)
    : QDialog(parent),
      settings_(settings),
      effects_(std::move(effects)),
      services_(std::move(services)),
      designLibrary_(presentation::ResourceLibrary::openByName(presentation::DesignLibraryName, services_.programDir)) {
    setModal(true);
    // The dialog uses the second configured font family at a fixed 13 px, while the tab bar below
    // also applies fontScales[1].
    QFont font2(presentation::fontFamily(QString::fromStdString(settings_.fontNames[1]), settings_.languageIndex));
    font2.setPixelSize(ControlFontSize);
    setFont(font2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(4);
    title_ = new WindowDesignTitle(this, designKind(), &designLibrary_,
                                   presentation::fontFamily(QString::fromStdString(settings_.fontNames[1]), settings_.languageIndex));
    layout->addWidget(title_, 0, Qt::AlignHCenter);

    tabs_ = new QTabWidget(this);
    tabs_->setUsesScrollButtons(false);
    tabs_->addTab(generalTab(), {});
    tabs_->addTab(cardsTab(), {});
    tabs_->addTab(decksTab(), {});
    tabs_->addTab(gameTab(), {});
    tabs_->addTab(fontsTab(), {});
    tabs_->addTab(backgroundTab(), {});
    tabs_->addTab(saveGamesTab(), {});
    tabs_->addTab(librariesTab(), {});
    tabs_->addTab(designTab(), {});
    QFont tabFont(presentation::fontFamily(QString::fromStdString(settings_.fontNames[1]), settings_.languageIndex));
    // The scale is a percentage, rounded half to even and never below 1 px: a scale of 125 gives
    // 16 × 125 / 100 = 20 px.
    tabFont.setPixelSize(std::max(1, presentation::roundHalfEven(TabTitleFontSize * settings_.fontScales[1] / 100.0)));
    tabs_->tabBar()->setFont(tabFont);
    layout->addWidget(tabs_, 1);

    auto* foot = new QHBoxLayout;
    // The emblem turns while animations are on and stands on its 36th frame otherwise.
    constexpr int EmblemStillFrame = 36;
    foot->addWidget(new RecordAnimation(this, recordAnimation(services_.own, "GOpt"), settings_.gifAnimationOn,
                                        EmblemStillFrame, true));
    progress_ = new QProgressBar(this);
    progress_->setTextVisible(false);
    progress_->setFixedHeight(12);
    progress_->hide();
    foot->addWidget(progress_, 1);
    foot->addStretch(1);
    auto* ok = addButton(this, {});
    caption(ok, Word::Ok);
    connect(ok, &QAbstractButton::clicked, this, &QDialog::accept);
    foot->addWidget(ok);
    foot->addStretch(1);
    largeFlag_ = new QLabel(this);
    foot->addWidget(largeFlag_);
    layout->addLayout(foot);

    // applyDesign runs first so styleButtons sets the button fonts; applyTexts then fits the
    // button widths to the new captions in those fonts.
    applyDesign();
    applyTexts();
    // A remembered tab is clamped, so an out-of-range index still opens a real tab; 12 opens
    // Design.
    if (services_.lastTab != nullptr) tabs_->setCurrentIndex(std::clamp(*services_.lastTab, 0, TabCount - 1));
    // The size list's choice taken once, without laying the main window out again: a saved size
    // the screen cannot hold becomes the largest it can.
    settings_.windowSize = windowSizes_->currentIndex() + 1;
    // These bring enabled states and the sample cards in line with the settings just shown; they
    // need controls from several tabs.
    showGifRecordingChoice();
    enableDownloadButtons();
    drawSampleCards();
    if (services_.cursors != nullptr) services_.cursors->dress(*this);
    ok->setFocus();
}

OptionsWindow::~OptionsWindow() {
    // Keeps the open tab for the next opening in this run; with no lastTab nothing is kept.
    if (services_.lastTab != nullptr) *services_.lastTab = tabs_->currentIndex();
}

// Every visible text comes from the word table in the current language, so a language change only
// needs applyTexts again.
QString OptionsWindow::word(Word row) const { return wordText(row, settings_.languageIndex); }

WindowDesignKind OptionsWindow::designKind() const {
    return windowDesignKind(settings_.auxiliaryWindowDesign, settings_.purpleAuxiliaryWindows);
}

void OptionsWindow::keyPressEvent(QKeyEvent* event) {
    // Every change is made already: Escape closes like Ok.
    if (event->key() == Qt::Key_Escape) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Controls and their texts

void OptionsWindow::caption(QObject* control, Word row) { captions_.push_back({control, row}); }

// The setting is captured by reference in the handler, so it must live as long as the box; the
// optional effect runs after each write.
QCheckBox* OptionsWindow::addCheckBox(QWidget* parent, Word row, bool& setting, std::function<void()> effect) {
    auto* box = new QCheckBox(parent);
    // The word's number doubles as the object name, and checkBox finds the box again with
    // findChild on that same number.
    box->setObjectName(QString::number(static_cast<int>(row)));
    caption(box, row);
    box->setChecked(setting);
    // Connected after the box shows the setting: opening the window changes nothing.
    connect(box, &QCheckBox::toggled, this, [&setting, effect = std::move(effect)](bool on) {
        setting = on;
        if (effect) effect();
    });
    return box;
}

QCheckBox* OptionsWindow::checkBox(Word row) const {
    return findChild<QCheckBox*>(QString::number(static_cast<int>(row)));
}

QRadioButton* OptionsWindow::addRadio(QWidget* parent, Word row) {
    auto* radio = new QRadioButton(parent);
    caption(radio, row);
    return radio;
}

presentation::CardsButton* OptionsWindow::addButton(QWidget* parent, const QString& text) {
    // Every dialog button carries the salute effect and is kept in buttons_ for restyling and
    // width fitting.
    auto* button = presentation::makeDialogButton(parent, *services_.own, text, effects_.salute);
    buttons_.push_back(button);
    return button;
}

// The name is kept as a string_view in downloadButtons_ and in the click handler, so its
// characters must outlive the window.
presentation::CardsButton* OptionsWindow::addDownloadButton(QWidget* parent, std::string_view fileName,
                                                            const QString& text, bool librariesTab) {
    auto* button = addButton(parent, text);
    button->setToolTip(QString::fromUtf8(fileName.data(), static_cast<qsizetype>(fileName.size())));
    downloadButtons_.push_back({fileName, button, librariesTab});
    connect(button, &QAbstractButton::clicked, this, [this, fileName] { download(fileName); });
    return button;
}

void OptionsWindow::applyTexts() {
    // The main window follows the language first; the dialog then renames its own texts.
    if (effects_.applyTexts) effects_.applyTexts();
    setWindowTitle(word(Word::Options));
    for (int tab = 0; tab < TabCount; ++tab) tabs_->setTabText(tab, word(TabTitles[static_cast<std::size_t>(tab)]));
    for (const Caption& shown : captions_) {
        const QString text = word(shown.row);
        // Tested before QAbstractButton because a CardsButton is also one (Ok connects its clicked
        // signal), and it takes its text through setCaption.
        if (auto* button = dynamic_cast<presentation::CardsButton*>(shown.control)) {
            button->setCaption(text);
        } else if (auto* other = qobject_cast<QAbstractButton*>(shown.control)) {
            other->setText(text);
        } else if (auto* group = qobject_cast<QGroupBox*>(shown.control)) {
            group->setTitle(text);
        } else if (auto* label = qobject_cast<QLabel*>(shown.control)) {
            // The tables break lines with LF CR; a label needs the LF only.
            label->setText(QString(text).remove(QLatin1Char('\r')));
        }
    }
    // Entries are renamed in place, so every list keeps its selection.
    for (const ListTexts& list : lists_) {
        for (std::size_t entry = 0; entry < list.rows.size(); ++entry) {
            // A list widget must already hold an item for each row, as makeList provides, while a
            // combo box skips rows beyond its count.
            if (auto* view = qobject_cast<QListWidget*>(list.list)) {
                view->item(static_cast<int>(entry))->setText(word(list.rows[entry]));
            } else if (auto* combo = qobject_cast<QComboBox*>(list.list)) {
                if (static_cast<int>(entry) < combo->count()) combo->setItemText(static_cast<int>(entry), word(list.rows[entry]));
            }
        }
    }
    // Language names come from their own table, not from the current language's words, so they
    // read the same whatever language is chosen.
    for (int language = 0; language < words::languageCount; ++language) {
        languages_->item(language)->setText(QString::fromUtf8(words::languageName(language)));
    }
    // The two special fonts are told apart by their number.
    fontList_->item(2)->setText(word(Word::SpecialFont) + QStringLiteral(" 1"));
    fontList_->item(3)->setText(word(Word::SpecialFont) + QStringLiteral(" 2"));
    showSpeedCaption();
    // Widths are fitted after every caption is renamed, since they depend on the caption lengths.
    fitButtonsToCaptions();
    title_->setTitle({.picture = "Options",
                      .ribbonPicture = "GFormOpt",
                      .ribbon = "GLenta280x090",
                      .plateWidth = 300,
                      .text = word(Word::OptionsCaption)},
                     settings_.languageIndex);
    showLargeFlag();
}

void OptionsWindow::applyDesign() {
    const WindowDesignKind kind = designKind();
    // Colours, title, button looks and the fixed height all follow one design kind, derived from
    // the auxiliary-design setting and the purple flag.
    applyWindowDesignColours(*this, kind);
    title_->setKind(kind);
    styleButtons();
    setFixedHeight(optionsClientHeight(kind));
    update();
}

void OptionsWindow::fitButtonsToCaptions() {
    // Wide enough for the caption in full, with the ends of the button picture around it.
    constexpr int EndsAndClearance = 28;
    for (presentation::CardsButton* button : buttons_) {
        // Measured in the button's own font: a caption 90 px wide gives max(100, 90 + 28) = 118
        // px, while a 40 px caption still gets 100.
        const int caption = QFontMetrics(button->look().font).horizontalAdvance(button->look().caption);
        button->setMinimumWidth(std::max(MinimumButtonWidth, caption + EndsAndClearance));
    }
}

void OptionsWindow::styleButtons() {
    QFont font1(presentation::fontFamily(QString::fromStdString(settings_.fontNames[0]), settings_.languageIndex));
    // 20 px scaled by the first font's percentage, rounded half to even and at least 1: a scale of
    // 90 gives 18 px.
    font1.setPixelSize(std::max(1, presentation::roundHalfEven(ButtonFontSize * settings_.fontScales[0] / 100.0)));
    font1.setBold(true);
    for (presentation::CardsButton* button : buttons_) {
        // The design look is applied first; only its font is then replaced, keeping everything
        // else the design set.
        applyWindowDesignButton(*button, designKind(), settings_.newButtons);
        presentation::CardsButtonLook look = button->look();
        look.font = font1;
        button->setLook(look);
    }
    // Fitted again because the new font changes every caption's width.
    fitButtonsToCaptions();
}

}  // namespace torlin::app
