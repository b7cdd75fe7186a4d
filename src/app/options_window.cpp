#include "app/options_window.h"

#include "app/font_families.h"
#include "app/options/resource_files.h"
#include "app/word_text.h"
#include "presentation/catalogue/styles.h"
#include "presentation/layout/window_size.h"
#include "presentation/resources/resource_library.h"
#include "settings/language.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpinBox>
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
constexpr int MinimumScale = 50;
constexpr int MaximumScale = 150;
constexpr int SampleCardSpacing = 63;
constexpr int SampleCardCount = 4;
constexpr QSize SampleCardSize(69, 94);
constexpr int FirstGifDelay = 10;
constexpr int LastGifDelay = 5000;

constexpr std::array<Word, OptionsWindow::TabCount> TabTitles{
    Word::General, Word::CardsTab, Word::Decks,  Word::CounterGame, Word::Fonts,
    Word::BgTab,   Word::SaveGames, Word::DllTab, Word::Design};

constexpr std::array<Word, 5> WindowSizeNames{Word::SmallWindow, Word::FullScreen, Word::AverageWindow1,
                                               Word::AverageWindow2, Word::LargeWindow};
// The client sizes named in the list's hint; full screen has none.
constexpr std::array<const char*, 5> WindowSizeHints{"760 x 500", "", "990 x 650", "1290 x 850", "1520 x 1000"};
// The screens the three larger windows need, in list order after full screen.
constexpr std::array<QSize, 3> ScreenNeeded{QSize(990, 670), QSize(1290, 870), QSize(1520, 1020)};

constexpr std::array<Word, presentation::FaceStyleCount> FaceStyleNames{
    Word::Classical1,   Word::Medieval1,   Word::Modern,          Word::AncientEgypt,   Word::Baronesse,
    Word::Celtic,       Word::Corona,      Word::Crown,           Word::EnglishPattern, Word::Frankfurt,
    Word::HistoricalCostumes, Word::NativeAmericans, Word::OldGardenRoses, Word::ParisStyle, Word::Royal,
    Word::Shakespeare,  Word::BigBen,      Word::FourReigns,      Word::LargePrintLondon, Word::Classical2,
    Word::Hearts,       Word::Seasons,     Word::RhineStyle,      Word::Medieval2,      Word::Doods,
    Word::Playboy,      Word::Epic,        Word::Ussr,            Word::Plastic,        Word::SkatGermanSuits,
    Word::SkatTournamentSuits, Word::SkatFrenchSuits, Word::WhitePalekh, Word::Diana,  Word::Princely,
    Word::ForSolitaires, Word::Satin,      Word::Slavic,          Word::Maya,           Word::Bast,
    Word::French,       Word::GnomeStyle,  Word::Spanish1,        Word::Spanish2,       Word::Spanish4,
    Word::Chinese,      Word::Italian,     Word::Czech};

constexpr std::array<Word, presentation::BackStyleCount> BackStyleNames{
    Word::Classical1, Word::Medieval1, Word::Medieval2, Word::CarpetBack, Word::Cross,  Word::Chess, Word::Diamond,
    Word::Knightly,   Word::Animals,   Word::Flowers,   Word::Other,      Word::Places, Word::Russian};

constexpr std::array<Word, 10> BackgroundSetNames{Word::Sun,     Word::Felt,   Word::Gradient,
                                                   Word::Cloth,   Word::CarpetBackground, Word::Tree,
                                                   Word::Casino,  Word::Pattern, Word::Silk, Word::Ornament};
constexpr std::array<Word, 7> BackgroundTintNames{Word::Green,  Word::Red,       Word::Orange,  Word::Violet,
                                                   Word::Yellow, Word::LightBlue, Word::DarkBlue};
constexpr std::array<Word, 4> FontNames{Word::LargeFont, Word::SmallFont, Word::SpecialFont, Word::SpecialFont};
constexpr std::array<int, 3> InitialScores{20, 25, 30};

// Back styles with ten pictures show them at random whatever the choice says.
bool backStyleIsRandom(int backStyle) { return backStyle >= 8 && backStyle <= 11; }

// The auxiliary design list: "Gray aristocratic", "Gray concise", "Gray with red ribbons", "Purple".
constexpr std::array<int, 3> AuxiliaryDesignOfItem{2, 1, 3};

int auxiliaryDesignItem(const settings::Settings& settings) {
    if (settings.purpleAuxiliaryWindows) return 3;
    for (std::size_t item = 0; item < AuxiliaryDesignOfItem.size(); ++item) {
        if (AuxiliaryDesignOfItem[item] == settings.auxiliaryWindowDesign) return static_cast<int>(item);
    }
    return 0;
}

void selectRow(QListWidget* list, int row) {
    const QSignalBlocker quiet(list);
    list->setCurrentRow(row);
}

void check(QButtonGroup* group, int item) {
    const QSignalBlocker quiet(group);
    if (QAbstractButton* button = group->button(item)) button->setChecked(true);
}

// The widest of the texts in any language, so that a list keeps its width when the language
// changes.
int widestText(const QFontMetrics& metrics, const std::vector<QString>& texts) {
    int widest = 0;
    for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}

template <std::size_t N>
std::vector<QString> inEveryLanguage(const std::array<Word, N>& rows, const QString& suffix = {}) {
    std::vector<QString> texts;
    for (int language = 0; language < words::languageCount; ++language) {
        for (Word row : rows) texts.push_back(wordText(row, language) + suffix);
    }
    return texts;
}

void fitListWidth(QListWidget* list, int textWidth) {
    constexpr int EntryMargins = 12;
    list->setFixedWidth(textWidth + EntryMargins + 2 * list->frameWidth() +
                        list->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

QListWidget* makeList(QWidget* parent, std::size_t entries) {
    auto* list = new QListWidget(parent);
    for (std::size_t entry = 0; entry < entries; ++entry) list->addItem(QString());
    return list;
}

}  // namespace

int fittingWindowSizes(QSize screen) {
    int fitting = 2;
    for (const QSize& needed : ScreenNeeded) {
        if (screen.width() < needed.width() || screen.height() < needed.height()) break;
        ++fitting;
    }
    return fitting;
}

Word faceStyleName(int faceStyle) { return FaceStyleNames[static_cast<std::size_t>(faceStyle)]; }

OptionsWindow::OptionsWindow(QWidget* parent, settings::Settings& settings, MainWindowEffects effects,
                             OptionsServices services)
    : QDialog(parent),
      settings_(settings),
      effects_(std::move(effects)),
      services_(std::move(services)),
      designLibrary_(presentation::ResourceLibrary::openByName(presentation::DesignLibraryName, services_.programDir)) {
    setModal(true);
    QFont font2(fontFamily(QString::fromStdString(settings_.fontNames[1])));
    font2.setPixelSize(ControlFontSize);
    setFont(font2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(4);
    title_ = new WindowDesignTitle(this, designKind(), &designLibrary_,
                                   fontFamily(QString::fromStdString(settings_.fontNames[1])));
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
    QFont tabFont(fontFamily(QString::fromStdString(settings_.fontNames[1])));
    tabFont.setPixelSize(std::max(1, presentation::roundHalfEven(TabTitleFontSize * settings_.fontScales[1] / 100.0)));
    tabs_->tabBar()->setFont(tabFont);
    layout->addWidget(tabs_, 1);

    auto* foot = new QHBoxLayout;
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

    applyDesign();
    applyTexts();
    if (services_.lastTab != nullptr) tabs_->setCurrentIndex(std::clamp(*services_.lastTab, 0, TabCount - 1));
    showGifRecordingChoice();
    enableDownloadButtons();
    drawSampleCards();
    if (services_.cursors != nullptr) services_.cursors->dress(*this);
    ok->setFocus();
}

OptionsWindow::~OptionsWindow() {
    if (services_.lastTab != nullptr) *services_.lastTab = tabs_->currentIndex();
}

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

QCheckBox* OptionsWindow::addCheckBox(QWidget* parent, Word row, bool& setting, std::function<void()> effect) {
    auto* box = new QCheckBox(parent);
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
    auto* button = presentation::makeDialogButton(parent, *services_.own, text, effects_.salute);
    buttons_.push_back(button);
    return button;
}

presentation::CardsButton* OptionsWindow::addDownloadButton(QWidget* parent, std::string_view fileName,
                                                            const QString& text, bool librariesTab) {
    auto* button = addButton(parent, text);
    button->setToolTip(QString::fromUtf8(fileName.data(), static_cast<qsizetype>(fileName.size())));
    downloadButtons_.push_back({fileName, button, librariesTab});
    connect(button, &QAbstractButton::clicked, this, [this, fileName] { download(fileName); });
    return button;
}

void OptionsWindow::applyTexts() {
    if (effects_.applyTexts) effects_.applyTexts();
    setWindowTitle(word(Word::Options));
    for (int tab = 0; tab < TabCount; ++tab) tabs_->setTabText(tab, word(TabTitles[static_cast<std::size_t>(tab)]));
    for (const Caption& shown : captions_) {
        const QString text = word(shown.row);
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
            if (auto* view = qobject_cast<QListWidget*>(list.list)) {
                view->item(static_cast<int>(entry))->setText(word(list.rows[entry]));
            } else if (auto* combo = qobject_cast<QComboBox*>(list.list)) {
                if (static_cast<int>(entry) < combo->count()) combo->setItemText(static_cast<int>(entry), word(list.rows[entry]));
            }
        }
    }
    for (int language = 0; language < words::languageCount; ++language) {
        languages_->item(language)->setText(QString::fromUtf8(words::languageName(language)));
    }
    // The two special fonts are told apart by their number.
    fontList_->item(2)->setText(word(Word::SpecialFont) + QStringLiteral(" 1"));
    fontList_->item(3)->setText(word(Word::SpecialFont) + QStringLiteral(" 2"));
    showSpeedCaption();
    fitButtonsToCaptions();
    title_->setTitle({.picture = "Options",
                      .ribbonPicture = "GFormOpt",
                      .ribbon = "GLenta280x090",
                      .plateWidth = 300,
                      .text = word(Word::OptionsCaption)},
                     settings_.languageIndex);
    showLargeFlag();
}

void OptionsWindow::showSpeedCaption() {
    static_cast<presentation::CardsButton*>(speedButton_)
        ->setCaption(word(Word::Speed) + QLatin1Char('=') + QString::number(settings_.cardFlightSpeed));
}

void OptionsWindow::showLargeFlag() {
    const QImage flag = services_.largeFlag ? services_.largeFlag(settings_.languageIndex) : QImage();
    largeFlag_->setPixmap(QPixmap::fromImage(flag));
    largeFlag_->setVisible(!flag.isNull());
}

// ---------------------------------------------------------------------------------------------
// "General"

QWidget* OptionsWindow::generalTab() {
    auto* tab = new QWidget;
    auto* layout = new QHBoxLayout(tab);

    languages_ = makeList(tab, words::languageCount);
    languages_->setObjectName(QStringLiteral("languages"));
    languages_->setItemDelegate(new LanguageListDelegate(languages_, services_.languageFlag));
    std::vector<QString> languageNames;
    for (int language = 0; language < words::languageCount; ++language) {
        languageNames.push_back(QString::fromUtf8(words::languageName(language)));
    }
    fitListWidth(languages_, LanguageListDelegate::NameLeft + widestText(languages_->fontMetrics(), languageNames));
    selectRow(languages_, settings_.languageIndex);
    connect(languages_, &QListWidget::currentRowChanged, this, &OptionsWindow::chooseLanguage);
    layout->addWidget(languages_);

    auto* middle = new QVBoxLayout;
    windowSizes_ = new QComboBox(tab);
    windowSizes_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const int fitting = fittingWindowSizes(services_.screen);
    std::vector<Word> sizeRows;
    for (int item = 0; item < fitting; ++item) {
        windowSizes_->addItem(QString());
        windowSizes_->setItemData(item, QString::fromLatin1(WindowSizeHints[static_cast<std::size_t>(item)]),
                                  Qt::ToolTipRole);
        sizeRows.push_back(WindowSizeNames[static_cast<std::size_t>(item)]);
    }
    lists_.push_back({windowSizes_, sizeRows});
    windowSizes_->setCurrentIndex(std::min(settings_.windowSize, fitting) - 1);
    windowSizes_->setToolTip(QString::fromLatin1(WindowSizeHints[static_cast<std::size_t>(windowSizes_->currentIndex())]));
    connect(windowSizes_, &QComboBox::currentIndexChanged, this, &OptionsWindow::chooseWindowSize);
    middle->addWidget(windowSizes_);
    multiplayer_ = addCheckBox(tab, Word::Multiplayer, settings_.networkGame, effects_.switchClub);
    middle->addWidget(multiplayer_);

    auto* multimedia = new QGroupBox(tab);
    caption(multimedia, Word::Multimedia);
    auto* boxes = new QGridLayout(multimedia);
    boxes->addWidget(addCheckBox(multimedia, Word::Sound, settings_.soundEffectsOn), 0, 0);
    boxes->addWidget(addCheckBox(multimedia, Word::Music, settings_.musicOn), 0, 1);
    boxes->addWidget(addCheckBox(multimedia, Word::GifAnimation, settings_.gifAnimationOn, effects_.applyAnimations), 1, 0);
    boxes->addWidget(addCheckBox(multimedia, Word::FlyCards, settings_.flyingCardsOn), 1, 1);
    boxes->addWidget(addCheckBox(multimedia, Word::RedMouseCursor, settings_.ownMouseCursor,
                                 [this] {
                                     if (effects_.applyCursors) effects_.applyCursors();
                                     if (services_.cursors != nullptr) services_.cursors->dress(*this);
                                 }),
                     2, 0, 1, 2);
    boxes->addWidget(addCheckBox(multimedia, Word::NewButtons, settings_.newButtons,
                                 [this] {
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
    settings_.windowSize = item + 1;
    windowSizes_->setToolTip(QString::fromLatin1(WindowSizeHints[static_cast<std::size_t>(item)]));
    if (effects_.applyWindowSize) effects_.applyWindowSize();
    showGifRecordingChoice();
}

void OptionsWindow::chooseSpeed() {
    if (effects_.chooseSpeed) effects_.chooseSpeed();
    showSpeedCaption();
}

// ---------------------------------------------------------------------------------------------
// "Cards" and "Decks"

QWidget* OptionsWindow::cardsTab() {
    auto* tab = new QWidget;
    auto* layout = new QHBoxLayout(tab);
    faceStyles_ = makeList(tab, FaceStyleNames.size());
    lists_.push_back({faceStyles_, {FaceStyleNames.begin(), FaceStyleNames.end()}});
    for (int row = 0; row < faceStyles_->count(); ++row) faceStyles_->item(row)->setSizeHint(QSize(0, 18));
    fitListWidth(faceStyles_, widestText(faceStyles_->fontMetrics(), inEveryLanguage(FaceStyleNames)));
    selectRow(faceStyles_, settings_.faceStyle);
    connect(faceStyles_, &QListWidget::currentRowChanged, this, &OptionsWindow::chooseFaceStyle);
    layout->addWidget(faceStyles_);

    auto* right = new QVBoxLayout;
    samples_ = new QLabel(tab);
    samples_->setFixedSize(SampleCardSpacing * (SampleCardCount - 1) + SampleCardSize.width(), SampleCardSize.height());
    right->addWidget(samples_, 0, Qt::AlignHCenter);
    right->addStretch(1);
    auto* downloads = new QHBoxLayout;
    for (const auto& [file, text] : {std::pair{"QimCards06A.dll", "06A"}, std::pair{"QimCards06B.dll", "06B"},
                                     std::pair{"QimCards06C.dll", "06C"}}) {
        downloads->addWidget(addDownloadButton(tab, file, QString::fromLatin1(text), false));
    }
    right->addLayout(downloads);
    layout->addLayout(right, 1);
    return tab;
}

void OptionsWindow::chooseFaceStyle(int style) {
    if (style < 0) return;
    settings_.faceStyle = style;
    // A missing library puts the own art back in the settings.
    if (effects_.loadFaces && !effects_.loadFaces()) selectRow(faceStyles_, settings_.faceStyle);
    drawSampleCards();
}

void OptionsWindow::drawSampleCards() {
    QImage picture(samples_->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    if (services_.sampleCard) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int slot = 0; slot < SampleCardCount; ++slot) {
            const QImage face = services_.sampleCard(slot);
            if (!face.isNull()) painter.drawImage(QRect(QPoint(slot * SampleCardSpacing, 0), SampleCardSize), face);
        }
    }
    samples_->setPixmap(QPixmap::fromImage(picture));
}

QWidget* OptionsWindow::decksTab() {
    auto* tab = new QWidget;
    auto* layout = new QHBoxLayout(tab);
    backStyles_ = makeList(tab, BackStyleNames.size());
    lists_.push_back({backStyles_, {BackStyleNames.begin(), BackStyleNames.end()}});
    fitListWidth(backStyles_, widestText(backStyles_->fontMetrics(), inEveryLanguage(BackStyleNames)));
    selectRow(backStyles_, settings_.backStyle);
    connect(backStyles_, &QListWidget::currentRowChanged, this, &OptionsWindow::chooseBackStyle);
    layout->addWidget(backStyles_);

    auto* right = new QVBoxLayout;
    auto* modification = new QGroupBox(tab);
    caption(modification, Word::Modification);
    auto* choices = new QVBoxLayout(modification);
    backChange_ = new QButtonGroup(this);
    for (const auto& [item, row] : {std::pair{0, Word::ToChangeDecks}, std::pair{1, Word::AlwaysOne},
                                    std::pair{2, Word::Random}}) {
        QRadioButton* radio = addRadio(modification, row);
        backChange_->addButton(radio, item);
        choices->addWidget(radio);
    }
    showBackChangeChoice();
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
    if (effects_.loadBacks && !effects_.loadBacks()) selectRow(backStyles_, settings_.backStyle);
    showBackChangeChoice();
}

void OptionsWindow::showBackChangeChoice() {
    const bool random = backStyleIsRandom(settings_.backStyle);
    backChange_->button(0)->setEnabled(!random);
    backChange_->button(1)->setEnabled(!random);
    backChange_->button(2)->setEnabled(random);
    if (random) {
        settings_.alwaysOneBack = false;
        check(backChange_, 2);
    } else {
        check(backChange_, settings_.alwaysOneBack ? 1 : 0);
    }
}

// ---------------------------------------------------------------------------------------------
// "Game", "Fonts", "BG", "Save games"

QWidget* OptionsWindow::gameTab() {
    auto* tab = new QWidget;
    auto* layout = new QHBoxLayout(tab);
    auto* score = new QGroupBox(tab);
    caption(score, Word::InitialScore);
    auto* scores = new QVBoxLayout(score);
    initialScore_ = new QButtonGroup(this);
    for (std::size_t item = 0; item < InitialScores.size(); ++item) {
        auto* radio = new QRadioButton(QString::number(InitialScores[item]), score);
        initialScore_->addButton(radio, static_cast<int>(item));
        scores->addWidget(radio);
        if (InitialScores[item] == settings_.initialScore) radio->setChecked(true);
    }
    connect(initialScore_, &QButtonGroup::idClicked, this,
            [this](int item) { settings_.initialScore = InitialScores[static_cast<std::size_t>(item)]; });
    layout->addWidget(score, 0, Qt::AlignTop);
    auto* minor = new QGroupBox(tab);
    caption(minor, Word::Minor);
    auto* minorBoxes = new QVBoxLayout(minor);
    minorBoxes->addWidget(addCheckBox(minor, Word::ShowCardsAtEndOfGame, settings_.showCardsAtEndOfGame));
    layout->addWidget(minor, 1, Qt::AlignTop);
    return tab;
}

QWidget* OptionsWindow::fontsTab() {
    auto* tab = new QWidget;
    auto* layout = new QGridLayout(tab);
    fontList_ = makeList(tab, FontNames.size());
    lists_.push_back({fontList_, {Word::LargeFont, Word::SmallFont}});
    fitListWidth(fontList_, std::max(widestText(fontList_->fontMetrics(), inEveryLanguage(FontNames, QStringLiteral(" 1"))),
                                     widestText(fontList_->fontMetrics(), inEveryLanguage(FontNames))));
    fontList_->setFixedHeight(4 * 22);
    selectRow(fontList_, editedFont_);
    connect(fontList_, &QListWidget::currentRowChanged, this, [this](int font) {
        if (font < 0) return;
        editedFont_ = font;
        showFont();
    });
    layout->addWidget(fontList_, 0, 0, 3, 1, Qt::AlignTop);

    fontNames_ = new QComboBox(tab);
    fontNames_->setEditable(true);
    fontNames_->setInsertPolicy(QComboBox::NoInsert);
    fontNames_->addItems(QFontDatabase::families());
    connect(fontNames_, &QComboBox::textActivated, this, &OptionsWindow::chooseFontName);
    layout->addWidget(fontNames_, 0, 1, 1, 2);
    auto* scaleLabel = new QLabel(tab);
    caption(scaleLabel, Word::Scale);
    layout->addWidget(scaleLabel, 1, 1);
    scaleField_ = new QLineEdit(tab);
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
    showFont();
    return tab;
}

void OptionsWindow::showFont() {
    const auto font = static_cast<std::size_t>(editedFont_);
    fontNames_->setCurrentText(QString::fromStdString(settings_.fontNames[font]));
    scaleField_->setText(QString::number(settings_.fontScales[font]));
}

void OptionsWindow::chooseFontName(const QString& name) {
    if (name.isEmpty()) return;
    settings_.fontNames[static_cast<std::size_t>(editedFont_)] = name.toStdString();
    if (effects_.applyFonts) effects_.applyFonts();
}

void OptionsWindow::typeScale(const QString& text) {
    bool number = false;
    const int scale = text.toInt(&number);
    if (!number || scale < MinimumScale || scale > MaximumScale) return;
    settings_.fontScales[static_cast<std::size_t>(editedFont_)] = scale;
    if (effects_.applyFonts) effects_.applyFonts();
}

void OptionsWindow::restoreDefaultFonts() {
    const settings::Settings defaults;
    settings_.fontNames = defaults.fontNames;
    settings_.fontScales = defaults.fontScales;
    showFont();
    if (effects_.applyFonts) effects_.applyFonts();
}

QWidget* OptionsWindow::backgroundTab() {
    auto* tab = new QWidget;
    auto* layout = new QHBoxLayout(tab);
    auto* background = new QGroupBox(tab);
    caption(background, Word::Background);
    auto* lists = new QHBoxLayout(background);
    backgroundSets_ = makeList(background, BackgroundSetNames.size());
    lists_.push_back({backgroundSets_, {BackgroundSetNames.begin(), BackgroundSetNames.end()}});
    backgroundTints_ = makeList(background, BackgroundTintNames.size());
    lists_.push_back({backgroundTints_, {BackgroundTintNames.begin(), BackgroundTintNames.end()}});
    fitListWidth(backgroundSets_, widestText(backgroundSets_->fontMetrics(), inEveryLanguage(BackgroundSetNames)));
    fitListWidth(backgroundTints_, widestText(backgroundTints_->fontMetrics(), inEveryLanguage(BackgroundTintNames)));
    lists->addWidget(backgroundSets_);
    lists->addWidget(backgroundTints_);
    showBackgroundChoice();
    connect(backgroundSets_, &QListWidget::currentRowChanged, this, &OptionsWindow::chooseBackground);
    connect(backgroundTints_, &QListWidget::currentRowChanged, this, &OptionsWindow::chooseBackground);
    layout->addWidget(background, 1);
    layout->addWidget(addDownloadButton(tab, presentation::BackgroundLibraryName, QStringLiteral("QimBackG03"), false),
                      0, Qt::AlignBottom);
    return tab;
}

void OptionsWindow::showBackgroundChoice() {
    selectRow(backgroundSets_, settings_.backgroundPicture - 1);
    selectRow(backgroundTints_, settings_.backgroundVariant);
    // The purple designs draw their own background.
    const bool bothPurple = settings_.mainMenuDesign == 1 && settings_.gameTableDesign == 1;
    backgroundSets_->setEnabled(!bothPurple);
    backgroundTints_->setEnabled(!bothPurple);
}

void OptionsWindow::chooseBackground() {
    if (backgroundSets_->currentRow() < 0 || backgroundTints_->currentRow() < 0) return;
    settings_.backgroundPicture = backgroundSets_->currentRow() + 1;
    settings_.backgroundVariant = backgroundTints_->currentRow();
    if (effects_.applyBackground && !effects_.applyBackground()) {
        const settings::Settings defaults;
        settings_.backgroundPicture = defaults.backgroundPicture;
        settings_.backgroundVariant = defaults.backgroundVariant;
        showBackgroundChoice();
        effects_.applyBackground();
    }
}

QWidget* OptionsWindow::saveGamesTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    saveGif_ = addCheckBox(tab, Word::SaveGamesAsGifs, settings_.saveGamesAsGif, [this] { showGifRecordingChoice(); });
    layout->addWidget(saveGif_);
    captureArea_ = new QComboBox(tab);
    captureArea_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    captureArea_->addItems({QString(), QString()});
    lists_.push_back({captureArea_, {Word::SaveMainWindowOnly, Word::SaveScreenContents}});
    captureArea_->setCurrentIndex(std::clamp(settings_.gifCaptureArea, 1, 2) - 1);
    connect(captureArea_, &QComboBox::currentIndexChanged, this, [this](int item) {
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
    if (!small) settings_.saveGamesAsGif = false;
    {
        const QSignalBlocker quiet(saveGif_);
        saveGif_->setChecked(settings_.saveGamesAsGif);
    }
    saveGif_->setEnabled(small);
    captureArea_->setEnabled(settings_.saveGamesAsGif);
    frameDelay_->setEnabled(settings_.saveGamesAsGif);
}

// ---------------------------------------------------------------------------------------------
// "DLL" and downloads

QWidget* OptionsWindow::librariesTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    auto* grid = new QGridLayout;
    constexpr int Columns = 3;
    int index = 0;
    for (const DownloadableFile& file : DownloadableFiles) {
        auto* button = addDownloadButton(tab, file.fileName,
                                         QString::fromLatin1(file.caption.data(), static_cast<qsizetype>(file.caption.size())),
                                         true);
        grid->addWidget(button, index / Columns, index % Columns);
        ++index;
    }
    layout->addLayout(grid);
    auto* order = new QGroupBox(tab);
    caption(order, Word::ReadingRadioList);
    auto* orderChoices = new QHBoxLayout(order);
    radioOrder_ = new QButtonGroup(this);
    for (const auto& [item, row] : {std::pair{0, Word::FromTheServer}, std::pair{1, Word::FromDisk}}) {
        QRadioButton* radio = addRadio(order, row);
        radioOrder_->addButton(radio, item);
        orderChoices->addWidget(radio);
    }
    check(radioOrder_, settings_.radioListFromServerFirst ? 0 : 1);
    // The radio list is read again when the radio comes.
    connect(radioOrder_, &QButtonGroup::idClicked, this,
            [this](int item) { settings_.radioListFromServerFirst = item == 0; });
    layout->addWidget(order);
    layout->addStretch(1);
    return tab;
}

QAbstractButton* OptionsWindow::downloadButton(std::string_view fileName, bool librariesTab) const {
    for (const DownloadButton& shown : downloadButtons_) {
        if (shown.fileName == fileName && shown.librariesTab == librariesTab) return shown.button;
    }
    return nullptr;
}

void OptionsWindow::enableDownloadButtons() {
    for (const DownloadButton& shown : downloadButtons_) {
        const bool possible = services_.downloader != nullptr && !downloading_;
        shown.button->setEnabled(possible &&
                                 (shown.librariesTab || !resourceFilePresent(shown.fileName, services_.programDir)));
    }
    showSaluteChoice();
}

void OptionsWindow::download(std::string_view fileName) {
    if (services_.downloader == nullptr || downloading_) return;
    downloading_ = true;
    enableDownloadButtons();
    QApplication::setOverrideCursor(services_.cursors != nullptr ? services_.cursors->current().wait
                                                                 : QCursor(Qt::WaitCursor));
    progress_->setRange(0, 0);
    progress_->show();
    const QPointer<OptionsWindow> window(this);
    services_.downloader->fetch(
        QString::fromUtf8(fileName.data(), static_cast<qsizetype>(fileName.size())),
        [window](qint64 received, qint64 total) {
            if (window.isNull() || total <= 0) return;
            window->progress_->setRange(0, 1000);
            window->progress_->setValue(static_cast<int>(std::clamp<qint64>(received * 1000 / total, 0, 1000)));
        },
        [window](bool ok) {
            QApplication::restoreOverrideCursor();
            if (window.isNull()) return;
            window->downloading_ = false;
            window->progress_->hide();
            if (ok) {
                window->designLibrary_ =
                    presentation::ResourceLibrary::openByName(presentation::DesignLibraryName, window->services_.programDir);
                window->applyTexts();
            }
            if (window->effects_.playEffect) window->effects_.playEffect(ok ? "WToMenK" : "WWrongs");
            window->enableDownloadButtons();
        });
}

// ---------------------------------------------------------------------------------------------
// "Design"

QWidget* OptionsWindow::designTab() {
    auto* tab = new QWidget;
    auto* layout = new QGridLayout(tab);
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
    showDesignChoice();
    connect(designs_[0], &QButtonGroup::idClicked, this, &OptionsWindow::chooseMenuDesign);
    connect(designs_[1], &QButtonGroup::idClicked, this, &OptionsWindow::chooseTableDesign);
    connect(designs_[2], &QButtonGroup::idClicked, this, &OptionsWindow::chooseAuxiliaryDesign);
    return tab;
}

QRadioButton* OptionsWindow::designChoice(int group, int item) const {
    return static_cast<QRadioButton*>(designs_[static_cast<std::size_t>(group)]->button(item));
}

QRadioButton* OptionsWindow::backChangeChoice(int item) const {
    return static_cast<QRadioButton*>(backChange_->button(item));
}

QRadioButton* OptionsWindow::initialScoreChoice(int item) const {
    return static_cast<QRadioButton*>(initialScore_->button(item));
}

void OptionsWindow::showDesignChoice() {
    check(designs_[0], settings_.mainMenuDesign);
    check(designs_[1], settings_.gameTableDesign);
    check(designs_[2], auxiliaryDesignItem(settings_));
}

void OptionsWindow::showSaluteChoice() {
    const bool present = resourceFilePresent(presentation::DesignLibraryName, services_.programDir);
    for (QCheckBox* box : {saluteButtons_, saluteCards_}) {
        if (!present) box->setChecked(false);
        box->setEnabled(present);
    }
}

bool OptionsWindow::designResourcesPresent() {
    const auto library = presentation::ResourceLibrary::openByName(presentation::DesignLibraryName, services_.programDir);
    if (library.isOpen() && library.read(presentation::ResourceType::rcData(), "GIcon48Opt")) return true;
    settings_.mainMenuDesign = 0;
    settings_.gameTableDesign = 0;
    settings_.auxiliaryWindowDesign = AuxiliaryDesignOfItem[0];
    settings_.purpleAuxiliaryWindows = false;
    showDesignChoice();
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
    showDesignChoice();
    showBackgroundChoice();
}

void OptionsWindow::chooseTableDesign(int item) {
    settings_.gameTableDesign = item;
    designResourcesPresent();
    if (effects_.applyDesigns) effects_.applyDesigns();
    showBackgroundChoice();
    applyDesign();
}

void OptionsWindow::chooseAuxiliaryDesign(int item) {
    settings_.purpleAuxiliaryWindows = item == 3;
    if (item < 3) settings_.auxiliaryWindowDesign = AuxiliaryDesignOfItem[static_cast<std::size_t>(item)];
    if (item != 0 && !designResourcesPresent() && effects_.applyDesigns) effects_.applyDesigns();
    applyDesign();
    showBackgroundChoice();
}

void OptionsWindow::applyDesign() {
    const WindowDesignKind kind = designKind();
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
        const int caption = QFontMetrics(button->look().font).horizontalAdvance(button->look().caption);
        button->setMinimumWidth(std::max(MinimumButtonWidth, caption + EndsAndClearance));
    }
}

void OptionsWindow::styleButtons() {
    QFont font1(fontFamily(QString::fromStdString(settings_.fontNames[0])));
    font1.setPixelSize(std::max(1, presentation::roundHalfEven(ButtonFontSize * settings_.fontScales[0] / 100.0)));
    font1.setBold(true);
    for (presentation::CardsButton* button : buttons_) {
        applyWindowDesignButton(*button, designKind(), settings_.newButtons);
        presentation::CardsButtonLook look = button->look();
        look.font = font1;
        button->setLook(look);
    }
    fitButtonsToCaptions();
}

}  // namespace torlin::app
