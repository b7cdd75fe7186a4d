/*
 * Builds the table background page of the options window: a list of picture sets and a list of
 * tints side by side, each recorded in lists_ with the words of its rows and sized to its widest
 * name in every language. showBackgroundChoice copies the settings into both lists and greys them
 * out when the main menu and game table designs are both 1. chooseBackground writes the selected
 * pair of rows back into the settings, where the picture is one-based and the tint zero-based. If
 * the applyBackground effect reports failure, both values return to the defaults of a fresh
 * Settings, the lists are refreshed and the effect runs once more.
 */
#include "app/options_window.h"

#include "app/options/option_lists.h"
#include "presentation/catalogue/styles.h"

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

constexpr std::array<Word, 10> BackgroundSetNames{Word::Sun,     Word::Felt,   Word::Gradient,
                                                   Word::Cloth,   Word::CarpetBackground, Word::Tree,
                                                   Word::Casino,  Word::Pattern, Word::Silk, Word::Ornament};
constexpr std::array<Word, 7> BackgroundTintNames{Word::Green,  Word::Red,       Word::Orange,  Word::Violet,
                                                   Word::Yellow, Word::LightBlue, Word::DarkBlue};

}  // namespace

// "BG": the table background, a set and its tint.

QWidget* OptionsWindow::backgroundTab() {
    auto* tab = new QWidget;
    auto* layout = new QHBoxLayout(tab);
    auto* background = new QGroupBox(tab);
    caption(background, Word::Background);
    auto* lists = new QHBoxLayout(background);
    backgroundSets_ = options::makeList(background, BackgroundSetNames.size());
    // lists_ keeps each list widget together with the words of its rows, in row order.
    lists_.push_back({backgroundSets_, {BackgroundSetNames.begin(), BackgroundSetNames.end()}});
    backgroundTints_ = options::makeList(background, BackgroundTintNames.size());
    lists_.push_back({backgroundTints_, {BackgroundTintNames.begin(), BackgroundTintNames.end()}});
    // The width fits the longest set name across all languages, so the list keeps one width
    // whichever language is chosen.
    options::fitListWidth(backgroundSets_, options::widestText(backgroundSets_->fontMetrics(), options::inEveryLanguage(BackgroundSetNames)));
    options::fitListWidth(backgroundTints_, options::widestText(backgroundTints_->fontMetrics(), options::inEveryLanguage(BackgroundTintNames)));
    lists->addWidget(backgroundSets_);
    lists->addWidget(backgroundTints_);
    // The current choice is shown before the signals are connected, so setting the initial rows
    // does not call chooseBackground.
    showBackgroundChoice();
    connect(backgroundSets_, &QListWidget::currentRowChanged, this, &OptionsWindow::chooseBackground);
    connect(backgroundTints_, &QListWidget::currentRowChanged, this, &OptionsWindow::chooseBackground);
    layout->addWidget(background, 1);
    // False marks a button outside the libraries tab; enableDownloadButtons disables such a button
    // once its file is present.
    layout->addWidget(addDownloadButton(tab, presentation::BackgroundLibraryName, QStringLiteral("QimBackG03"), false),
                      0, Qt::AlignBottom);
    return tab;
}

void OptionsWindow::showBackgroundChoice() {
    // backgroundPicture is one-based and the row is zero-based: picture 3 selects row 2.
    options::selectRow(backgroundSets_, settings_.backgroundPicture - 1);
    options::selectRow(backgroundTints_, settings_.backgroundVariant);
    // The purple designs draw their own background.
    const bool bothPurple = settings_.mainMenuDesign == 1 && settings_.gameTableDesign == 1;
    backgroundSets_->setEnabled(!bothPurple);
    backgroundTints_->setEnabled(!bothPurple);
}

void OptionsWindow::chooseBackground() {
    // Both lists need a current row to form a pair; a cleared selection reports -1 and changes
    // nothing.
    if (backgroundSets_->currentRow() < 0 || backgroundTints_->currentRow() < 0) return;
    settings_.backgroundPicture = backgroundSets_->currentRow() + 1;
    settings_.backgroundVariant = backgroundTints_->currentRow();
    // An unset effect counts as success; only a set effect that returns false starts the fallback
    // to defaults.
    if (effects_.applyBackground && !effects_.applyBackground()) {
        const settings::Settings defaults;
        settings_.backgroundPicture = defaults.backgroundPicture;
        settings_.backgroundVariant = defaults.backgroundVariant;
        // The lists are refreshed to the defaults before the second apply, and the result of that
        // second apply is not checked.
        showBackgroundChoice();
        effects_.applyBackground();
    }
}

}  // namespace torlin::app
