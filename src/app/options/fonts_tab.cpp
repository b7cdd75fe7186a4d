/*
 * Builds the fonts page: a four-row list of fonts, an editable combo of the system font families,
 * a scale field, a button that restores the defaults, and a red note. editedFont_ indexes settings
 * fontNames and fontScales; choosing a row sets it, and showFont loads that font's name and scale
 * into the fields. An activated family name or a typed scale is written into the edited font's
 * slot, and then applyFonts runs. restoreDefaultFonts copies both arrays from a default Settings,
 * refreshes the fields and applies.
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
#include <QFontDatabase>
#include <QIntValidator>
#include <QLineEdit>

namespace torlin::app {

namespace {

using words::Word;

constexpr int MinimumScale = 50;
constexpr int MaximumScale = 150;
// Rows 2 and 3 both use the SpecialFont word.
constexpr std::array<Word, 4> FontNames{Word::LargeFont, Word::SmallFont, Word::SpecialFont, Word::SpecialFont};

}  // namespace

// "Fonts": the four fonts and their scales.

QWidget* OptionsWindow::fontsTab() {
    auto* tab = new QWidget;
    auto* layout = new QGridLayout(tab);
    fontList_ = options::makeList(tab, FontNames.size());
    lists_.push_back({fontList_, {Word::LargeFont, Word::SmallFont}});
    // The width is the wider of two measurements, the names with " 1" appended and the names
    // alone, taken over every language.
    options::fitListWidth(fontList_, std::max(options::widestText(fontList_->fontMetrics(), options::inEveryLanguage(FontNames, QStringLiteral(" 1"))),
                                     options::widestText(fontList_->fontMetrics(), options::inEveryLanguage(FontNames))));
    // This gives room for four rows of 22 pixels.
    fontList_->setFixedHeight(4 * 22);
    options::selectRow(fontList_, editedFont_);
    connect(fontList_, &QListWidget::currentRowChanged, this, [this](int font) {
        if (font < 0) return;
        editedFont_ = font;
        showFont();
    });
    layout->addWidget(fontList_, 0, 0, 3, 1, Qt::AlignTop);

    fontNames_ = new QComboBox(tab);
    fontNames_->setEditable(true);
    // Typed text adds no entry to the combo; it reaches chooseFontName only through textActivated.
    fontNames_->setInsertPolicy(QComboBox::NoInsert);
    fontNames_->addItems(QFontDatabase::families());
    connect(fontNames_, &QComboBox::textActivated, this, &OptionsWindow::chooseFontName);
    layout->addWidget(fontNames_, 0, 1, 1, 2);
    auto* scaleLabel = new QLabel(tab);
    caption(scaleLabel, Word::Scale);
    layout->addWidget(scaleLabel, 1, 1);
    scaleField_ = new QLineEdit(tab);
    // The validator accepts 0 to 999; typeScale enforces the 50 to 150 range.
    scaleField_->setValidator(new QIntValidator(0, 999, scaleField_));
    scaleField_->setFixedWidth(60);
    connect(scaleField_, &QLineEdit::textEdited, this, &OptionsWindow::typeScale);
    layout->addWidget(scaleField_, 1, 2, Qt::AlignLeft);
    defaultFonts_ = addButton(tab, {});
    caption(defaultFonts_, Word::Default);
    connect(defaultFonts_, &QAbstractButton::clicked, this, &OptionsWindow::restoreDefaultFonts);
    layout->addWidget(defaultFonts_, 2, 1, 1, 2, Qt::AlignLeft | Qt::AlignTop);
    auto* note = new QLabel(tab);
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: rgb(160, 0, 0)"));
    caption(note, Word::FontsAttentionNote);
    layout->addWidget(note, 3, 0, 1, 3);
    layout->setColumnStretch(2, 1);
    // This fills the fields for the font that editedFont_ already selects.
    showFont();
    return tab;
}

void OptionsWindow::showFont() {
    const auto font = static_cast<std::size_t>(editedFont_);
    fontNames_->setCurrentText(QString::fromStdString(settings_.fontNames[font]));
    scaleField_->setText(QString::number(settings_.fontScales[font]));
}

void OptionsWindow::chooseFontName(const QString& name) {
    // An empty name is ignored.
    if (name.isEmpty()) return;
    settings_.fontNames[static_cast<std::size_t>(editedFont_)] = name.toStdString();
    if (effects_.applyFonts) effects_.applyFonts();
}

void OptionsWindow::typeScale(const QString& text) {
    bool number = false;
    const int scale = text.toInt(&number);
    // A value such as 45 or 160 is ignored and the stored scale is kept; a value such as 120 is
    // stored.
    if (!number || scale < MinimumScale || scale > MaximumScale) return;
    settings_.fontScales[static_cast<std::size_t>(editedFont_)] = scale;
    if (effects_.applyFonts) effects_.applyFonts();
}

void OptionsWindow::restoreDefaultFonts() {
    const settings::Settings defaults;
    settings_.fontNames = defaults.fontNames;
    settings_.fontScales = defaults.fontScales;
    // The fields are refreshed before applyFonts runs.
    showFont();
    if (effects_.applyFonts) effects_.applyFonts();
}

}  // namespace torlin::app
