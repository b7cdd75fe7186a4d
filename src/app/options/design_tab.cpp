/*
 * Builds the design page: radio groups for the main menu, game table and auxiliary window designs,
 * the salute check boxes, and a download button for the design library. designs_ holds the three
 * groups by index, and showDesignChoice checks each one from the settings. Auxiliary items 0 to 2
 * map through AuxiliaryDesignOfItem to auxiliaryWindowDesign values, while item 3 sets the
 * purpleAuxiliaryWindows flag instead. designResourcesPresent looks for one rcData entry in the
 * design library; when it is missing, all designs return to their first items, the radios are
 * re-shown and a notice names the file. The handlers write the settings, then refresh the designs
 * and the background lists, since two purple designs disable those lists.
 */
#include "app/options_window.h"

#include "app/options/option_lists.h"
#include "app/options/resource_files.h"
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

// The auxiliary design list: "Gray aristocratic", "Gray concise", "Gray with red ribbons", "Purple".
constexpr std::array<int, 3> AuxiliaryDesignOfItem{2, 1, 3};

// The purple flag takes precedence over the stored number; for example design 3 shows item 2, and
// a number not in the table shows item 0.
int auxiliaryDesignItem(const settings::Settings& settings) {
    if (settings.purpleAuxiliaryWindows) return 3;
    for (std::size_t item = 0; item < AuxiliaryDesignOfItem.size(); ++item) {
        if (AuxiliaryDesignOfItem[item] == settings.auxiliaryWindowDesign) return static_cast<int>(item);
    }
    return 0;
}

}  // namespace

// "Design": the menu, table and window designs, and the salute.

QWidget* OptionsWindow::designTab() {
    auto* tab = new QWidget;
    auto* layout = new QGridLayout(tab);
    // Button ids follow the order of the items, starting at 0, and each group is stored in
    // designs_ at its groupIndex.
    const auto group = [&](Word title, std::initializer_list<Word> items, int groupIndex, int column, int rowSpan) {
        auto* box = new QGroupBox(tab);
        caption(box, title);
        auto* choices = new QVBoxLayout(box);
        auto* buttons = new QButtonGroup(this);
        int item = 0;
        for (Word row : items) {
            QRadioButton* radio = addRadio(box, row);
            buttons->addButton(radio, item++);
            choices->addWidget(radio);
        }
        designs_[static_cast<std::size_t>(groupIndex)] = buttons;
        // The auxiliary group, index 2, goes to row 0 of column 1 spanning two rows; the other two
        // groups take row groupIndex in column 0.
        layout->addWidget(box, groupIndex == 2 ? 0 : groupIndex, column, rowSpan, 1);
    };
    group(Word::MainMenuDesign, {Word::Customizable, Word::Purple}, 0, 0, 1);
    group(Word::GameTableDesign, {Word::Customizable, Word::Purple}, 1, 0, 1);
    group(Word::AuxiliaryWindowDesign,
          {Word::GrayAristocratic, Word::GrayConcise, Word::GrayWithRedRibbons, Word::Purple}, 2, 1, 2);
    auto* salute = new QGroupBox(tab);
    caption(salute, Word::Salute);
    auto* saluteBoxes = new QHBoxLayout(salute);
    saluteButtons_ = addCheckBox(salute, Word::SaluteButtons, settings_.saluteOnButtons);
    saluteCards_ = addCheckBox(salute, Word::SaluteCards, settings_.saluteOnCards);
    saluteBoxes->addWidget(saluteButtons_);
    saluteBoxes->addWidget(saluteCards_);
    layout->addWidget(salute, 2, 0);
    layout->addWidget(addDownloadButton(tab, presentation::DesignLibraryName, QStringLiteral("QimCGraph01"), false), 2,
                      1, Qt::AlignCenter);
    // The radios are checked before the signals are connected, so the initial state runs no
    // handler.
    showDesignChoice();
    connect(designs_[0], &QButtonGroup::idClicked, this, &OptionsWindow::chooseMenuDesign);
    connect(designs_[1], &QButtonGroup::idClicked, this, &OptionsWindow::chooseTableDesign);
    connect(designs_[2], &QButtonGroup::idClicked, this, &OptionsWindow::chooseAuxiliaryDesign);
    return tab;
}

QRadioButton* OptionsWindow::designChoice(int group, int item) const {
    // The cast holds because each group is filled only from addRadio.
    return static_cast<QRadioButton*>(designs_[static_cast<std::size_t>(group)]->button(item));
}

void OptionsWindow::showDesignChoice() {
    options::check(designs_[0], settings_.mainMenuDesign);
    options::check(designs_[1], settings_.gameTableDesign);
    options::check(designs_[2], auxiliaryDesignItem(settings_));
}

void OptionsWindow::showSaluteChoice() {
    // Without the design library file, both salute boxes are unchecked and disabled.
    const bool present = resourceFilePresent(presentation::DesignLibraryName, services_.programDir);
    for (QCheckBox* box : {saluteButtons_, saluteCards_}) {
        if (!present) box->setChecked(false);
        box->setEnabled(present);
    }
}

bool OptionsWindow::designResourcesPresent() {
    const auto library = presentation::ResourceLibrary::openByName(presentation::DesignLibraryName, services_.programDir);
    // The library must open and also contain the "GIcon48Opt" entry for the check to pass.
    if (library.isOpen() && library.read(presentation::ResourceType::rcData(), "GIcon48Opt")) return true;
    settings_.mainMenuDesign = 0;
    settings_.gameTableDesign = 0;
    // Item 0 of the auxiliary list corresponds to design value 2.
    settings_.auxiliaryWindowDesign = AuxiliaryDesignOfItem[0];
    settings_.purpleAuxiliaryWindows = false;
    showDesignChoice();
    // The notifier is optional; its message is the translated word followed by the library file
    // name.
    if (services_.notifier != nullptr) {
        services_.notifier->showAttention(
            {std::string(words::text(Word::CantFindTheFile, settings_.languageIndex)) + " " +
             std::string(presentation::DesignLibraryName)});
    }
    return false;
}

void OptionsWindow::chooseMenuDesign(int item) {
    settings_.mainMenuDesign = item;
    // The menu's purple picture may be missing: the designs then go back to the first.
    if (effects_.applyDesigns) effects_.applyDesigns();
    // The radios are re-shown after the effect so that any reset it made is visible, and the
    // background lists follow the new purple state.
    showDesignChoice();
    showBackgroundChoice();
}

void OptionsWindow::chooseTableDesign(int item) {
    settings_.gameTableDesign = item;
    // The result is ignored here; on failure the call has already reset the settings and the
    // radios.
    designResourcesPresent();
    if (effects_.applyDesigns) effects_.applyDesigns();
    showBackgroundChoice();
    applyDesign();
}

void OptionsWindow::chooseAuxiliaryDesign(int item) {
    settings_.purpleAuxiliaryWindows = item == 3;
    if (item < 3) settings_.auxiliaryWindowDesign = AuxiliaryDesignOfItem[static_cast<std::size_t>(item)];
    // Items 1 to 3 need the library; applyDesigns runs here only when the check fails and the
    // settings were reset.
    if (item != 0 && !designResourcesPresent() && effects_.applyDesigns) effects_.applyDesigns();
    applyDesign();
    showBackgroundChoice();
}

}  // namespace torlin::app
