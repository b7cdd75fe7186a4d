/*
 * Builds the card back page: a list of back styles, a group of three radio choices for how backs
 * change between deals, and a download button for the back library. The settings keep only the
 * alwaysOneBack flag, so showBackChangeChoice works out which radio to check from that flag and
 * the back style. Styles 8 to 11 are forced to the random choice, with the other two choices
 * disabled and the flag cleared. chooseBackStyle stores the row, runs loadBacks, reselects on
 * failure and then refreshes the radios; backChangeChoice returns a radio by its id.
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

// Row index is the backStyle value: rows 8 to 11, Animals to Places, are the ones
// backStyleIsRandom treats as random.
constexpr std::array<Word, presentation::BackStyleCount> BackStyleNames{
    Word::Classical1, Word::Medieval1, Word::Medieval2, Word::CarpetBack, Word::Cross,  Word::Chess, Word::Diamond,
    Word::Knightly,   Word::Animals,   Word::Flowers,   Word::Other,      Word::Places, Word::Russian};

// Back styles with ten pictures show them at random whatever the choice says.
bool backStyleIsRandom(int backStyle) { return backStyle >= 8 && backStyle <= 11; }

}  // namespace

// "Decks": the back styles and how the backs change from deal to deal.

QWidget* OptionsWindow::decksTab() {
    auto* tab = new QWidget;
    auto* layout = new QHBoxLayout(tab);
    backStyles_ = options::makeList(tab, BackStyleNames.size());
    lists_.push_back({backStyles_, {BackStyleNames.begin(), BackStyleNames.end()}});
    options::fitListWidth(backStyles_, options::widestText(backStyles_->fontMetrics(), options::inEveryLanguage(BackStyleNames)));
    options::selectRow(backStyles_, settings_.backStyle);
    connect(backStyles_, &QListWidget::currentRowChanged, this, &OptionsWindow::chooseBackStyle);
    layout->addWidget(backStyles_);

    auto* right = new QVBoxLayout;
    auto* modification = new QGroupBox(tab);
    caption(modification, Word::Modification);
    auto* choices = new QVBoxLayout(modification);
    backChange_ = new QButtonGroup(this);
    // Ids 0 to 2 are the button ids that showBackChangeChoice and backChangeChoice look up.
    for (const auto& [item, row] : {std::pair{0, Word::ToChangeDecks}, std::pair{1, Word::AlwaysOne},
                                    std::pair{2, Word::Random}}) {
        QRadioButton* radio = addRadio(modification, row);
        backChange_->addButton(radio, item);
        choices->addWidget(radio);
    }
    // This must follow the loop, because it dereferences buttons 0 to 2.
    showBackChangeChoice();
    // Only item 1 sets the flag; items 0 and 2 both store false and are told apart by the back
    // style.
    connect(backChange_, &QButtonGroup::idClicked, this, [this](int item) { settings_.alwaysOneBack = item == 1; });
    right->addWidget(modification);
    right->addStretch(1);
    right->addWidget(addDownloadButton(tab, presentation::BackLibraryName, QStringLiteral("QimCards06B"), false), 0,
                     Qt::AlignHCenter);
    layout->addLayout(right, 1);
    return tab;
}

void OptionsWindow::chooseBackStyle(int style) {
    if (style < 0) return;
    settings_.backStyle = style;
    if (effects_.loadBacks && !effects_.loadBacks()) options::selectRow(backStyles_, settings_.backStyle);
    showBackChangeChoice();
}

void OptionsWindow::showBackChangeChoice() {
    const bool random = backStyleIsRandom(settings_.backStyle);
    // Random styles leave only choice 2 clickable, and the other styles leave only choices 0 and
    // 1.
    backChange_->button(0)->setEnabled(!random);
    backChange_->button(1)->setEnabled(!random);
    backChange_->button(2)->setEnabled(random);
    if (random) {
        // The flag is cleared, so a later switch to a non-random style shows choice 0.
        settings_.alwaysOneBack = false;
        options::check(backChange_, 2);
    } else {
        options::check(backChange_, settings_.alwaysOneBack ? 1 : 0);
    }
}

QRadioButton* OptionsWindow::backChangeChoice(int item) const {
    // The cast holds because every button in this group is added from addRadio.
    return static_cast<QRadioButton*>(backChange_->button(item));
}

}  // namespace torlin::app
